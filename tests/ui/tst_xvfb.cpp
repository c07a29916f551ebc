// The real program under a real X server (Xvfb, started here on a free display and stopped at
// the end): a reference typed with xdotool and Return puts the verse on the X clipboard; and the
// clipboard monitor answers a reference another program (xclip) copies, again when copied
// again, while text that is no request leaves that program owning the clipboard.
#include "apoio/biblia_teste.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString JOAO_3_16 = u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s;

// Runs a small X tool and returns its output ("" when it fails).
QString Rodar(const QString &programa, const QStringList &argumentos, const QString &tela, int espera = 15000)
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
class ServidorX {
public:
    bool Iniciar()
    {
        m_processo.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                                     u"-nolisten"_s, u"tcp"_s});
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

} // namespace

class TesteXvfb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void digitarEPressionarEnter();
    void monitorEntreProgramas();

private:
    void IniciarPrograma(bool monitor);
    QString Clipboard() const { return Rodar(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}, m_x.Tela()); }
    bool JanelaVisivel(const QString &nome) const
    {
        return !Rodar(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, nome}, m_x.Tela()).trimmed().isEmpty();
    }
    QString EsperarJanela(const QString &nome) const;

    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
    ServidorX m_x;
    QProcess m_programa;
};

void TesteXvfb::initTestCase()
{
    for (const QString &ferramenta : {u"Xvfb"_s, u"xdotool"_s, u"xclip"_s, u"xdpyinfo"_s})
        if (QStandardPaths::findExecutable(ferramenta).isEmpty())
            QSKIP(qPrintable(ferramenta + u" não está instalado"_s));
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_hash = biblia_teste::Hash(m_biblia);
    QVERIFY2(m_x.Iniciar(), "o Xvfb não começou");
}

void TesteXvfb::cleanupTestCase()
{
    m_x.Parar();
    if (!m_biblia.isEmpty())
        QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TesteXvfb::init()
{
    QDir(m_pasta.filePath(u"config"_s)).removeRecursively();
    QDir(m_pasta.filePath(u"dados"_s)).removeRecursively();
}

void TesteXvfb::cleanup()
{
    if (m_programa.state() != QProcess::NotRunning) {
        m_programa.terminate();
        if (!m_programa.waitForFinished(10000)) {
            m_programa.kill();
            m_programa.waitForFinished();
        }
    }
}

void TesteXvfb::IniciarPrograma(bool monitor)
{
    const QString pastaIni = m_pasta.filePath(u"config/QuilApp"_s);
    QVERIFY(QDir().mkpath(pastaIni));
    QFile ini(pastaIni + u"/QuilApp.ini"_s);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[PESQUISA]\nARQUIVO=" + m_biblia.toUtf8() + "\nREFERENCIA=5\nAT=" + (monitor ? "1" : "0") + "\n");
    ini.close();

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"DISPLAY"_s, m_x.Tela());
    ambiente.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    ambiente.insert(u"XDG_CONFIG_HOME"_s, m_pasta.filePath(u"config"_s));
    ambiente.insert(u"XDG_DATA_HOME"_s, m_pasta.filePath(u"dados"_s));
    m_programa.setProcessEnvironment(ambiente);
    m_programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_programa.start(QStringLiteral(QUILTORA_PROGRAMA), {});
    QVERIFY(m_programa.waitForStarted(10000));
}

QString TesteXvfb::EsperarJanela(const QString &nome) const
{
    QString janela;
    for (int tentativa = 0; tentativa < 600 && janela.isEmpty(); ++tentativa) {
        janela = Rodar(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, nome}, m_x.Tela())
                     .split(u'\n', Qt::SkipEmptyParts).value(0);
        if (janela.isEmpty())
            QTest::qWait(100);
    }
    return janela;
}

void TesteXvfb::digitarEPressionarEnter()
{
    IniciarPrograma(false);
    const QString janela = EsperarJanela(u"Quiltora - Vers"_s);
    QVERIFY2(!janela.isEmpty(), "a janela principal não apareceu");
    Rodar(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, janela}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"40"_s, u"Jo 3:16"_s}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"key"_s, u"Return"_s}, m_x.Tela());
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), JOAO_3_16, 60000);
    QVERIFY(!EsperarJanela(u"Resultado da Quiltora"_s).isEmpty());
    // The association was written under the private data folder.
    QVERIFY(QFileInfo::exists(m_pasta.filePath(u"dados/applications/quiltora.desktop"_s)));
}

void TesteXvfb::monitorEntreProgramas()
{
    // On the clipboard before the program starts: already seen, not a request.
    auto dono = std::make_unique<DonoDoClipboard>(u"Jo 3:16"_s, m_x.Tela());
    IniciarPrograma(true);
    QVERIFY2(!EsperarJanela(u"Quiltora - Vers"_s).isEmpty(), "a janela principal não apareceu");
    QTest::qWait(1500);   // three ticks of the monitor
    QVERIFY(dono->AindaDono());
    QCOMPARE(Clipboard(), u"Jo 3:16"_s);
    QVERIFY(!JanelaVisivel(u"Resultado da Quiltora"_s));

    const QStringList naoSaoPedidos = {u"J"_s, u"Jo 3:16 "_s + QString(493, u'a'), u"O Senhor é o meu pastor"_s,
                                       u"Xadrez é um jogo de tabuleiro"_s};
    for (const QString &texto : naoSaoPedidos) {
        dono = std::make_unique<DonoDoClipboard>(texto, m_x.Tela());
        QTest::qWait(1500);
        QVERIFY2(dono->AindaDono(), qPrintable(texto.left(30)));
        QCOMPARE(Clipboard(), texto);
        QVERIFY(!JanelaVisivel(u"Resultado da Quiltora"_s));
    }

    for (int vez = 0; vez < 2; ++vez) {
        dono = std::make_unique<DonoDoClipboard>(u"Jo 3:16"_s, m_x.Tela());
        QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), JOAO_3_16, 60000);
        QVERIFY(dono->Largou(30000));
        QVERIFY(!EsperarJanela(u"Resultado da Quiltora"_s).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TesteXvfb)
#include "tst_xvfb.moc"
