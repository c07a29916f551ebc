// Quick search.
#include "results/pesquisa_rapida.h"

#include "app/erros.h"
#include "search/consulta_biblia.h"
#include "search/transferencia.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

void PesquisaRapida(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                    const QString &referencia, const QString &palavras, qint16 copiar)
{
    EstadoPrograma &estado = contexto.Estado;
    Andamento &andamento = contexto.Progresso;
    // Whatever happens, the result set opened here is not one the boxes of the main window asked for.
    const auto refazerDepois = qScopeGuard([&opcoes] { opcoes.RefazerConsulta = -1; });
    try {
        andamento.DefinirAmpulheta(true);
        estado.PesquisaCancelada = 0;

        AbrirConsulta(contexto, opcoes, referencia, palavras);
        if (estado.ErroNaConsulta != 0) {
            estado.ErroNaConsulta = 0;
            andamento.DefinirAmpulheta(false);
            return;
        }

        Consulta *consulta = contexto.Banco.ConsultaAtual();
        if (!consulta)
            throw ErroNumerado{91};
        consulta->MoverParaUltimo();
        consulta->MoverParaPrimeiro();
        estado.LivroAnterior = 100;
        estado.CapituloAnterior = 1000;
        estado.TextoResultado.clear();

        TransferirRegistros(contexto, controle, *consulta, opcoes, referencia, false);

        if (copiar != 0) {
            contexto.Clipboard.Limpar();
            contexto.Clipboard.DefinirTexto(controle.Texto());
            estado.UltimoTextoClipboard = contexto.Clipboard.Texto();
        }
        andamento.DefinirAmpulheta(false);
    } catch (const ErroNumerado &erro) {
        switch (erro.Numero) {
        case 3021:
            contexto.Avisos.Aviso(u"Nenhum versículo foi encontrado!"_s, estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        case 5:
            break;
        case 91:
            estado.ErroNaConsulta = 0;
            andamento.DefinirAmpulheta(false);
            break;
        default:
            contexto.Avisos.Erro(MensagemErroGeral(erro.Numero), estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        }
    }
}
