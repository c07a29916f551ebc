// Clipboard.
#include "janelas/area_transferencia_qt.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// X11 hands the clipboard over only to a request that carries a server time no older than the
// current owner's copy. Qt stamps the request with the last time it read from an event; when
// another program has just copied and Qt has not yet read the news of it (the clipboard monitor
// answers a copy with no key or mouse event of ours in between), the server ignores the request
// and the other program keeps the clipboard. A zero-length change to a property of one of our
// windows makes the server send us an event with its current time; once Qt has read that event,
// its next request is honoured.
class EventoDaPropriedade : public QAbstractNativeEventFilter {
public:
    EventoDaPropriedade(xcb_window_t janela, xcb_atom_t atomo) : m_janela(janela), m_atomo(atomo) {}

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *propriedade = reinterpret_cast<const xcb_property_notify_event_t *>(evento);
            if (propriedade->window == m_janela && propriedade->atom == m_atomo)
                m_chegou = true;
        }
        return false;   // Qt handles it too: that is where it takes the time
    }
    bool Chegou() const { return m_chegou; }

private:
    xcb_window_t m_janela;
    xcb_atom_t m_atomo;
    bool m_chegou = false;
};

// Brings Qt's idea of the X server's time up to date. False when there is no X11 (Wayland, the
// offscreen platform), no window of ours on the server, or no answer within a second.
bool AtualizarHoraDoX11()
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

    EventoDaPropriedade filtro(janela, atomo);
    qGuiApp->installNativeEventFilter(&filtro);
    xcb_change_property(conexao, XCB_PROP_MODE_APPEND, janela, atomo, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(conexao);
    QElapsedTimer relogio;
    relogio.start();
    while (!filtro.Chegou() && relogio.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!filtro.Chegou())
            QThread::msleep(1);
    }
    qGuiApp->removeNativeEventFilter(&filtro);
    return filtro.Chegou();
}

} // namespace

QString AreaTransferenciaQt::Texto() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void AreaTransferenciaQt::DefinirTexto(const QString &texto)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(texto, QClipboard::Clipboard);
    if (clipboard->text(QClipboard::Clipboard) != texto && AtualizarHoraDoX11())
        clipboard->setText(texto, QClipboard::Clipboard);
}

void AreaTransferenciaQt::Limpar()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}
