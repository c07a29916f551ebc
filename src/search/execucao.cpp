// Full search run.
#include "search/execucao.h"

#include "app/erros.h"
#include "results/estatisticas.h"
#include "results/marcacao.h"
#include "search/consulta_biblia.h"
#include "search/transferencia.h"

using namespace Qt::StringLiterals;

void ExecutarPesquisa(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                      const QString &referencia, const QString &palavras, qint16 copiar)
{
    EstadoPrograma &estado = contexto.Estado;
    Andamento &andamento = contexto.Progresso;
    const bool estatisticas = opcoes.Estatisticas != 0;
    QDateTime inicio, consultaPronta, transferencia, analise;
    try {
        andamento.DefinirAmpulheta(true);
        estado.PesquisaCancelada = 0;
        if (estatisticas)
            inicio = contexto.Tempo.Agora();

        if (opcoes.RefazerConsulta != 0) {
            andamento.MostrarStatus(u"Pesquisando..."_s);
            AbrirConsulta(contexto, opcoes, referencia, palavras);
            if (estado.ErroNaConsulta != 0) {
                estado.ErroNaConsulta = 0;
                andamento.DefinirAmpulheta(false);
                return;
            }
        }

        Consulta *consulta = contexto.Banco.ConsultaAtual();
        if (!consulta)
            throw ErroNumerado{91};
        consulta->MoverParaUltimo();
        andamento.IniciarMarcador(double(consulta->ContagemRegistros()));

        andamento.MostrarStatus(u"Inicializando Variáveis..."_s);
        consulta->MoverParaPrimeiro();
        estado.LivroAnterior = 100;
        estado.CapituloAnterior = 1000;
        estado.TextoResultado.clear();
        if (estatisticas)
            consultaPronta = contexto.Tempo.Agora();
        andamento.MostrarStatus(u"Transferindo..."_s);

        TransferirRegistros(contexto, controle, *consulta, opcoes, referencia, true);
        andamento.IniciarMarcador(-1);

        if (copiar != 0) {
            contexto.Clipboard.Limpar();
            contexto.Clipboard.DefinirTexto(controle.Texto());
            estado.UltimoTextoClipboard = contexto.Clipboard.Texto();
        }
        if (estatisticas)
            transferencia = contexto.Tempo.Agora();

        QString palavrasDaCaixa = palavras;
        QString textoContagem;
        if (opcoes.MarcarPalavras != 0) {
            if (!palavrasDaCaixa.isEmpty()) {
                andamento.MostrarStatus(u"Marcando Expressões..."_s);
                textoContagem = MarcarExpressoes(contexto, palavrasDaCaixa, controle);
            }
        } else if (!palavrasDaCaixa.isEmpty() && estatisticas) {
            andamento.MostrarStatus(u"Contando Expressões..."_s);
            textoContagem = ContarExpressoes(contexto, palavrasDaCaixa, controle);
        }
        textoContagem += u"\r\nForam encontrados "_s + QString::number(consulta->ContagemRegistros())
                         + u" versículos."_s;

        if (estatisticas) {
            andamento.MostrarStatus(u"Fazendo Estatísticas..."_s);
            analise = contexto.Tempo.Agora();
            controle.DefinirSelInicio(controle.Tamanho());
            controle.SubstituirSelecao(u"\r\n"_s + QString(38, u'=') + u"\r\n"_s
                                       + MontarEstatisticas(referencia, palavras, inicio, consultaPronta,
                                                            transferencia, analise, textoContagem, opcoes,
                                                            estado.PesquisaCancelada, contexto.Tempo.Agora()));
        }

        andamento.DefinirAmpulheta(false);
        andamento.MostrarStatus(estado.TituloPrograma);
    } catch (const ErroNumerado &erro) {
        switch (erro.Numero) {
        case 3021:
            contexto.Avisos.Aviso(u"Nenhum versículo foi encontrado!"_s, estado.TituloPrograma);
            andamento.MostrarStatus(estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        case 5:
            break;
        case 91:
            if (estado.ErroNaConsulta != 0) {
                estado.ErroNaConsulta = 0;
            } else {
                andamento.MostrarStatus(estado.TituloPrograma);
            }
            andamento.DefinirAmpulheta(false);
            break;
        default:
            contexto.Avisos.Erro(MensagemErroGeral(erro.Numero), estado.TituloPrograma);
            andamento.MostrarStatus(estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        }
    }
}
