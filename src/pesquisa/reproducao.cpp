// Repeating a background search's steps.
#include "pesquisa/reproducao.h"

#include <QElapsedTimer>
#include <QScopeGuard>

using Acao = PassoPesquisa::Acao;

ReproducaoPesquisa::ReproducaoPesquisa(PesquisaEmSegundoPlano &motor, QObject *pai) : QObject(pai), m_motor(motor)
{
    m_proximoTurno.setSingleShot(true);
    m_proximoTurno.setInterval(0);
    connect(&m_proximoTurno, &QTimer::timeout, this, &ReproducaoPesquisa::Turno);
    connect(&m_motor, &PesquisaEmSegundoPlano::PassosProntos, this, &ReproducaoPesquisa::Receber);
}

bool ReproducaoPesquisa::Iniciar(PedidoSegundoPlano pedido, ControleResultado &controle, PainelPesquisa *painel,
                                 AreaTransferencia *clipboard, std::function<void(FimPesquisa)> concluir)
{
    if (m_ativa || !m_motor.Iniciar(std::move(pedido)))
        return false;
    m_ativa = true;
    m_cancelando = false;
    m_marcando = false;
    m_semSincronizar = 0;
    m_fila.clear();
    m_controle = &controle;
    m_painel = painel;
    m_clipboard = clipboard;
    m_concluir = std::move(concluir);
    // A short search is over before the event loop would have turned once: it is taken here.
    if (m_motor.EsperarFim(ESPERA_INICIAL_MS))
        Receber();
    return true;
}

void ReproducaoPesquisa::Cancelar()
{
    if (!m_ativa)
        return;
    m_cancelando = true;
    m_motor.Cancelar();
    Turno();
}

void ReproducaoPesquisa::Receber()
{
    if (!m_ativa)
        return;
    for (PassoPesquisa &passo : m_motor.Retirar())
        m_fila.push_back(std::move(passo));
    if (!m_proximoTurno.isActive())
        Turno();
}

void ReproducaoPesquisa::Turno()
{
    if (!m_ativa || m_emTurno)
        return;   // (a step that ran an event loop: the turn under way goes on)
    m_emTurno = true;
    auto fimDoTurno = qScopeGuard([this] { m_emTurno = false; });
    QElapsedTimer relogio;
    relogio.start();
    // Once cancelled, what is left goes in one turn: the marks and the bar are skipped, and the
    // text waits for the control to show it.
    while (!m_fila.empty() && (m_cancelando || !relogio.hasExpired(TURNO_MS))) {
        const PassoPesquisa passo = std::move(m_fila.front());
        m_fila.pop_front();
        Aplicar(passo);
    }
    if (!m_fila.empty()) {
        m_proximoTurno.start();
        return;
    }
    std::optional<FimPesquisa> fim = m_motor.RetirarFim();
    if (!fim) {
        // More is coming; the motor's signal brings it. Steps that came between the signal and
        // this turn are taken now.
        for (PassoPesquisa &passo : m_motor.Retirar())
            m_fila.push_back(std::move(passo));
        if (!m_fila.empty())
            m_proximoTurno.start();
        return;
    }
    fimDoTurno.dismiss();
    m_emTurno = false;
    // Stopped while the window was still catching up, the run may have ended on its own: what
    // the window skipped makes it a stopped search all the same.
    if (m_cancelando) {
        fim->Cancelada = true;
        fim->Estado.PesquisaCancelada = -1;
    }
    m_ativa = false;
    m_controle = nullptr;
    auto concluir = std::exchange(m_concluir, nullptr);
    if (concluir)
        concluir(std::move(*fim));
}

void ReproducaoPesquisa::Aplicar(const PassoPesquisa &passo)
{
    if (!m_controle && passo.Tipo < Acao::Status)
        return;
    ControleResultado &controle = *m_controle;
    const bool pularMarca = m_cancelando && m_marcando;
    switch (passo.Tipo) {
    case Acao::DefinirTexto:
        controle.DefinirTexto(passo.Texto);
        m_semSincronizar = 0;
        break;
    case Acao::Acrescentar:
        controle.Acrescentar(passo.Texto);
        m_semSincronizar += passo.Texto.size();
        if (!m_cancelando && m_semSincronizar >= PEDACO_TEXTO) {
            controle.Sincronizar();
            m_semSincronizar = 0;
        }
        break;
    case Acao::RemoverInicio:
        controle.RemoverInicio(passo.Numero);
        break;
    case Acao::SelInicio:
        if (!pularMarca)
            controle.DefinirSelInicio(passo.Numero);
        break;
    case Acao::SelTamanho:
        if (!pularMarca)
            controle.DefinirSelTamanho(passo.Numero);
        break;
    case Acao::SelCor:
        if (!pularMarca)
            controle.DefinirSelCor(Cor(passo.Numero));
        break;
    case Acao::SelNegrito:
        if (!pularMarca)
            controle.DefinirSelNegrito(passo.Numero != 0);
        break;
    case Acao::SubstituirSelecao:
        controle.SubstituirSelecao(passo.Texto);
        break;
    case Acao::IniciarMarcacao:
        m_marcando = true;
        controle.IniciarMarcacao();
        break;
    case Acao::TerminarMarcacao:
        m_marcando = false;
        controle.TerminarMarcacao();
        break;
    case Acao::Status:
        if (m_painel)
            m_painel->MostrarStatus(passo.Texto);
        break;
    case Acao::Barra:
        if (m_painel && (!m_cancelando || (passo.Numero & 1) == 0))
            m_painel->MostrarBarra(passo.Texto, (passo.Numero & 1) != 0, (passo.Numero & 2) != 0);
        break;
    case Acao::Ampulheta:
        if (m_painel)
            m_painel->DefinirAmpulheta(passo.Numero != 0);
        break;
    case Acao::LimparClipboard:
        if (m_clipboard)
            m_clipboard->Limpar();
        break;
    case Acao::TextoClipboard:
        if (m_clipboard)
            m_clipboard->DefinirTexto(passo.Texto);
        break;
    }
}
