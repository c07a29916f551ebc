// A search run on a thread of its own.
#include "pesquisa/segundo_plano.h"

#include "nucleo/erros.h"
#include "pesquisa/andamento.h"
#include "pesquisa/area_transferencia.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"
#include "pesquisa/pesquisa_rapida.h"

#include <QElapsedTimer>

#include <functional>

#include <new>

namespace {

using Tipo = PassoPesquisa::Acao;

// The run's steps, handed over every few milliseconds: a short search goes over in one batch at
// its end, so the window is woken once. The first step goes at once, so a long statement shows
// its caption while it runs.
class Gravador {
public:
    explicit Gravador(std::function<void(std::vector<PassoPesquisa> &)> entregar) : m_entregar(std::move(entregar))
    {
        m_relogio.start();
    }

    void Gravar(Tipo tipo, qint64 numero = 0, QString texto = {})
    {
        m_lote.push_back({tipo, numero, std::move(texto)});
        if (m_primeiro || m_lote.size() >= LOTE_MAXIMO || m_relogio.hasExpired(INTERVALO_MS))
            Entregar();
    }
    void EntregarSeVencido()
    {
        if (!m_lote.empty() && m_relogio.hasExpired(INTERVALO_MS))
            Entregar();
    }
    std::vector<PassoPesquisa> &Lote() { return m_lote; }

private:
    static constexpr qint64 INTERVALO_MS = 8;
    static constexpr std::size_t LOTE_MAXIMO = 4096;

    void Entregar()
    {
        m_primeiro = false;
        m_entregar(m_lote);
        m_lote.clear();
        m_relogio.restart();
    }

    std::function<void(std::vector<PassoPesquisa> &)> m_entregar;
    std::vector<PassoPesquisa> m_lote;
    QElapsedTimer m_relogio;
    bool m_primeiro = true;
};

// The result as the run sees it (kept in memory, so reading it back costs nothing) and, for the
// window, every change made to it.
class ControleGravado : public ControleResultadoMemoria {
public:
    explicit ControleGravado(Gravador &gravador) : m_gravador(gravador) {}

    void DefinirTexto(const QString &texto) override
    {
        ControleResultadoMemoria::DefinirTexto(texto);
        m_gravador.Gravar(Tipo::DefinirTexto, 0, texto);
    }
    void Acrescentar(const QString &texto) override
    {
        ControleResultadoMemoria::Acrescentar(texto);
        m_gravador.Gravar(Tipo::Acrescentar, 0, texto);
    }
    void RemoverInicio(qsizetype quantidade) override
    {
        ControleResultadoMemoria::RemoverInicio(quantidade);
        m_gravador.Gravar(Tipo::RemoverInicio, quantidade);
    }
    void DefinirSelInicio(qsizetype posicao) override
    {
        ControleResultadoMemoria::DefinirSelInicio(posicao);
        m_gravador.Gravar(Tipo::SelInicio, posicao);
    }
    void DefinirSelTamanho(qsizetype tamanho) override
    {
        ControleResultadoMemoria::DefinirSelTamanho(tamanho);
        m_gravador.Gravar(Tipo::SelTamanho, tamanho);
    }
    void DefinirSelCor(::Cor cor) override
    {
        ControleResultadoMemoria::DefinirSelCor(cor);
        m_gravador.Gravar(Tipo::SelCor, cor);
    }
    void DefinirSelNegrito(bool negrito) override
    {
        ControleResultadoMemoria::DefinirSelNegrito(negrito);
        m_gravador.Gravar(Tipo::SelNegrito, negrito ? 1 : 0);
    }
    void SubstituirSelecao(const QString &texto) override
    {
        ControleResultadoMemoria::SubstituirSelecao(texto);
        m_gravador.Gravar(Tipo::SubstituirSelecao, 0, texto);
    }
    void IniciarMarcacao() override { m_gravador.Gravar(Tipo::IniciarMarcacao); }
    void TerminarMarcacao() override { m_gravador.Gravar(Tipo::TerminarMarcacao); }

private:
    Gravador &m_gravador;
};

class AndamentoGravado : public Andamento {
public:
    AndamentoGravado(Gravador &gravador, const std::atomic<bool> &cancelar, EstadoPrograma &estado)
        : m_gravador(gravador), m_cancelar(cancelar), m_estado(estado) {}

