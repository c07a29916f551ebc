// Clipboard monitor.
#include "janelas/monitor_clipboard.h"

#include "nucleo/configuracoes.h"
#include "referencia/nomes_usuais.h"
#include "referencia/leitor_referencia.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/pedido_clipboard.h"
#include "pesquisa/reproducao.h"
#include "janelas/acoes_resultado.h"
#include "janelas/avisos_monitor.h"
#include "janelas/janela_resultado.h"
#include "janelas/janelas_comuns.h"

#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString Citado(const QString &texto)
{
    QString linha = texto.simplified();
    if (linha.size() > 40)
        linha = linha.left(40) + u'…';
    return u"«"_s + linha + u"»"_s;
}

} // namespace

QString SituacaoLigado()
{
    return u"Monitor ligado: copie uma referência."_s;
}

QString SituacaoDesligado()
{
    return u"Monitor desligado."_s;
}

QString SituacaoPesquisa(const QString &pedido, const QString &aviso)
{
    if (!aviso.isEmpty())
        return u"Monitor: "_s + Citado(pedido) + u": "_s + aviso;
    return u"Monitor: "_s + Citado(pedido) + u": versículos copiados."_s;
}

QString SituacaoNaoEntendida(const QString &texto, const EstadoPrograma &estado)
{
    // The same tests the monitor makes of a new text before it reads it (AvaliarTextoClipboard).
    if (texto.size() < 2 || texto.size() > 500)
        return QString();
    QString primeiraPalavra = SubstituirTudo(Campo(texto, u" ", 1), u".", u"");
    if (NumeroDoLivro(primeiraPalavra, estado.LivroPadrao) <= 0 && !ComecaComLivro(texto, estado.LivroPadrao))
        return QString();
    const LeituraReferencia leitura =
        LerReferencia(texto, NotacaoDaOpcao(estado.OpcoesPesquisa.Catolica), estado.LivroPadrao);
    // Read in part (words after the reference): what was left aside says why it is no request.
    QString situacao = u"Monitor: não entendi "_s + Citado(texto);
    if (leitura.Resultado != ResultadoLeitura::Entendida && !leitura.Mensagem.isEmpty())
        situacao += u": "_s + leitura.Mensagem.simplified();
    else if (leitura.Resultado == ResultadoLeitura::Entendida && !leitura.Notas.isEmpty())
        situacao += u": "_s + leitura.Notas.last().simplified();
    return situacao;
}

MonitorClipboard::MonitorClipboard(ServicosJanelas &servicos, QTimer &AT, AcessoResultado &resultado,
                                   QWidget &janelaPrincipal, ReproducaoPesquisa &pesquisas)
    : m_servicos(servicos), m_timer(AT), m_resultado(resultado), m_janelaPrincipal(janelaPrincipal), m_pesquisas(pesquisas)
{
    m_timer.setInterval(INTERVALO_MS);
    m_timer.stop();
    connect(&m_timer, &QTimer::timeout, this, &MonitorClipboard::Verificar);
}

QString MonitorClipboard::LerClipboard() const
{
    QString texto;
    IgnorarFalha([&] { texto = m_servicos.Clipboard.Texto(); });
    return texto;
}

void MonitorClipboard::AlterarCAT(int valor)
{
    m_valor = valor;
    IgnorarFalha([&] { GravarConfig(m_servicos.Config, QString::fromUtf16(SECAO_PESQUISA), u"AT"_s, QString::number(valor)); });
    IgnorarFalha([this] { m_servicos.Config.Salvar(); });
    m_servicos.Estado.UltimoTextoClipboard = Aparar(LerClipboard());
    if (valor != 0)
        m_timer.start();
    else
        m_timer.stop();
    DefinirSituacao(valor != 0 ? SituacaoLigado() : SituacaoDesligado());
}

void MonitorClipboard::DefinirSituacao(const QString &situacao)
{
    if (situacao == m_situacao)
        return;
    m_situacao = situacao;
    Q_EMIT SituacaoMudou(m_situacao);
}

