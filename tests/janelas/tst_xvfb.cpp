// The real program under a real X server (Xvfb, started here on a free display and stopped at
// the end): a reference typed with xdotool and Return puts the verse on the X clipboard; and the
// clipboard monitor answers a reference another program (xclip) copies, again when copied
// again, while text that is no request leaves that program owning the clipboard; a reference
// that finds nothing stops nothing; a marked result pastes with its colours.
#include "apoio/biblia_teste.h"
#include "apoio/fecho_teste.h"
#include "apoio_x11.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace apoio_x11;

namespace {

const QString JOAO_3_16 =
    fecho_teste::ComFecho(u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s, u"teste.BBL"_s);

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
    void monitorNaoBloqueia();
    void colarComCores();

private:
    void IniciarPrograma(bool monitor, const QByteArray &outrasOpcoes = QByteArray());
    int JanelasVisiveis(const QString &nome) const
    {
        return int(Rodar(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, nome}, m_x.Tela())
                       .split(u'\n', Qt::SkipEmptyParts).size());
    }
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

void TesteXvfb::IniciarPrograma(bool monitor, const QByteArray &outrasOpcoes)
{
    const QString pastaIni = m_pasta.filePath(u"config/QuilApp"_s);
    QVERIFY(QDir().mkpath(pastaIni));
    QFile ini(pastaIni + u"/QuilApp.ini"_s);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[PESQUISA]\nARQUIVO=" + m_biblia.toUtf8() + "\nREFERENCIA=5\nAT=" + (monitor ? "1" : "0") + "\n" + outrasOpcoes);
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

// A copied reference that finds nothing (a book this small Bible lacks) is said in the result
// window, with no box waiting for an OK over the program the user is in; the next reference copied
// is answered.
void TesteXvfb::monitorNaoBloqueia()
{
    IniciarPrograma(true);
    QVERIFY2(!EsperarJanela(u"Quiltora - Vers"_s).isEmpty(), "a janela principal não apareceu");
    QTest::qWait(1000);
    auto dono = std::make_unique<DonoDoClipboard>(u"Rm 5:8"_s, m_x.Tela());
    QVERIFY(!EsperarJanela(u"Nenhum vers"_s).isEmpty());
    QTest::qWait(1000);
    QCOMPARE(JanelasVisiveis(u"Quiltora - Vers"_s), 1);   // the main window, and no message box
    QCOMPARE(Clipboard(), u"Rm 5:8"_s);

    dono = std::make_unique<DonoDoClipboard>(u"Jo 3:16"_s, m_x.Tela());
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), JOAO_3_16, 60000);
    QVERIFY(dono->Largou(30000));
    QTRY_COMPARE_WITH_TIMEOUT(JanelasVisiveis(u"Nenhum vers"_s), 0, 10000);
    QCOMPARE(JanelasVisiveis(u"Quiltora - Vers"_s), 1);
}

// A search that marks the words it found: another program asking the clipboard for HTML gets the
// marks in colour and bold; asking for text, the same text as always.
void TesteXvfb::colarComCores()
{
    IniciarPrograma(false, "MARCARPALAVRAS=1\n");
    const QString janela = EsperarJanela(u"Quiltora - Vers"_s);
    QVERIFY2(!janela.isEmpty(), "a janela principal não apareceu");
    Rodar(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, janela}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"40"_s, u"Jo 3:16"_s}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"key"_s, u"Tab"_s}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"40"_s, u"Deus"_s}, m_x.Tela());
    Rodar(u"xdotool"_s, {u"key"_s, u"Return"_s}, m_x.Tela());
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), JOAO_3_16, 60000);
    const QString tipos = Rodar(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, u"TARGETS"_s}, m_x.Tela());
    QVERIFY2(tipos.contains(u"text/html"_s), qPrintable(tipos));
    const QString html = Rodar(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, u"text/html"_s}, m_x.Tela());
    QVERIFY2(html.contains(u"font-weight:bold;\">Deus</span>"_s), qPrintable(html));
    QVERIFY(html.contains(u"<span style=\"color:#"_s));
    QVERIFY(html.contains(u"unigênito."_s));
}

QTEST_GUILESS_MAIN(TesteXvfb)
#include "tst_xvfb.moc"