    void MostrarStatus(const QString &texto) override
    {
        m_gravador.Gravar(Tipo::Status, 0, texto);
        ServirEventos();
    }
    // Where the window served its events, the run looks at the stop flag.
    void ServirEventos() override
    {
        if (m_cancelar.load(std::memory_order_relaxed))
            m_estado.PesquisaCancelada = -1;
        m_gravador.EntregarSeVencido();
    }
    bool Ampulheta() const override { return m_ampulheta; }
    void DefinirAmpulheta(bool ativa) override
    {
        if (ativa == m_ampulheta)
            return;
        m_ampulheta = ativa;
        m_gravador.Gravar(Tipo::Ampulheta, ativa ? 1 : 0);
    }

protected:
    // The bar moves once per record; only a change the user can see becomes a step.
    void BarraMudou() override
    {
        const qint64 estado = (BarraVisivel() ? 1 : 0) | (Tag().endsWith(u"!0") ? 2 : 0);
        const QString barra = Barra();
        if (estado == m_ultimoEstado && barra.size() == m_ultimaBarra)
            return;
        m_ultimoEstado = estado;
        m_ultimaBarra = barra.size();
        m_gravador.Gravar(Tipo::Barra, estado, barra);
    }

private:
    Gravador &m_gravador;
    const std::atomic<bool> &m_cancelar;
    EstadoPrograma &m_estado;
    bool m_ampulheta = false;
    qint64 m_ultimoEstado = -1;
    qsizetype m_ultimaBarra = -1;
};

class AreaGravada : public AreaTransferencia {
public:
    AreaGravada(Gravador &gravador, QString inicial) : m_gravador(gravador), m_texto(std::move(inicial)) {}
    QString Texto() const override { return m_texto; }
    void DefinirTexto(const QString &texto) override
    {
        m_texto = texto;
        m_gravador.Gravar(Tipo::TextoClipboard, 0, texto);
    }
    void Limpar() override
    {
        m_texto.clear();
        m_gravador.Gravar(Tipo::LimparClipboard);
    }

private:
    Gravador &m_gravador;
    QString m_texto;
};

class MensagensGravadas : public Mensagens {
public:
    void Aviso(const QString &texto, const QString &titulo) override { Guardar(MensagemPesquisa::Gravidade::Aviso, texto, titulo); }
    void Erro(const QString &texto, const QString &titulo) override { Guardar(MensagemPesquisa::Gravidade::Erro, texto, titulo); }
    void Informacao(const QString &texto, const QString &titulo) override
    {
        Guardar(MensagemPesquisa::Gravidade::Informacao, texto, titulo);
    }
    std::vector<MensagemPesquisa> Todas;

private:
    void Guardar(MensagemPesquisa::Gravidade tipo, const QString &texto, const QString &titulo)
    {
        Todas.push_back({tipo, texto, titulo});
    }
};

} // namespace

void TrazerEstado(EstadoPrograma &janela, const FimPesquisa &fim)
{
    const EstadoPrograma &pesquisa = fim.Estado;
    janela.LivroPadrao = pesquisa.LivroPadrao;
    janela.NotaDaLeitura = pesquisa.NotaDaLeitura;
    janela.NotasDaLeitura = pesquisa.NotasDaLeitura;
    janela.ReferenciasDoTexto = pesquisa.ReferenciasDoTexto;
    janela.PesquisaCancelada = pesquisa.PesquisaCancelada;
    janela.ErroNaConsulta = pesquisa.ErroNaConsulta;
    janela.UltimoTextoClipboard = pesquisa.UltimoTextoClipboard;
    janela.LivroAnterior = pesquisa.LivroAnterior;
    janela.CapituloAnterior = pesquisa.CapituloAnterior;
    // A rebuild asked for while the run went on (another Bible, another option) still stands.
    if (janela.OpcoesPesquisa.RefazerConsulta == fim.RefazerConsultaAntes)
        janela.OpcoesPesquisa.RefazerConsulta = pesquisa.OpcoesPesquisa.RefazerConsulta;
}

PesquisaEmSegundoPlano::PesquisaEmSegundoPlano(Relogio &tempo, QObject *pai) : QObject(pai), m_tempo(tempo)
{
    m_banco.DefinirCancelamento(&m_cancelar);
}

