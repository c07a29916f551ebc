// An X server of our own for the tests that need a real one (Xvfb on a display it picks itself),
// the small X tools they run, and another program owning the clipboard.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace apoio_x11 {

using namespace Qt::StringLiterals;

// Runs a small X tool and returns its output ("" when it fails).
inline QString Rodar(const QString &programa, const QStringList &argumentos, const QString &tela, int espera = 15000)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"DISPLAY"_s, tela);
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(espera)) {
        processo.kill();
        processo.waitForFinished();
        return QString();
    }
    return processo.exitCode() == 0 ? QString::fromUtf8(processo.readAllStandardOutput()) : QString();
}

// An Xvfb of our own, stopped by its PID. The server picks a free display number itself and
// tells it (-displayfd), so two test runs starting servers at the same moment never collide.
// -noreset: by default the server resets when its last client leaves, and a program starting
// during that reset cannot connect; between two tests the last client often just left.
class ServidorX {
public:
    bool Iniciar()
    {
        m_processo.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                                     u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
        if (!m_processo.waitForStarted(10000))
            return false;
        QByteArray numero;
        while (!numero.contains('\n') && m_processo.waitForReadyRead(20000))
            numero += m_processo.readAllStandardOutput();
        numero = numero.trimmed();
        if (numero.isEmpty())
            return false;
        m_tela = u':' + QString::fromLatin1(numero);
        QProcess consulta;
        consulta.start(u"xdpyinfo"_s, {u"-display"_s, m_tela});
        return consulta.waitForFinished(10000) && consulta.exitCode() == 0;
    }
    void Parar()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.terminate();
            if (!m_processo.waitForFinished(10000)) {
                m_processo.kill();
                m_processo.waitForFinished();
            }
        }
    }
    ~ServidorX() { Parar(); }
    QString Tela() const { return m_tela; }

private:
    QProcess m_processo;
    QString m_tela;
};

// Another program owning the X clipboard: xclip in the foreground, which ends once someone else
// takes the clipboard.
class DonoDoClipboard {
public:
    DonoDoClipboard(const QString &texto, const QString &tela)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(u"DISPLAY"_s, tela);
        m_processo.setProcessEnvironment(ambiente);
        m_processo.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-quiet"_s});
        m_processo.waitForStarted(10000);
        m_processo.write(texto.toUtf8());
        m_processo.waitForBytesWritten(10000);   // also when the caller serves no events
        m_processo.closeWriteChannel();
    }
    ~DonoDoClipboard()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.terminate();
            m_processo.waitForFinished(5000);
        }
    }
    bool AindaDono() const { return m_processo.state() == QProcess::Running; }
    // Waits for xclip to give up the clipboard, which it does when another program takes it.
    bool Largou(int espera) { return m_processo.state() == QProcess::NotRunning || m_processo.waitForFinished(espera); }

private:
    QProcess m_processo;
};

} // namespace apoio_x11
