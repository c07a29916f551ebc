// Where the words are: how many verses of a result fall in each book, and how many times the
// words searched for occur in them, in Bible order. The statistics block prints it; a chart can
// draw it from the same values.
#pragma once

#include "banco/motor.h"
#include "pesquisa/localizador.h"

#include <QString>

#include <vector>

struct ContagemLivro {
    qint64 Livro = 0;
    qint64 Versiculos = 0;    // verses of the result in this book
    qint64 Ocorrencias = 0;   // occurrences of all the expressions in them (0 without words)
};

// The verse texts of a result set, one per line, in its order; the set is walked from its first
// record by a copy, so the caller's position stays.
QString TextoDosRegistros(const Consulta &consulta);

// The books of the result in Bible order, whatever order the verses came in. The expressions are
// the words text split at «;», counted as the statistics count them (not overlapping, letter case
// ignored, compared as the query compared).
std::vector<ContagemLivro> ContarPorLivro(const Consulta &consulta, const QString &palavras, ModoLocalizacao modo);

// «Por livro:» and one line per book («Romanos: 3 versículos, 4 ocorrências.»), lines joined
// with CRLF; "" for no books. Without words only the verses are counted.
QString TextoPorLivro(const std::vector<ContagemLivro> &contagens, bool comPalavras);