// The steps every tick runs, in order; a failing step is skipped. A text that is the same as
// before, or too short or too long, ends the tick with the timer still running. A new text that
// is no reference (its first word names no book, or the engine would refuse it, as «O Senhor é o
// meu pastor») is only recorded as seen: no message, no window, the clipboard left alone. A
// reference is looked up in the background; the timer waits for the answer.
void MonitorClipboard::Verificar()
{
    if (m_pesquisando)
        return;
    EstadoPrograma &estado = m_servicos.Estado;
    const PedidoClipboard pedido = AvaliarTextoClipboard(LerClipboard(), estado);
    if (pedido == PedidoClipboard::SemNovidade)
        return;
    if (pedido == PedidoClipboard::NaoEReferencia) {
        const QString situacao = SituacaoNaoEntendida(estado.UltimoTextoClipboard, estado);
        if (!situacao.isEmpty())
            DefinirSituacao(situacao);
        return;
    }
    if (m_pesquisas.Ativa()) {
        // The window's own search is running: this one waits for it (the latest copy wins).
        m_pendente = estado.UltimoTextoClipboard;
        DefinirSituacao(u"Monitor: "_s + Citado(m_pendente) + u": aguardando a pesquisa em andamento."_s);
        return;
    }
    Pesquisar(estado.UltimoTextoClipboard);
}

void MonitorClipboard::AtenderPendente()
{
    const QString texto = std::exchange(m_pendente, QString());
    if (texto.isEmpty() || m_pesquisando || m_pesquisas.Ativa() || m_valor == 0)
        return;
    Pesquisar(texto);
}

void MonitorClipboard::Pesquisar(const QString &texto)
{
    EstadoPrograma &estado = m_servicos.Estado;
    m_timer.stop();
    VisuRap &janela = m_resultado.Janela();
    ControleResultado &controle = janela.Controle();
    connect(&janela, &QObject::destroyed, &m_pesquisas, &ReproducaoPesquisa::SoltarControle, Qt::UniqueConnection);
    IgnorarFalha([&] { controle.DefinirTexto(QString()); });
    janela.LimparAviso();
    m_janelaPrincipal.setWindowTitle(u"Pesquisando e Transferindo..."_s);
    janela.DefinirOcupada(true);
    janela.Acoes().DefinirReferencia(texto);
    janela.DefinirOrigem({texto, QString(), estado});

    PedidoSegundoPlano busca;
    busca.Tipo = PedidoSegundoPlano::Modo::Rapida;
    busca.ArquivoBiblia = m_servicos.Banco.Aberto() ? m_servicos.Banco.Caminho() : QString();
    busca.Estado = estado;
    busca.Referencia = texto;
    busca.Copiar = -1;
    busca.Clipboard = LerClipboard();
    m_pesquisando = true;
    // The quick search shows no progress; the busy pointer is the window's sign of it.
    m_servicos.Progresso.DefinirAmpulheta(true);
    const bool iniciada = m_pesquisas.Iniciar(std::move(busca), controle, nullptr, &m_servicos.Clipboard,
                                              [this, texto](FimPesquisa fim) { ConcluirPedido(texto, std::move(fim)); });
    if (!iniciada) {
        m_pesquisando = false;
        m_servicos.Progresso.DefinirAmpulheta(false);
        janela.DefinirOcupada(false);
        m_janelaPrincipal.setWindowTitle(QString::fromUtf16(TITULO_PROGRAMA));
        Continuar();
    }
}

// The user is in another program: what the lookup has to say goes into the result window, not
// into a box that would wait for an OK and hold the monitor up.
void MonitorClipboard::ConcluirPedido(const QString &pedido, FimPesquisa fim)
{
    m_pesquisando = false;
    EstadoPrograma &estado = m_servicos.Estado;
    TrazerEstado(estado, fim);
    AvisosMonitor avisos;
    for (const MensagemPesquisa &mensagem : fim.Mensagens)
        avisos.Aviso(mensagem.Texto, mensagem.Titulo);
    const QString aviso = avisos.Ultima();
    VisuRap &janela = m_resultado.Janela();
    janela.DefinirOcupada(false);
    if (!aviso.isEmpty()) {
        const QString inicio = pedido.size() > 40 ? pedido.left(40) + u'…' : pedido;
        janela.MostrarAviso(u"«"_s + inicio + u"»: "_s + aviso);
    } else {
        if (janela.Origem())
            janela.DefinirEstrutura(EstruturaDoResultado(m_servicos.Banco, m_servicos.Tempo, *janela.Origem(),
                                                         janela.Controle().Texto()));
        janela.OferecerCores(estado.UltimoTextoClipboard);
    }
    DefinirSituacao(SituacaoPesquisa(pedido, aviso));
    m_janelaPrincipal.setWindowTitle(QString::fromUtf16(TITULO_PROGRAMA));
    m_servicos.Progresso.DefinirAmpulheta(false);
    janela.Mostrar(false);
    Q_EMIT PedidoAtendido();
    Continuar();
}

// The monitor's own answer, or the text just passed over, is not news next time.
void MonitorClipboard::Continuar()
{
    m_servicos.Estado.UltimoTextoClipboard = Aparar(LerClipboard());
    if (m_valor != 0)
        m_timer.start();
}
