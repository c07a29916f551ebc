// The .BBL association the freedesktop way, written into a private data folder: the desktop
// entry passes desktop-file-validate, the MIME package is well-formed and has both globs, the
// desktop's own tools accept them, an unchanged association is not written again, and a folder
// that cannot take it is no error.
#include "janelas/associacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Returns an empty string when the file cannot be opened, so the contains() checks that use it
// fail instead of stopping the test at the open.
QString Ler(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// The path has a blank in it, so the desktop entry has to quote it; the Exec check in
// entradaPassaNoValidador expects those quotes.
const QString PROGRAMA = u"/opt/Quiltora 3/bin/quiltora"_s;

} // namespace

class TesteAssociacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void citarArgumentoExec_data();
    void citarArgumentoExec();
    void entradaPassaNoValidador();
    void pacoteMime();
    void ferramentasDoDesktopAceitam();
    void naoReescreveOQueNaoMudou();
    void pastaImpossivel();
};

// The second column is the argument as it must appear in the desktop file. A blank, dollar, double
// quote or backslash wraps it in double quotes and escapes the character, with each backslash
// doubled once more for the file's string escaping. A per cent sign becomes %%, and plain or
// accented paths stay bare. Traced through the literals: "/opt/a$b/quiltora" is expected as
// "/opt/a\\$b/quiltora" in quotes, and a single backslash comes out as four.
void TesteAssociacao::citarArgumentoExec_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<QString>("noArquivo");
    QTest::newRow("caminho simples") << u"/usr/bin/quiltora"_s << u"/usr/bin/quiltora"_s;
    QTest::newRow("com espaço") << u"/opt/meu programa/quiltora"_s << u"\"/opt/meu programa/quiltora\""_s;
    QTest::newRow("com cifrão") << u"/opt/a$b/quiltora"_s << u"\"/opt/a\\\\$b/quiltora\""_s;
    QTest::newRow("com aspas") << u"/opt/a\"b/quiltora"_s << u"\"/opt/a\\\\\"b/quiltora\""_s;
    QTest::newRow("com barra invertida") << u"/opt/a\\b/quiltora"_s << u"\"/opt/a\\\\\\\\b/quiltora\""_s;
    QTest::newRow("com por cento") << u"/opt/100%/quiltora"_s << u"/opt/100%%/quiltora"_s;
    QTest::newRow("com acento") << u"/opt/Bíblia/quiltora"_s << u"/opt/Bíblia/quiltora"_s;
}

void TesteAssociacao::citarArgumentoExec()
{
    QFETCH(QString, argumento);
    QFETCH(QString, noArquivo);
    QCOMPARE(CitarArgumentoExec(argumento), noArquivo);
}

void TesteAssociacao::entradaPassaNoValidador()
{
    QTemporaryDir dados;
    // The second argument is the data folder; the checks below find the entry under applications/,
    // the icons under icons/hicolor/ and the MIME package under mime/packages/ of that folder.
    RegistrarExtensão(PROGRAMA, dados.path());
    const QString entrada = dados.filePath(u"applications/quiltora.desktop"_s);
    const QString texto = Ler(entrada);
    QVERIFY(texto.contains(u"\nExec=\"/opt/Quiltora 3/bin/quiltora\" %f\n"_s));
    QVERIFY(texto.contains(u"\nMimeType=application/x-quiltora-biblia;\n"_s));
    QVERIFY(texto.contains(u"\nName=Quiltora\n"_s));
    QVERIFY(texto.contains(u"\nIcon=quiltora\n"_s));
    QVERIFY(QFileInfo::exists(dados.filePath(u"icons/hicolor/scalable/apps/quiltora.svg"_s)));
    QVERIFY(QFileInfo(dados.filePath(u"icons/hicolor/48x48/apps/quiltora.png"_s)).size() > 0);

    // The file checks above have already run when the validator turns out to be missing; only the
    // validation itself is skipped.
    const QString validador = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (validador.isEmpty())
        QSKIP("desktop-file-validate não está instalado (pacote desktop-file-utils)");
    QProcess processo;
    processo.start(validador, {entrada});
    QVERIFY(processo.waitForFinished(30000));
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
    // Warnings count as failures: the test passes only with exit code zero and no output at all on
    // either stream.
    QVERIFY2(processo.exitCode() == 0 && saida.trimmed().isEmpty(), qPrintable(saida));
}

