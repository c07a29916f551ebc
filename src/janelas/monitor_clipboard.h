// The clipboard monitor: while its check box is on, a timer looks at the clipboard twice a
// second; a newly copied reference is looked up with the quick search, the verses replace it on
// the clipboard and appear in the result window. Whether a text is a request is decided in the
// core (AvaliarTextoClipboard); this class owns only the window side of the tick, and the status
// line that shows the monitor is listening: the last reference it saw and what came of it.
#pragma once

#include "janelas/servicos.h"
#include "pesquisa/segundo_plano.h"

#include <QObject>

class QTimer;
class QWidget;
class AcessoResultado;
class ReproducaoPesquisa;

// The status line's texts. A copied text is quoted up to its 40th character («…» after that).
// Switched on, before anything was copied.
QString SituacaoLigado();
QString SituacaoDesligado();
// After a lookup: what the search said (aviso), or that the verses are on the clipboard.
QString SituacaoPesquisa(const QString &pedido, const QString &aviso);
// After a new text that is no request: «não entendi …» when it looked like a reference (its first
// word names a book, or it begins with one: the monitor's own test) yet could not be read, with
// the reader's reason when it gives one; "" when it did not look like a reference at all.
QString SituacaoNaoEntendida(const QString &texto, const EstadoPrograma &estado);

class MonitorClipboard : public QObject {
    Q_OBJECT
public:
    static constexpr int INTERVALO_MS = 500;

    // AT is the main window's timer; janelaPrincipal gets the status caption. The lookups run
    // through the main window's background search, one at a time with its own searches: a
    // reference copied while the window's search runs waits, and is answered when that search
    // has ended (AtenderPendente), whether it ran to its end or was stopped.
    MonitorClipboard(ServicosJanelas &servicos, QTimer &AT, AcessoResultado &resultado, QWidget &janelaPrincipal,
                     ReproducaoPesquisa &pesquisas);

    // The check box changed to this value: stored (and saved) as "AT", the clipboard's present
    // text counts as seen, and the timer runs when the value is not 0.
    void AlterarCAT(int valor);
    // One tick of the timer. A lookup it starts ends later (PedidoAtendido); while one runs, or
    // while another search does, a tick does nothing.
    void Verificar();
    bool Pesquisando() const { return m_pesquisando; }
    // The window's search has ended: the reference copied meanwhile, if any, is looked up now.
    void AtenderPendente();
    // What the status line says ("" before the monitor was ever switched on or used).
    QString Situacao() const { return m_situacao; }

Q_SIGNALS:
    // A copied reference was looked up (whatever the quick search found).
    void PedidoAtendido();
    void SituacaoMudou(const QString &situacao);

private:
    QString LerClipboard() const;
    void DefinirSituacao(const QString &situacao);
    void ConcluirPedido(const QString &pedido, FimPesquisa fim);
    void Pesquisar(const QString &texto);
    void Continuar();

    ServicosJanelas &m_servicos;
    QTimer &m_timer;
    AcessoResultado &m_resultado;
    QWidget &m_janelaPrincipal;
    ReproducaoPesquisa &m_pesquisas;
    bool m_pesquisando = false;
    QString m_pendente;   // a reference copied while another search ran
    int m_valor = 0;
    QString m_situacao;
};
