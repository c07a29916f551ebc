// `cmake --install` into a temporary prefix: the files land in their places (the two Bibles as
// the build made them), the desktop entry and MIME package are valid, and the installed program
// finds its default Bible and its parts there (and says so when a part is missing).
#include "apoio/biblia_teste.h"
#include "carga_programa.h"

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>


using namespace Qt::StringLiterals;

namespace {

struct Execucao {
    QProcess::ExitStatus saida = QProcess::CrashExit;
    int status = -1;
    QString erros;
    QStringList bibliotecas;   // every library the loader initialised, with its folder
};

} // namespace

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
    void programaAchaAsPartes();
    void parteQueFalta_data();
    void parteQueFalta();

private:
    Execucao Rodar(const QStringList &argumentos, const QStringList &ambienteExtra = {});
    QString Bibliotecas() const { return m_prefixo.filePath(QStringLiteral(QUILTORA_PASTA_BIBLIOTECAS)); }

    QTemporaryDir m_prefixo;
    QTemporaryDir m_trabalho;
};

void TesteInstalacao::initTestCase()
{
    QVERIFY(m_prefixo.isValid());
    QVERIFY(m_trabalho.isValid());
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
    QTest::newRow("página de manual") << u"share/man/man1/quiltora.1.gz"_s;
    QTest::newRow("Bíblia padrão") << u"share/quiltora/BIBLIA.BBL"_s;
    QTest::newRow("Almeida 1911") << u"share/quiltora/ALMEIDA1911.BBL"_s;
    QTest::newRow("metainfo") << u"share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    QTest::newRow("copyright") << u"share/doc/quiltora/copyright"_s;
    for (const char *parte : {"nucleo", "referencia", "banco", "pesquisa", "importacao", "linha_comando", "janelas",
                              "leitor_sword"})
        QTest::addRow("biblioteca %s", parte) << QStringLiteral(QUILTORA_PASTA_BIBLIOTECAS "/libquiltora_%1.so").arg(QLatin1StringView(parte));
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
    // The fixture names itself by its file name.
    QCOMPARE(programa.readAllStandardOutput(), QByteArray("João 3: 16\n\nTradução: BIBLIA.BBL\n"));
    QCOMPARE(biblia_teste::Hash(padrao), hash);
}

Execucao TesteInstalacao::Rodar(const QStringList &argumentos, const QStringList &ambienteExtra)
{
    const CargaPrograma carga = RodarComCarregador(m_prefixo.filePath(u"bin/quiltora"_s), argumentos,
                                                   m_trabalho.filePath(u"config"_s), u"libs"_s, ambienteExtra);
    Execucao execucao{carga.saida, carga.status, carga.erros, {}};
    static const QRegularExpression arquivo(u"calling init: (\\S+)"_s);
    for (auto achado = arquivo.globalMatch(carga.registroDoCarregador); achado.hasNext();)
        execucao.bibliotecas << achado.next().captured(1);
    return execucao;
}

// The parts come from the prefix, not from the build tree: the windows (which Qt stops as they
// start, for want of a display platform) and the SWORD reader (which finds no such module).
void TesteInstalacao::programaAchaAsPartes()
{
    const QString pasta = QFileInfo(Bibliotecas()).canonicalFilePath() + u'/';
    const auto nossas = [](const Execucao &execucao) {
        QStringList bibliotecas;
        for (const QString &biblioteca : execucao.bibliotecas)
            if (QFileInfo(biblioteca).fileName().startsWith(u"libquiltora_"_s))
                bibliotecas << QFileInfo(biblioteca).canonicalFilePath();
        return bibliotecas;
    };

    const Execucao janelas = Rodar({}, {u"QT_QPA_PLATFORM=nenhuma"_s});
    QVERIFY2(janelas.erros.contains(u"nenhuma"_s) && !janelas.erros.contains(u"parte"_s), qPrintable(janelas.erros));
    QVERIFY(nossas(janelas).contains(pasta + u"libquiltora_janelas.so"_s));

    const Execucao sword = Rodar({u"--importar"_s, u"sword:NenhumModulo"_s, m_trabalho.filePath(u"S.BBL"_s)},
                                 {u"SWORD_PATH="_s + m_trabalho.path()});
    QCOMPARE(sword.saida, QProcess::NormalExit);
    QVERIFY2(sword.status == 2, qPrintable(sword.erros));
    QVERIFY(nossas(sword).contains(pasta + u"libquiltora_leitor_sword.so"_s));

    // nucleo, referencia, banco, pesquisa and janelas; or those but janelas, with linha_comando,
    // importacao and leitor_sword: all of them from the prefix.
    QCOMPARE(nossas(janelas).size(), 5);
    QCOMPARE(nossas(sword).size(), 7);
    for (const Execucao *execucao : {&janelas, &sword})
        for (const QString &biblioteca : nossas(*execucao))
            QVERIFY2(biblioteca.startsWith(pasta), qPrintable(biblioteca));
}

void TesteInstalacao::parteQueFalta_data()
{
    QTest::addColumn<QString>("parte");
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("janelas") << u"janelas"_s << QStringList{};
    QTest::newRow("janelas, com um arquivo") << u"janelas"_s << QStringList{u"BIBLIA.BBL"_s};
    QTest::newRow("leitor SWORD") << u"leitor_sword"_s << QStringList{u"--importar"_s, u"sword:PorBLivre"_s, u"S.BBL"_s};
}

void TesteInstalacao::parteQueFalta()
{
    QFETCH(QString, parte);
    QFETCH(QStringList, argumentos);
    const QString arquivo = Bibliotecas() + u"/libquiltora_"_s + parte + u".so"_s;
    const QString guardado = m_trabalho.filePath(u"guardado.so"_s);
    QVERIFY(QFile::rename(arquivo, guardado));
    const auto devolver = qScopeGuard([&] { QFile::rename(guardado, arquivo); });
    for (QString &argumento : argumentos)
        if (argumento.endsWith(u".BBL"_s))
            argumento = m_trabalho.filePath(argumento);

    const Execucao execucao = Rodar(argumentos);
    QCOMPARE(execucao.saida, QProcess::NormalExit);
    QCOMPARE(execucao.status, 69);
    QCOMPARE(execucao.erros, u"quiltora: falta a parte «%1» do programa: %2/libquiltora_%1.so não existe. "
                             "Instale o programa de novo.\n"_s.arg(parte, QFileInfo(Bibliotecas()).canonicalFilePath()));
    QVERIFY(!QFile::exists(m_trabalho.filePath(u"S.BBL"_s)));
}

QTEST_GUILESS_MAIN(TesteInstalacao)
#include "tst_instalacao.moc"