void TesteAssociacao::pacoteMime()
{
    QTemporaryDir dados;
    RegistrarExtensão(PROGRAMA, dados.path());
    QFile pacote(dados.filePath(u"mime/packages/quiltora.xml"_s));
    QVERIFY(pacote.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&pacote);
    QStringList globs;
    QString tipo;
    QString comentario;
    // Only start elements are inspected; readElementText consumes the comment's content, so the
    // loop resumes after its end tag.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"mime-info")
            QCOMPARE(xml.namespaceUri(), u"http://www.freedesktop.org/standards/shared-mime-info");
        else if (xml.name() == u"mime-type")
            tipo = xml.attributes().value(u"type"_s).toString();
        else if (xml.name() == u"comment")
            comentario = xml.readElementText();
        else if (xml.name() == u"glob")
            globs << xml.attributes().value(u"pattern"_s).toString();
    }
    // atEnd() also becomes true on a parse error, so the error is checked after the loop.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(tipo, u"application/x-quiltora-biblia"_s);
    QCOMPARE(comentario, u"Banco de Dados da Bíblia"_s);
    // The order matters: the upper-case glob is expected first.
    QCOMPARE(globs, (QStringList{u"*.BBL"_s, u"*.bbl"_s}));
}

// The program hands the new files to the desktop's tools itself; their caches then name the type.
void TesteAssociacao::ferramentasDoDesktopAceitam()
{
    if (QStandardPaths::findExecutable(u"update-mime-database"_s).isEmpty()
        || QStandardPaths::findExecutable(u"update-desktop-database"_s).isEmpty())
        QSKIP("update-mime-database ou update-desktop-database não está instalado");
    QTemporaryDir dados;
    RegistrarExtensão(PROGRAMA, dados.path());
    // Polled for up to 30 seconds, so the caches need not exist yet when RegistrarExtensão
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(Ler(dados.filePath(u"mime/globs2"_s)).contains(u"application/x-quiltora-biblia:*.BBL"_s), 30000);
    QVERIFY(Ler(dados.filePath(u"mime/globs2"_s)).contains(u"application/x-quiltora-biblia:*.bbl"_s));
    QTRY_VERIFY_WITH_TIMEOUT(Ler(dados.filePath(u"applications/mimeinfo.cache"_s))
                                 .contains(u"application/x-quiltora-biblia=quiltora.desktop;"_s), 30000);
}

void TesteAssociacao::naoReescreveOQueNaoMudou()
{
    QTemporaryDir dados;
    RegistrarExtensão(PROGRAMA, dados.path());
    const QString entrada = dados.filePath(u"applications/quiltora.desktop"_s);
    QFile arquivo(entrada);
    QVERIFY(arquivo.open(QIODevice::ReadWrite));
    // The entry is backdated by a day; if the second registration rewrote it, its modification
    // time would jump to now and the comparison would fail.
    const QDateTime antiga = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(arquivo.setFileTime(antiga, QFileDevice::FileModificationTime));
    arquivo.close();
    RegistrarExtensão(PROGRAMA, dados.path());
    QCOMPARE(QFileInfo(entrada).lastModified(), antiga);
    // A path with nothing to escape is written without quotes.
    RegistrarExtensão(u"/usr/bin/quiltora"_s, dados.path());   // moved: written again
    QVERIFY(Ler(entrada).contains(u"\nExec=/usr/bin/quiltora %f\n"_s));
}

void TesteAssociacao::pastaImpossivel()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"um-arquivo"_s);
    QFile ocupado(arquivo);
    QVERIFY(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    // Passing an empty folder as well; both calls must simply return, and the last check confirms
    // nothing was created beneath the file's path.
    RegistrarExtensão(PROGRAMA, arquivo);   // a file where the folder should be: nothing happens
    RegistrarExtensão(PROGRAMA, QString());
    QVERIFY(!QFileInfo::exists(arquivo + u"/applications"_s));
}

QTEST_MAIN(TesteAssociacao)
#include "tst_associacao.moc"
