// Where each verse of a result sits in the result text, so the reader can point at one: a
// double-click in the result window opens its chapter. The text itself does not always say
// (styles 1 to 3 write the verses without references), so the verses of the result set are
// followed through the text in order, by their own text (by their numbers in style 0, which
// writes no text), from where the previous one ended.
#pragma once

#include "nucleo/opcoes.h"
#include "banco/motor.h"

#include <QString>

#include <optional>
#include <vector>

struct VersiculoNoTexto {
    qint64 Livro = 0;
    qint64 Capitulo = 0;
    qint64 Versiculo = 0;
    // The part of the text that belongs to the verse (a position there points at it): its
    // reference and quote marks too, in the styles that write them.
    qsizetype Inicio = 0;
    qsizetype Fim = 0;
    // The verse's own text (its number in style 0).
    qsizetype TextoInicio = 0;
    qsizetype TextoFim = 0;
    // The verse as the reader sees it, blanks and line breaks around it left out.
    qsizetype DestaqueInicio = 0;
    qsizetype DestaqueFim = 0;
};

// Follows the records of consulta (walked from the first, on a copy: the caller's place stays)
// through texto, written in the reference style `estilo`. A verse the text does not hold (a
// search stopped early) ends the list. The statistics block at the end belongs to no verse.
std::vector<VersiculoNoTexto> LocalizarVersiculos(const QString &texto, const Consulta &consulta, qint16 estilo);

// The verse at a position of the text, none outside every verse.
std::optional<VersiculoNoTexto> VersiculoEm(const std::vector<VersiculoNoTexto> &versiculos, qsizetype posicao);

// The reference that shows one chapter whole: «João 3», «Judas» for a book of one chapter.
QString ReferenciaCapitulo(qint64 livro, qint64 capitulo);

// The chapter before or after (passo -1 or 1) in the open Bible, across books in the Bible's
// order: Malaquias 4 is followed by Mateus 1. None before the first chapter or after the last.
std::optional<std::pair<qint64, qint64>> CapituloVizinho(BancoBiblia &banco, qint64 livro, qint64 capitulo, int passo);
