// Clipboard.
#include "janelas/area_transferencia_qt.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

// X11 hands the clipboard over only to a request that carries a server time no older than the
// current owner's copy. Qt stamps the request with the last time it read from an event; when
// another program has just copied and Qt has not yet read the news of it (the clipboard monitor
// answers a copy with no key or mouse event of ours in between), the server ignores the request
// and the other program keeps the clipboard. A zero-length change to a property of one of our
// windows makes the server send us an event with its current time; once Qt has read that event,
// its next request is honoured.
class EventoDaPropriedade : public QAbstractNativeEventFilter {
public:
    explicit EventoDaPropriedade(std::function<void()> chegou) : m_chegou(std::move(chegou)) {}

    void Vigiar(xcb_window_t janela, xcb_atom_t atomo)
    {
        m_janela = janela;
        m_atomo = atomo;
    }

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *) override
    {
        if (tipo != "xcb_generic_event_t" || !m_janela)
            return false;
        const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *propriedade = reinterpret_cast<const xcb_property_notify_event_t *>(evento);
            if (propriedade->window == m_janela && propriedade->atom == m_atomo) {
                m_janela = 0;
                m_chegou();
            }
        }
        return false;   // Qt handles it too: that is where it takes the time
    }

private:
    std::function<void()> m_chegou;
    xcb_window_t m_janela = 0;
    xcb_atom_t m_atomo = 0;
};

namespace {

// Asks the X server for an event that carries its current time: a zero-length change to a
// property of one of our windows. False when there is no X11 (Wayland, the offscreen platform) or
// no window of ours on the server. The filter learns which window and property to watch.
bool PedirHoraDoX11(EventoDaPropriedade &filtro)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *conexao = x11->connection();
    xcb_window_t janela = 0;
    for (QWindow *candidata : QGuiApplication::topLevelWindows())
        if (candidata->handle()) {
            janela = xcb_window_t(candidata->winId());
            break;
        }
    if (!janela)
        return false;

    static const char nome[] = "_QUILTORA_HORA";
    xcb_intern_atom_reply_t *resposta =
        xcb_intern_atom_reply(conexao, xcb_intern_atom(conexao, 0, sizeof nome - 1, nome), nullptr);
    if (!resposta)
        return false;
    const xcb_atom_t atomo = resposta->atom;
    std::free(resposta);

    filtro.Vigiar(janela, atomo);
    xcb_change_property(conexao, XCB_PROP_MODE_APPEND, janela, atomo, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(conexao);
    return true;
}

} // namespace

AreaTransferenciaQt::AreaTransferenciaQt() : m_contexto(std::make_unique<QObject>())
{
    // The event comes before Qt has read its time; the text goes again once Qt has.
    m_filtro = std::make_unique<EventoDaPropriedade>([this] {
        QMetaObject::invokeMethod(m_contexto.get(), [this] { RepetirPendente(); }, Qt::QueuedConnection);
    });
}

AreaTransferenciaQt::~AreaTransferenciaQt()
{
    if (m_filtroInstalado && qGuiApp)
        qGuiApp->removeNativeEventFilter(m_filtro.get());
}

QString AreaTransferenciaQt::Texto() const
{
    if (m_pendente)
        return *m_pendente;
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// When the server turned the request down, the text waits for the server's time to reach Qt
// (within two seconds, or it is dropped); meanwhile Texto() answers with it, as it will be.
void AreaTransferenciaQt::DefinirTexto(const QString &texto)
{
    m_pendente.reset();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(texto, QClipboard::Clipboard);
    if (clipboard->text(QClipboard::Clipboard) == texto)
        return;
    if (!m_filtroInstalado) {
        qGuiApp->installNativeEventFilter(m_filtro.get());
        m_filtroInstalado = true;
    }
    if (!PedirHoraDoX11(*m_filtro))
        return;
    m_pendente = texto;
    const quint64 pedido = ++m_pedidos;
    QTimer::singleShot(2000, m_contexto.get(), [this, pedido] {
        if (pedido == m_pedidos)
            m_pendente.reset();
    });
}

void AreaTransferenciaQt::RepetirPendente()
{
    if (!m_pendente)
        return;
    const QString texto = *std::exchange(m_pendente, std::nullopt);
    QGuiApplication::clipboard()->setText(texto, QClipboard::Clipboard);
}

void AreaTransferenciaQt::Limpar()
{
    m_pendente.reset();
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}
