// Marking and counting the words found in the result text: each expression of the words text
// (split at ";") coloured and made bold, or only counted, with a summary line per expression.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"
#include "pesquisa/localizador.h"

// "1 vez." for 1, otherwise the count and " vezes." ("0 vezes.").
QString TextoVezes(qint64 contagem);

// Marking colour 1 to 14 (navy, green, teal, maroon, purple, olive, silver, grey, blue, lime,
// aqua, red, fuchsia, yellow).
Cor CorDeMarcacao(int numero);

// The expressions of the words text as marking takes them, each with its colour: split at «;»
// (each in its own colour, from 1), a single one in colour 2; in exact search without the blanks
// around it. Empty expressions are left out.
struct ExpressaoMarcada {
    QString Expressao;
    int Cor = 0;
};
std::vector<ExpressaoMarcada> ExpressoesParaMarcar(const QString &palavras, ModoLocalizacao modo);

// Marks every occurrence of one expression, case ignored, overlapping ones too («aa» in «aaaa»
// three times). Returns how many; -1 when the user cancelled. Without a localizador the control's
// own find is used (anywhere, accents respected); with one, its way of comparing, and each mark
// covers the characters that matched.
qint64 MarcarOcorrencias(ContextoPesquisa &contexto, const QString &expressao, ControleResultado &controle,
                         int cor, const LocalizadorPalavras *localizador = nullptr);

// Marks every expression and returns the summary; "" when cancelled. The mode is the query's
// (ModoDasOpcoes): in exact search whole words only, the blanks around each expression dropped;
// with accents ignored «coracao» marks «coração». The default, thorough search with accents
// respected, marks every occurrence of the text as typed.
QString MarcarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle,
                         ModoLocalizacao modo = {});

// Counts every expression (not overlapping, case ignored) the way MarcarExpressoes finds them, and
// returns the summary; "" when cancelled. A single expression is quoted, and left in the caller's
// text, in capitals.
QString ContarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle,
                         ModoLocalizacao modo = {});
// The same over a given text: the full search counts in the verses found, whatever the
// reference style made of them (style 0 shows no verse text at all).
QString ContarExpressoesNoTexto(ContextoPesquisa &contexto, QString &palavras, const QString &texto,
                                ModoLocalizacao modo = {});
