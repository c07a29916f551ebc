// Quick search.
#include "pesquisa/pesquisa_rapida.h"

#include "pesquisa/corrida.h"

#include <QScopeGuard>

void PesquisaRapida(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                    const QString &referencia, const QString &palavras, qint16 copiar)
{
    // Whatever happens, the result set opened here is not one the boxes of the main window asked for.
    const auto refazerDepois = qScopeGuard([&opcoes] { opcoes.RefazerConsulta = -1; });
    CorrerPesquisa(contexto, controle, opcoes, referencia, palavras, copiar, VariantePesquisa{});
}
