// Status caption, progress bar, event queue and busy pointer for the windows. The caption and the
// bar belong to the main window, which hands them over when it exists; without it (the one-shot
// search of the command line) the caption is left alone and only the events are served.
#pragma once

#include "pesquisa/andamento.h"
#include "pesquisa/reproducao.h"

#include <QPointer>

class QLabel;
class QWidget;

class AndamentoQt : public Andamento, public PainelPesquisa {
public:
    ~AndamentoQt() override;

    // The window whose caption shows the status, its bar label and the label whose text colour
    // the bar takes when it starts. Null pointers detach them.
    void DefinirJanela(QWidget *janela, QLabel *marcador, QLabel *rotuloCor);

    void MostrarStatus(const QString &texto) override;
    // Searches from the windows run on a thread of their own and the window's event loop never
    // stops; a search run here directly (the one-shot search at start-up) has no window to serve.
    void ServirEventos() override {}
    // A background search's bar, as its own Andamento drew it.
    void MostrarBarra(const QString &barra, bool visivel, bool inicio) override;
    bool Ampulheta() const override { return m_ampulheta; }
    void DefinirAmpulheta(bool ativa) override;

protected:
    void BarraMudou() override;

private:
    QPointer<QWidget> m_janela;
    QPointer<QLabel> m_marcador;
    QPointer<QLabel> m_rotuloCor;
    bool m_ampulheta = false;
    qsizetype m_letrasMostradas = -1;   // the label's bar length, so a step that adds none costs nothing
};
