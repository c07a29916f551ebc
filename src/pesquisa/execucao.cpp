// Full search run.
#include "pesquisa/execucao.h"

#include "pesquisa/corrida.h"

void ExecutarPesquisa(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                      const QString &referencia, const QString &palavras, qint16 copiar,
                      std::optional<std::vector<ContagemLivro>> *porLivro)
{
    CorrerPesquisa(contexto, controle, opcoes, referencia, palavras, copiar,
                   VariantePesquisa{.ReusarConsulta = true, .MostrarAndamento = true, .Analisar = true,
                                    .PorLivro = porLivro});
}
