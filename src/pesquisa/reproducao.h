// Repeats a background search's steps on the owner's thread, into the real result control,
// progress display and clipboard, a few milliseconds at a time: between two turns the event loop
// runs, so the window answers the keyboard and paints while a long result arrives.
//
// A long text is brought into view in pieces, so no single turn lays out the whole Bible.
// Cancelling stops the search and takes what it had already done at once, without the marks or
// the bar still waiting: the result keeps the text found until then, as it always did.
#pragma once

#include "pesquisa/area_transferencia.h"
#include "pesquisa/controle_resultado.h"
#include "pesquisa/segundo_plano.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// Where the run's progress shows: the window's caption, its bar and the busy pointer.
class PainelPesquisa {
public:
    virtual ~PainelPesquisa() = default;
    virtual void MostrarStatus(const QString &texto) = 0;
    // The bar's letters; inicio: a bar that has just started (it takes its colour then).
    virtual void MostrarBarra(const QString &barra, bool visivel, bool inicio) = 0;
    virtual void DefinirAmpulheta(bool ativa) = 0;
};

class ReproducaoPesquisa : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 TURNO_MS = 8;                  // work per turn of the event loop
    static constexpr int ESPERA_INICIAL_MS = 5;            // a search shorter than this ends at once
    static constexpr qsizetype PEDACO_TEXTO = 512 * 1024;   // characters brought into view at once

    explicit ReproducaoPesquisa(PesquisaEmSegundoPlano &motor, QObject *pai = nullptr);

    // Starts a run and repeats its steps into these (painel and clipboard may be null: not
    // shown, not copied). concluir runs once, after the last step, with the run's end: before
    // this returns when the search takes less than a turn. False when a run is still going.
    bool Iniciar(PedidoSegundoPlano pedido, ControleResultado &controle, PainelPesquisa *painel,
                 AreaTransferencia *clipboard, std::function<void(FimPesquisa)> concluir);
    void Cancelar();
    bool Ativa() const { return m_ativa; }
    // The control is going away (its window was destroyed): the rest of the run's changes to it
    // are dropped; the run goes on to its end for the clipboard and the caller.
    void SoltarControle() { m_controle = nullptr; }

private:
    void Receber();
    void Turno();
    void Aplicar(const PassoPesquisa &passo);

    PesquisaEmSegundoPlano &m_motor;
    QTimer m_proximoTurno;
    std::deque<PassoPesquisa> m_fila;
    ControleResultado *m_controle = nullptr;
    PainelPesquisa *m_painel = nullptr;
    AreaTransferencia *m_clipboard = nullptr;
    std::function<void(FimPesquisa)> m_concluir;
    bool m_ativa = false;
    bool m_cancelando = false;
    bool m_marcando = false;
    bool m_emTurno = false;
    qsizetype m_semSincronizar = 0;
};
