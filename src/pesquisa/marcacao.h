// Marking and counting the words found in the result text: each expression of the words text
// (split at ";") coloured and made bold, or only counted, with a summary line per expression.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"

// "1 vez." for 1, otherwise the count and " vezes." ("0 vezes.").
QString TextoVezes(qint64 contagem);

// Marking colour 1 to 14 (navy, green, teal, maroon, purple, olive, silver, grey, blue, lime,
// aqua, red, fuchsia, yellow).
Cor CorDeMarcacao(int numero);

// Marks every occurrence of one expression, case ignored, overlapping ones too («aa» in «aaaa»
// three times). Returns how many; -1 when the user cancelled.
qint64 MarcarOcorrencias(ContextoPesquisa &contexto, const QString &expressao, ControleResultado &controle,
                         int cor);

// Marks every expression and returns the summary; "" when cancelled.
QString MarcarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle);

// Counts every expression (not overlapping, case ignored) and returns the summary; "" when
// cancelled. A single expression is quoted, and left in the caller's text, in capitals.
QString ContarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle);
