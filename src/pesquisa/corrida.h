// The one skeleton of a search run, shared by the full search (the main window's button) and the
// quick search (the clipboard monitor and the command line). What sets them apart is passed in.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"
#include "pesquisa/distribuicao.h"

#include <optional>
#include <vector>

struct VariantePesquisa {
    // Opens a new result set only when RefazerConsulta asks for one; otherwise always.
    bool ReusarConsulta = false;
    // Status captions and the progress bar.
    bool MostrarAndamento = false;
    // Marking or counting of the words, the closing count and the statistics block.
    bool Analisar = false;
    // With the statistics on, the verses and occurrences per book go here too (for a chart); left
    // alone when the run stops before its statistics.
    std::optional<std::vector<ContagemLivro>> *PorLivro = nullptr;
};

// referencia and palavras are the trimmed texts of the two boxes. With copiar the result also
// goes on the clipboard. Every failure of the run is caught here and dispatched by number.
void CorrerPesquisa(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                    const QString &referencia, const QString &palavras, qint16 copiar,
                    const VariantePesquisa &variante);
