// The full search run that the main window's search button starts: query (when the boxes or the
// matching options changed), transfer into the result control with progress and cancellation,
// clipboard copy, marking or counting of the words, statistics.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"
#include "pesquisa/distribuicao.h"

#include <optional>
#include <vector>

// referencia and palavras are the trimmed texts of the two boxes. With copiar the result also
// goes on the clipboard. With the statistics on, porLivro (when given) receives the verses and
// occurrences per book the statistics block lists (it is left alone when the run stops first).
void ExecutarPesquisa(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                      const QString &referencia, const QString &palavras, qint16 copiar,
                      std::optional<std::vector<ContagemLivro>> *porLivro = nullptr);
