// Status display for the windows.
#include "janelas/andamento_qt.h"

#include "referencia/utilitarios_texto.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

AndamentoQt::~AndamentoQt()
{
    // Clears the busy pointer on destruction, so a wait cursor this object pushed onto the
    // application's override stack does not outlive it.
    DefinirAmpulheta(false);
}

void AndamentoQt::DefinirJanela(QWidget *janela, QLabel *marcador, QLabel *rotuloCor)
{
    m_janela = janela;
    m_marcador = marcador;
    m_rotuloCor = rotuloCor;
}

void AndamentoQt::MostrarStatus(const QString &texto)
{
    if (m_janela)
        m_janela->setWindowTitle(u' ' + Aparar(texto));
}

void AndamentoQt::DefinirAmpulheta(bool ativa)
{
    // Qt stacks override cursors, so each set must be matched by exactly one restore; repeating
    // the same state would push a second wait cursor or pop someone else's.
    if (ativa == m_ampulheta)
        return;
    m_ampulheta = ativa;
    // Without a QGuiApplication (a core-only application) there is no pointer to change, but the
    // state is still recorded so Ampulheta() answers as asked.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (ativa)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Called once per record: the label's text only changes when the bar gains a letter.
void AndamentoQt::BarraMudou()
{
    // The bar counts as starting when the tag ends in "!0".
    MostrarBarra(Barra(), BarraVisivel(), Tag().endsWith(u"!0"));
}

void AndamentoQt::MostrarBarra(const QString &barra, bool visivel, bool inicio)
{
    if (!m_marcador)
        return;
    if (!visivel) {
        m_marcador->hide();
        return;
    }
    // At the start of a bar (empty text, inicio) the marker takes rotuloCor's text colour once, so
    // it keeps that colour while it grows.
    if (barra.isEmpty() && inicio && m_rotuloCor) {
        QPalette paleta = m_marcador->palette();
        paleta.setColor(QPalette::WindowText, m_rotuloCor->palette().color(QPalette::WindowText));
        m_marcador->setPalette(paleta);
    }
    // The second test also resets the label when its text was changed elsewhere to a different
    // length.
    if (barra.size() != m_letrasMostradas || m_marcador->text().size() != barra.size()) {
        m_marcador->setText(barra);
        m_letrasMostradas = barra.size();
    }
    if (!m_marcador->isVisible())
        m_marcador->show();
}
