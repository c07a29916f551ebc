// The clipboard on a real X server (an Xvfb of our own): taking it from another program that has
// just copied, before this process has read any event about that copy. The X server ignores a
// request stamped with a time older than the other program's copy; the clipboard must still end
// up ours, with our text, and the other program must let it go.
#include "apoio_x11.h"
#include "janelas/area_transferencia_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace apoio_x11;

namespace {

// Xvfb must be running before the application connects to it, so main starts it.
ServidorX *servidor = nullptr;

// Reads the X clipboard with xclip while this process keeps serving its events (when the
// clipboard is ours, xclip asks us for the text).
QString LerClipboardX(const QString &tela)
{
    QProcess xclip;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"DISPLAY"_s, tela);
    xclip.setProcessEnvironment(ambiente);
    xclip.start(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s});
    if (!xclip.waitForStarted(10000))
        return QString();
    QElapsedTimer relogio;
    relogio.start();
    while (xclip.state() != QProcess::NotRunning && relogio.elapsed() < 15000)
        QTest::qWait(20);
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

class TesteAreaTransferenciaX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tomarDeOutroPrograma_data();
    void tomarDeOutroPrograma();
    void semNovidadeDoOutro();

private:
    std::unique_ptr<QWindow> m_janela;
};

void TesteAreaTransferenciaX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    m_janela = std::make_unique<QWindow>();
    m_janela->resize(200, 100);
    m_janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
}

void TesteAreaTransferenciaX11::tomarDeOutroPrograma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("um versículo") << u"João 3:16 Porque Deus amou o mundo de tal maneira. "_s;
    QTest::newRow("várias linhas") << u"Gênesis 1:1 No princípio\r\nGênesis 1:2 E a terra"_s;
    QTest::newRow("texto longo") << QString(300000, u'x');
}

// The other program copies while this process reads no event at all (the news of the copy is
// still waiting in the queue), then this process sets the clipboard.
void TesteAreaTransferenciaX11::tomarDeOutroPrograma()
{
    QFETCH(QString, texto);
    QGuiApplication::clipboard()->clear();   // nobody owns it: reading it below never waits for us
    QTest::qWait(50);
    QThread::msleep(20);   // the other program's copy is stamped later than anything we have read
    DonoDoClipboard outro(u"Gn 1:1"_s, servidor->Tela());
    // Wait for the copy without serving a single event.
    QString copiado;
    for (int tentativa = 0; tentativa < 250 && copiado != u"Gn 1:1"_s; ++tentativa) {
        copiado = Rodar(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}, servidor->Tela());
        if (copiado != u"Gn 1:1"_s)
            QThread::msleep(20);
    }
    QCOMPARE(copiado, u"Gn 1:1"_s);

    AreaTransferenciaQt clipboard;
    clipboard.DefinirTexto(texto);

    QCOMPARE(clipboard.Texto(), texto);   // at once, though the server may still have to answer
    QTRY_VERIFY_WITH_TIMEOUT(!clipboard.Pendente(), 3000);   // its answer came and the text went again
    QCOMPARE(LerClipboardX(servidor->Tela()), texto);
    QVERIFY(outro.Largou(10000));
}

// Setting the clipboard again while it is ours changes only the text.
void TesteAreaTransferenciaX11::semNovidadeDoOutro()
{
    AreaTransferenciaQt clipboard;
    clipboard.DefinirTexto(u"primeiro"_s);
    clipboard.DefinirTexto(u"segundo"_s);
    QCOMPARE(LerClipboardX(servidor->Tela()), u"segundo"_s);
}

int main(int argc, char **argv)
{
    for (const QString &ferramenta : {u"Xvfb"_s, u"xclip"_s, u"xdpyinfo"_s})
        if (QStandardPaths::findExecutable(ferramenta).isEmpty()) {
            std::fprintf(stderr, "%s não está instalado\n", qPrintable(ferramenta));
            return 1;
        }
    ServidorX x;
    if (!x.Iniciar()) {
        std::fprintf(stderr, "o Xvfb não começou\n");
        return 1;
    }
    servidor = &x;
    qputenv("DISPLAY", x.Tela().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication aplicacao(argc, argv);
    TesteAreaTransferenciaX11 teste;
    const int resultado = QTest::qExec(&teste, argc, argv);
    return resultado;
}

#include "tst_area_transferencia_x11.moc"
