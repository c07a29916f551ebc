// `cmake --install` into a temporary prefix: the files land in their places (the two Bibles as
// the build made them), the desktop entry and MIME package are valid, and the installed program
// finds its default Bible there.
#include "apoio/biblia_teste.h"

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteInstalacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void arquivosNosLugares_data();
    void arquivosNosLugares();
    void entradaDesktopValida();
    void pacoteMimeComOsGlobs();
    void bibliasIguaisAsDaCompilacao_data();
    void bibliasIguaisAsDaCompilacao();
    void programaAchaABibliaPadrao();

private:
    QTemporaryDir m_prefixo;
};

void TesteInstalacao::initTestCase()
{
    QVERIFY(m_prefixo.isValid());
    QProcess instalar;
    instalar.start(u"cmake"_s, {u"--install"_s, QStringLiteral(QUILTORA_BUILD), u"--prefix"_s, m_prefixo.path()});
    QVERIFY(instalar.waitForFinished(120000));
    QVERIFY2(instalar.exitCode() == 0, instalar.readAllStandardError().constData());
}

void TesteInstalacao::arquivosNosLugares_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("programa") << u"bin/quiltora"_s;
    QTest::newRow("entrada de menu") << u"share/applications/quiltora.desktop"_s;
    QTest::newRow("tipo de arquivo") << u"share/mime/packages/quiltora.xml"_s;
    QTest::newRow("ícone") << u"share/icons/hicolor/scalable/apps/quiltora.svg"_s;
    QTest::newRow("ícone pequeno") << u"share/icons/hicolor/48x48/apps/quiltora.png"_s;
    QTest::newRow("página de manual") << u"share/man/man1/quiltora.1"_s;
    QTest::newRow("Bíblia padrão") << u"share/quiltora/BIBLIA.BBL"_s;
    QTest::newRow("Almeida 1911") << u"share/quiltora/ALMEIDA1911.BBL"_s;
    QTest::newRow("metainfo") << u"share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    QTest::newRow("copyright") << u"share/doc/quiltora/copyright"_s;
}

void TesteInstalacao::arquivosNosLugares()
{
    QFETCH(QString, caminho);
    QVERIFY2(QFileInfo(m_prefixo.filePath(caminho)).isFile(), qPrintable(caminho));
}

void TesteInstalacao::entradaDesktopValida()
{
    const QString entrada = m_prefixo.filePath(u"share/applications/quiltora.desktop"_s);
    QFile arquivo(entrada);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QVERIFY(arquivo.readAll().contains("\nExec=" + m_prefixo.filePath(u"bin/quiltora"_s).toUtf8() + " %f\n"));
    const QString validador = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (validador.isEmpty())
        QSKIP("desktop-file-validate não está instalado");
    QProcess validar;
    validar.start(validador, {entrada});
    QVERIFY(validar.waitForFinished());
    QVERIFY2(validar.exitCode() == 0 && validar.readAll().isEmpty(), validar.readAllStandardError().constData());
}

void TesteInstalacao::pacoteMimeComOsGlobs()
{
    QFile arquivo(m_prefixo.filePath(u"share/mime/packages/quiltora.xml"_s));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QDomDocument documento;
    QVERIFY(documento.setContent(&arquivo));
    QStringList globs;
    const QDomNodeList nos = documento.elementsByTagName(u"glob"_s);
    for (int i = 0; i < nos.size(); ++i)
        globs << nos.at(i).toElement().attribute(u"pattern"_s);
    QCOMPARE(globs, (QStringList{u"*.BBL"_s, u"*.bbl"_s}));
}

// The installed Bibles are the very files the build made beside the program.
void TesteInstalacao::bibliasIguaisAsDaCompilacao_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("Bíblia padrão") << u"BIBLIA.BBL"_s;
    QTest::newRow("Almeida 1911") << u"ALMEIDA1911.BBL"_s;
}

void TesteInstalacao::bibliasIguaisAsDaCompilacao()
{
    QFETCH(QString, arquivo);
    const QByteArray instalada = biblia_teste::Hash(m_prefixo.filePath(u"share/quiltora/"_s + arquivo));
    QVERIFY(!instalada.isEmpty());
    QCOMPARE(instalada, biblia_teste::Hash(QFileInfo(QStringLiteral(QUILTORA_PROGRAMA)).absolutePath() + u'/' + arquivo));
}

void TesteInstalacao::programaAchaABibliaPadrao()
{
    // Whatever Bible the build folder had, the installed program must find one placed under its
    // prefix when nothing is remembered and none lies beside it.
    const QString padrao = m_prefixo.filePath(u"share/quiltora/BIBLIA.BBL"_s);
    QDir().mkpath(QFileInfo(padrao).path());
    QFile::remove(padrao);
    biblia_teste::CriarBiblia(padrao, biblia_teste::QuatroVersiculos());
    const QByteArray hash = biblia_teste::Hash(padrao);
    QTemporaryDir configuracao;
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, configuracao.path());
    programa.setProcessEnvironment(ambiente);
    programa.start(m_prefixo.filePath(u"bin/quiltora"_s), {u"--imprimir"_s, u"Jo 3:16"_s, u"--referencia"_s, u"0"_s});
    QVERIFY(programa.waitForFinished(60000));
    QCOMPARE(programa.exitCode(), 0);
    QCOMPARE(programa.readAllStandardOutput(), QByteArray("João 3: 16\n"));
    QCOMPARE(biblia_teste::Hash(padrao), hash);
}

QTEST_GUILESS_MAIN(TesteInstalacao)
#include "tst_instalacao.moc"
