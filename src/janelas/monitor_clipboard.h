// The clipboard monitor: while its check box is on, a timer looks at the clipboard twice a
// second; a newly copied reference is looked up with the quick search, the verses replace it on
// the clipboard and appear in the result window. Whether a text is a request is decided in the
// core (AvaliarTextoClipboard); this class owns only the window side of the tick.
#pragma once

#include "janelas/servicos.h"

#include <QObject>

class QTimer;
class QWidget;
class AcessoResultado;

class MonitorClipboard : public QObject {
    Q_OBJECT
public:
    static constexpr int INTERVALO_MS = 500;

    // AT is the main window's timer; janelaPrincipal gets the status caption.
    MonitorClipboard(ServicosJanelas &servicos, QTimer &AT, AcessoResultado &resultado, QWidget &janelaPrincipal);

    // The check box changed to this value: stored as "AT", the clipboard's present text counts
    // as seen, and the timer runs when the value is not 0.
    void AlterarCAT(int valor);
    // One tick of the timer.
    void Verificar();

Q_SIGNALS:
    // A copied reference was looked up (whatever the quick search found).
    void PedidoAtendido();

private:
    QString LerClipboard() const;

    ServicosJanelas &m_servicos;
    QTimer &m_timer;
    AcessoResultado &m_resultado;
    QWidget &m_janelaPrincipal;
    int m_valor = 0;
};
