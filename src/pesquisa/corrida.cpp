// The search run: query, transfer, clipboard copy and, for the full search, the analysis of the
// result; then the one dispatch of failures by number.
#include "pesquisa/corrida.h"

#include "nucleo/erros.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/distribuicao.h"
#include "pesquisa/formatador.h"
#include "pesquisa/estatisticas.h"
#include "pesquisa/marcacao.h"
#include "pesquisa/transferencia.h"

using namespace Qt::StringLiterals;

namespace {

// «Foi encontrado 1 versículo.», «Foram encontrados 26 versículos.»
QString FraseContagem(qint64 registros)
{
    if (registros == 1)
        return u"Foi encontrado 1 versículo."_s;
    return u"Foram encontrados "_s + QString::number(registros) + u" versículos."_s;
}

// Marking or counting the words and the statistics block, at the end of a full search.
// The closing naming the Bible goes in after the marking (which must not mark it) and before the
// statistics, so the text copied (verses and closing) is where the result starts.
void AnalisarResultado(ContextoPesquisa &contexto, ControleResultado &controle, const Opcoes &opcoes,
                       const QString &referencia, const QString &palavras, const QString &fecho,
                       const Consulta &consulta, std::optional<std::vector<ContagemLivro>> *porLivro,
                       const QDateTime &inicio, const QDateTime &consultaPronta, const QDateTime &transferencia)
{
    Andamento &andamento = contexto.Progresso;
    const bool estatisticas = opcoes.Estatisticas != 0;
    QString palavrasDaCaixa = palavras;
    QString textoContagem;
    bool marcacaoCancelada = false;
    if (opcoes.MarcarPalavras != 0 && !palavras.isEmpty()) {
        andamento.MostrarStatus(u"Marcando Expressões..."_s);
        textoContagem = MarcarExpressoes(contexto, palavrasDaCaixa, controle, ModoDasOpcoes(opcoes));
        marcacaoCancelada = textoContagem.isEmpty();
    }
    if (!palavras.isEmpty() && estatisticas && !marcacaoCancelada) {
        // Counted in the verses found, not in the result text, marked or not: a reference style
        // may show no verse text at all, and the references would count as words.
        andamento.MostrarStatus(u"Contando Expressões..."_s);
        palavrasDaCaixa = palavras;
        textoContagem = ContarExpressoesNoTexto(contexto, palavrasDaCaixa, TextoDosRegistros(consulta),
                                                ModoDasOpcoes(opcoes));
    }
    controle.Acrescentar(fecho);
    textoContagem += u"\r\n"_s + FraseContagem(consulta.ContagemRegistros());
    if (estatisticas) {
        std::vector<ContagemLivro> contagens = ContarPorLivro(consulta, palavras, ModoDasOpcoes(opcoes));
        const QString textoPorLivro = TextoPorLivro(contagens, !palavras.isEmpty());
        if (!textoPorLivro.isEmpty())
            textoContagem += u"\r\n\r\n"_s + textoPorLivro;
        if (porLivro)
            *porLivro = std::move(contagens);
    }

    if (estatisticas) {
        andamento.MostrarStatus(u"Fazendo Estatísticas..."_s);
        const QDateTime analise = contexto.Tempo.Agora();
        controle.DefinirSelInicio(controle.Tamanho());
        controle.SubstituirSelecao(u"\r\n"_s + QString(38, u'=') + u"\r\n"_s
                                   + MontarEstatisticas(referencia, palavras, inicio, consultaPronta, transferencia,
                                                        analise, textoContagem, opcoes,
                                                        contexto.Estado.PesquisaCancelada, contexto.Tempo.Agora()));
    }
}

} // namespace

