// Status caption, progress bar, event queue and busy pointer for the windows. The caption and the
// bar belong to the main window, which hands them over when it exists; without it (the one-shot
// search of the command line) the caption is left alone and only the events are served.
#pragma once

#include "pesquisa/andamento.h"

#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QWidget;

class AndamentoQt : public Andamento {
public:
    ~AndamentoQt() override;

    // The window whose caption shows the status, its bar label and the label whose text colour
    // the bar takes when it starts. Null pointers detach them.
    void DefinirJanela(QWidget *janela, QLabel *marcador, QLabel *rotuloCor);

    void MostrarStatus(const QString &texto) override;
    // At most every 20 ms: often enough for Esc and repainting, rare enough to cost nothing.
    void ServirEventos() override;
    bool Ampulheta() const override { return m_ampulheta; }
    void DefinirAmpulheta(bool ativa) override;

protected:
    void BarraMudou() override;

private:
    void ServirAgora();

    QPointer<QWidget> m_janela;
    QPointer<QLabel> m_marcador;
    QPointer<QLabel> m_rotuloCor;
    QElapsedTimer m_ultimoServico;
    bool m_ampulheta = false;
    qsizetype m_letrasMostradas = -1;   // the label's bar length, so a step that adds none costs nothing
};
