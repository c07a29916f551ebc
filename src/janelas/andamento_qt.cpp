// Status display for the windows.
#include "janelas/andamento_qt.h"

#include "referencia/utilitarios_texto.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

namespace {

constexpr qint64 INTERVALO_EVENTOS_MS = 20;

} // namespace

AndamentoQt::~AndamentoQt()
{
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
    ServirAgora();
}

void AndamentoQt::ServirEventos()
{
    if (m_ultimoServico.isValid() && m_ultimoServico.elapsed() < INTERVALO_EVENTOS_MS)
        return;
    ServirAgora();
}

void AndamentoQt::ServirAgora()
{
    QCoreApplication::processEvents();
    m_ultimoServico.start();
}

void AndamentoQt::DefinirAmpulheta(bool ativa)
{
    if (ativa == m_ampulheta)
        return;
    m_ampulheta = ativa;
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
    if (!m_marcador)
        return;
    if (!BarraVisivel()) {
        m_marcador->hide();
        return;
    }
    const QString barra = Barra();
    if (barra.isEmpty() && Tag().endsWith(u"!0") && m_rotuloCor) {
        QPalette paleta = m_marcador->palette();
        paleta.setColor(QPalette::WindowText, m_rotuloCor->palette().color(QPalette::WindowText));
        m_marcador->setPalette(paleta);
    }
    if (barra.size() != m_letrasMostradas || m_marcador->text().size() != barra.size()) {
        m_marcador->setText(barra);
        m_letrasMostradas = barra.size();
    }
    if (!m_marcador->isVisible())
        m_marcador->show();
}