PesquisaEmSegundoPlano::~PesquisaEmSegundoPlano()
{
    m_cancelar = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool PesquisaEmSegundoPlano::Iniciar(PedidoSegundoPlano pedido)
{
    if (m_ocupada)
        return false;
    if (m_thread.joinable())
        m_thread.join();
    m_cancelar = false;
    m_ocupada = true;
    m_thread = std::thread(&PesquisaEmSegundoPlano::Executar, this, std::move(pedido));
    return true;
}

void PesquisaEmSegundoPlano::Cancelar()
{
    if (m_ocupada)
        m_cancelar = true;
}

bool PesquisaEmSegundoPlano::EsperarFim(int ms)
{
    std::unique_lock trava(m_mutex);
    return m_terminou.wait_for(trava, std::chrono::milliseconds(ms), [this] { return m_fim.has_value(); });
}

std::vector<PassoPesquisa> PesquisaEmSegundoPlano::Retirar()
{
    const std::lock_guard trava(m_mutex);
    return std::exchange(m_passos, {});
}

std::optional<FimPesquisa> PesquisaEmSegundoPlano::RetirarFim()
{
    std::optional<FimPesquisa> fim;
    {
        const std::lock_guard trava(m_mutex);
        if (!m_fim || !m_passos.empty())
            return std::nullopt;
        fim = std::exchange(m_fim, std::nullopt);
    }
    if (m_thread.joinable())
        m_thread.join();   // it has handed over its end: nothing is left for it to do
    m_ocupada = false;
    return fim;
}

void PesquisaEmSegundoPlano::Entregar(std::vector<PassoPesquisa> &lote, std::optional<FimPesquisa> fim)
{
    bool avisar;
    const bool terminou = fim.has_value();
    {
        const std::lock_guard trava(m_mutex);
        avisar = m_passos.empty() && !m_fim;
        if (m_passos.empty())
            m_passos = std::move(lote);
        else
            m_passos.insert(m_passos.end(), std::make_move_iterator(lote.begin()), std::make_move_iterator(lote.end()));
        lote.clear();
        if (fim)
            m_fim = std::move(fim);
    }
    if (terminou)
        m_terminou.notify_all();
    if (avisar)
        Q_EMIT PassosProntos();
}

void PesquisaEmSegundoPlano::Executar(PedidoSegundoPlano pedido)
{
    Gravador gravador([this](std::vector<PassoPesquisa> &lote) { Entregar(lote); });
    EstadoPrograma &estado = pedido.Estado;
    const qint16 refazerAntes = estado.OpcoesPesquisa.RefazerConsulta;
    MensagensGravadas mensagens;
    std::optional<std::vector<ContagemLivro>> porLivro;
    try {
        ControleGravado controle(gravador);
        AndamentoGravado andamento(gravador, m_cancelar, estado);
        AreaGravada clipboard(gravador, pedido.Clipboard);
        // The run's own connection follows the file the window has open.
        if (pedido.ArquivoBiblia.isEmpty()) {
            m_banco.Fechar();
        } else if (!m_banco.Aberto() || m_banco.Caminho() != pedido.ArquivoBiblia) {
            try {
                m_banco.Abrir(pedido.ArquivoBiblia);
            } catch (const ErroNumerado &) {
                m_banco.Fechar();   // the search says so, as it does with no file open
            }
        }
        ContextoPesquisa contexto{estado, m_banco, mensagens, andamento, clipboard, m_tempo};
        if (pedido.Tipo == PedidoSegundoPlano::Modo::Completa)
            ExecutarPesquisa(contexto, controle, estado.OpcoesPesquisa, pedido.Referencia, pedido.Palavras,
                             pedido.Copiar, &porLivro);
        else
            PesquisaRapida(contexto, controle, estado.OpcoesPesquisa, pedido.Referencia, pedido.Palavras, pedido.Copiar);
        andamento.DefinirAmpulheta(false);
    } catch (const std::bad_alloc &) {
        mensagens.Erro(MensagemErroGeral(Erros::MemoriaInsuficiente), estado.TituloPrograma);
    } catch (const ErroNumerado &erro) {
        mensagens.Erro(MensagemErroGeral(erro), estado.TituloPrograma);
    }
    estado.TextoResultado.clear();   // the run's buffer: nobody reads it afterwards
    FimPesquisa fim{std::move(estado), std::move(mensagens.Todas), m_cancelar.load(), refazerAntes, std::move(porLivro)};
    Entregar(gravador.Lote(), std::move(fim));
}
