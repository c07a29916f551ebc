// The quick search: one search from start to end without progress, marking or statistics, for
// the clipboard monitor and the command line.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"

// Opens a new result set for the texts and writes every verse into the control (which the caller
// hands over empty); with copiar the result goes on the clipboard too. It leaves the query marked
// for rebuilding, so the next full search reads the boxes again rather than this result set.
void PesquisaRapida(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                    const QString &referencia, const QString &palavras, qint16 copiar);