void CorrerPesquisa(ContextoPesquisa &contexto, ControleResultado &controle, Opcoes &opcoes,
                    const QString &referencia, const QString &palavras, qint16 copiar,
                    const VariantePesquisa &variante)
{
    EstadoPrograma &estado = contexto.Estado;
    Andamento &andamento = contexto.Progresso;
    const bool estatisticas = variante.Analisar && opcoes.Estatisticas != 0;
    const auto mostrarStatus = [&](const QString &texto) {
        if (variante.MostrarAndamento)
            andamento.MostrarStatus(texto);
    };
    QDateTime inicio, consultaPronta, transferencia;
    try {
        andamento.DefinirAmpulheta(true);
        estado.PesquisaCancelada = 0;
        if (estatisticas)
            inicio = contexto.Tempo.Agora();

        if (!variante.ReusarConsulta || opcoes.RefazerConsulta != 0) {
            mostrarStatus(u"Pesquisando..."_s);
            AbrirConsulta(contexto, opcoes, referencia, palavras);
            if (estado.ErroNaConsulta != 0) {
                estado.ErroNaConsulta = 0;
                andamento.DefinirAmpulheta(false);
                return;
            }
        }

        Consulta *consulta = contexto.Banco.ConsultaAtual();
        if (!consulta)
            throw ErroNumerado{Erros::NenhumaBibliaAberta};
        consulta->MoverParaUltimo();
        if (variante.MostrarAndamento)
            andamento.IniciarMarcador(double(consulta->ContagemRegistros()));

        mostrarStatus(u"Inicializando Variáveis..."_s);
        consulta->MoverParaPrimeiro();
        estado.LivroAnterior = 100;
        estado.CapituloAnterior = 1000;
        estado.TextoResultado.clear();
        if (estatisticas)
            consultaPronta = contexto.Tempo.Agora();
        mostrarStatus(u"Transferindo..."_s);

        // A text that was more than references is named by the references it cited.
        const QString rotulo = estado.ReferenciasDoTexto.isEmpty() ? referencia : estado.ReferenciasDoTexto;
        TransferirRegistros(contexto, controle, *consulta, opcoes, rotulo, variante.MostrarAndamento);
        if (variante.MostrarAndamento)
            andamento.IniciarMarcador(-1);
        // The verses close naming their Bible, in the copy too (the buffer still holds the end of
        // the text).
        const QString fecho = FechoDoResultado(DescreverBanco(contexto.Banco),
                                               estado.TextoResultado.endsWith(u"\r\n"_s));

        if (copiar != 0) {
            contexto.Clipboard.Limpar();
            contexto.Clipboard.DefinirTexto(controle.Texto() + fecho);
            estado.UltimoTextoClipboard = contexto.Clipboard.Texto();
        }
        if (estatisticas)
            transferencia = contexto.Tempo.Agora();

        if (variante.Analisar)
            AnalisarResultado(contexto, controle, opcoes, rotulo, palavras, fecho, *consulta, variante.PorLivro,
                              inicio, consultaPronta, transferencia);
        else
            controle.Acrescentar(fecho);

        andamento.DefinirAmpulheta(false);
        // A reference that could be read two ways says, in the status, how it was read.
        mostrarStatus(estado.NotaDaLeitura.isEmpty() ? estado.TituloPrograma : estado.NotaDaLeitura);
    } catch (const ErroNumerado &erro) {
        switch (erro.Numero) {
        case Erros::NenhumRegistro:
            contexto.Avisos.Aviso(MensagemNadaEncontrado(DescreverBanco(contexto.Banco)), estado.TituloPrograma);
            mostrarStatus(estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        case Erros::ArgumentoInvalido:
            break;
        case Erros::NenhumaBibliaAberta:
            // The query's own failure has been told already; otherwise just end quietly.
            if (estado.ErroNaConsulta != 0)
                estado.ErroNaConsulta = 0;
            else
                mostrarStatus(estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        default:
            contexto.Avisos.Erro(MensagemErroGeral(erro.Numero), estado.TituloPrograma);
            mostrarStatus(estado.TituloPrograma);
            andamento.DefinirAmpulheta(false);
            break;
        }
    }
}
