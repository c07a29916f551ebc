// The Debian package: `cpack -G DEB` makes quiltora_<versão>_<arquitetura>.deb whose Depends name
// the package of every library the program needs, which carries the program, both Bibles, the
// desktop entry, MIME type, icons, manual page, copyright, changelog and a valid AppStream metainfo
// (with a screenshot kept in the repository), no cache of the desktop's own and no maintainer
// script, and in which lintian finds no error and no warning. Installed with `dpkg --root` into an
// empty root, the program runs from there (the host's libraries standing in for the Depends) and
// prints from its Bíblia Livre.
// A whole clean Debian system is scripts/verificar_pacote_debian.sh's job (it needs root and the
// network).
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Resultado {
    int Status = -1;
    QByteArray Saida;
    QByteArray Erros;
};

Resultado Rodar(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &ambiente = {})
{
    QProcess processo;
    if (!ambiente.isEmpty())
        processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(300000) || processo.exitStatus() != QProcess::NormalExit)
        return {-1, {}, programa.toUtf8() + " não terminou"};
    return {processo.exitCode(), processo.readAllStandardOutput(), processo.readAllStandardError()};
}

// The package that holds a library the loader found, as dpkg knows it («libqt6core6:amd64:
// /usr/lib/x86_64-linux-gnu/...»). With /lib a link to /usr/lib, dpkg knows each file under one of
// the two names only: both are asked.
QString PacoteDaBiblioteca(const QString &caminho)
{
    const QString outro = caminho.startsWith(u"/usr/"_s) ? caminho.mid(4) : u"/usr"_s + caminho;
    for (const QString &nome : {caminho, outro}) {
        const Resultado busca = Rodar(u"dpkg-query"_s, {u"--search"_s, nome});
        if (busca.Status == 0)
            return QString::fromUtf8(busca.Saida).section(u':', 0, 0).trimmed();
    }
    return {};
}

// The lines of a checker's report that start with one of the given marks («E: », «W: »), less those
// that name one of the tags to ignore.
QStringList Problemas(const QByteArray &relatorio, const QStringList &marcas, const QStringList &ignorar = {})
{
    QStringList problemas;
    for (const QString &linha : QString::fromUtf8(relatorio).split(u'\n')) {
        const bool marcada =
            std::any_of(marcas.begin(), marcas.end(), [&](const QString &marca) { return linha.startsWith(marca); });
        const bool ignorada = std::any_of(ignorar.begin(), ignorar.end(), [&](const QString &etiqueta) {
            return linha.contains(u' ' + etiqueta + u' ') || linha.endsWith(u' ' + etiqueta);
        });
        if (marcada && !ignorada)
            problemas << linha;
    }
    return problemas;
}

QByteArray LerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

class TestePacote : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void campos();
    void dependeDasBibliotecasDoPrograma();
    void conteudo_data();
    void conteudo();
    void nadaForaDeUsrNemCaches();
    void semScriptsDoMantenedor();
    void lintianSemErrosNemAvisos();
    void compactadoComoODebianPede_data();
    void compactadoComoODebianPede();
    void changelogDaVersao();
    void metainfoValida();
    void capturaDeTelaNoRepositorio();
    void entradaDesktopValida();
    void instaladoImprime_data();
    void instaladoImprime();

private:
    QTemporaryDir m_pasta;
    QString m_pacote;
    QString m_raiz;
    QStringList m_arquivos;
};

void TestePacote::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    const Resultado cpack = Rodar(QStringLiteral(QUILTORA_CPACK),
                                  {u"-G"_s, u"DEB"_s, u"--config"_s, QStringLiteral(QUILTORA_BUILD) + u"/CPackConfig.cmake"_s,
                                   u"-B"_s, m_pasta.path()});
    QVERIFY2(cpack.Status == 0, (cpack.Saida + cpack.Erros).constData());
    const Resultado arquitetura = Rodar(u"dpkg"_s, {u"--print-architecture"_s});
    QCOMPARE(arquitetura.Status, 0);
    m_pacote = m_pasta.filePath(u"quiltora_%1_%2.deb"_s.arg(QStringLiteral(QUILTORA_VERSAO),
                                                            QString::fromUtf8(arquitetura.Saida.trimmed())));
    QVERIFY2(QFileInfo(m_pacote).isFile(), qPrintable(QDir(m_pasta.path()).entryList().join(u' ')));

    const Resultado lista = Rodar(u"dpkg-deb"_s, {u"--fsys-tarfile"_s, m_pacote});
    QCOMPARE(lista.Status, 0);
    QProcess tar;
    tar.start(u"tar"_s, {u"-t"_s});
    tar.write(lista.Saida);
    tar.closeWriteChannel();
    QVERIFY(tar.waitForFinished());
    for (const QByteArray &linha : tar.readAllStandardOutput().split('\n'))
        if (!linha.isEmpty() && !linha.endsWith('/'))
            m_arquivos << QString::fromUtf8(linha);

    // An empty root with a dpkg database of its own.
    m_raiz = m_pasta.filePath(u"raiz"_s);
    for (const QString &pasta : {u"var/lib/dpkg/info"_s, u"var/lib/dpkg/updates"_s, u"var/log"_s})
        QVERIFY(QDir().mkpath(m_raiz + u'/' + pasta));
    QFile status(m_raiz + u"/var/lib/dpkg/status"_s);
    QVERIFY(status.open(QIODevice::WriteOnly));
    status.close();
    const Resultado instalar = Rodar(u"dpkg"_s, {u"--root="_s + m_raiz, u"--force-not-root"_s, u"--force-depends"_s,
                                                 u"--force-script-chrootless"_s, u"--install"_s, m_pacote});
    QVERIFY2(instalar.Status == 0, (instalar.Saida + instalar.Erros).constData());
}

void TestePacote::campos()
{
    const Resultado campos = Rodar(u"dpkg-deb"_s, {u"--field"_s, m_pacote, u"Package"_s, u"Version"_s, u"Section"_s});
    QCOMPARE(campos.Status, 0);
    QCOMPARE(QString::fromUtf8(campos.Saida),
             u"Package: quiltora\nVersion: %1\nSection: text\n"_s.arg(QStringLiteral(QUILTORA_VERSAO)));
}

// Every shared library the installed program and its parts load directly is either in the
// package itself or comes from a package the Depends line names: dpkg-shlibdeps was run, and over
// the right files.
void TestePacote::dependeDasBibliotecasDoPrograma()
{
    const Resultado depende = Rodar(u"dpkg-deb"_s, {u"--field"_s, m_pacote, u"Depends"_s});
    QCOMPARE(depende.Status, 0);
    QStringList pacotes;
    for (const QString &alternativas : QString::fromUtf8(depende.Saida).split(u','))
        for (const QString &item : alternativas.split(u'|'))
            pacotes << item.trimmed().section(u' ', 0, 0);
    QVERIFY2(pacotes.contains(u"libc6"_s), depende.Saida.constData());

    QStringList binarios{u"./usr/bin/quiltora"_s};
    QStringList proprias;
    for (const QString &arquivo : std::as_const(m_arquivos))
        if (arquivo.contains(u".so"_s)) {
            binarios << arquivo;
            proprias << arquivo.section(u'/', -1);
        }
    const QRegularExpression necessaria(u"^\\s*NEEDED\\s+(\\S+)$"_s, QRegularExpression::MultilineOption);
    // Where the loader finds each one: «libQt6Core.so.6 => /lib/x86_64-linux-gnu/libQt6Core.so.6 (0x...)»,
    // or the loader itself, «/lib64/ld-linux-x86-64.so.2 (0x...)».
    const QRegularExpression achada(u"^\\s*(\\S+) => (\\S+) "_s, QRegularExpression::MultilineOption);
    const QRegularExpression carregador(u"^\\s*(/\\S+) \\("_s, QRegularExpression::MultilineOption);
    int vistas = 0;
    for (const QString &binario : std::as_const(binarios)) {
        const QString caminho = m_raiz + binario.mid(1);
        const Resultado cabecalho = Rodar(u"objdump"_s, {u"-p"_s, caminho});
        QVERIFY2(cabecalho.Status == 0, qPrintable(binario));
        const Resultado ldd = Rodar(u"ldd"_s, {caminho});
        QVERIFY2(ldd.Status == 0, qPrintable(binario));
        QHash<QString, QString> caminhos;
        for (const QRegularExpressionMatch &achado : achada.globalMatch(QString::fromUtf8(ldd.Saida)))
            caminhos.insert(achado.captured(1), achado.captured(2));
        for (const QRegularExpressionMatch &achado : carregador.globalMatch(QString::fromUtf8(ldd.Saida)))
            caminhos.insert(achado.captured(1).section(u'/', -1), QFileInfo(achado.captured(1)).canonicalFilePath());
        for (const QRegularExpressionMatch &achado : necessaria.globalMatch(QString::fromUtf8(cabecalho.Saida))) {
            const QString biblioteca = achado.captured(1);
            ++vistas;
            if (proprias.contains(biblioteca))
                continue;
            QVERIFY2(caminhos.contains(biblioteca), qPrintable(u"%1: %2 não encontrada"_s.arg(binario, biblioteca)));
            const QString pacote = PacoteDaBiblioteca(caminhos.value(biblioteca));
            QVERIFY2(!pacote.isEmpty(), qPrintable(biblioteca));
            QVERIFY2(pacotes.contains(pacote), qPrintable(u"%1 (de %2, usada por %3) falta em Depends: %4"_s.arg(
                                                   biblioteca, pacote, binario, QString::fromUtf8(depende.Saida))));
        }
    }
    QVERIFY(vistas > 0);
}

void TestePacote::conteudo_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("programa") << u"./usr/bin/quiltora"_s;
    QTest::newRow("parte da linha de comando") << u"./usr/" QUILTORA_PASTA_BIBLIOTECAS "/libquiltora_linha_comando.so"_s;
    QTest::newRow("parte das janelas") << u"./usr/" QUILTORA_PASTA_BIBLIOTECAS "/libquiltora_janelas.so"_s;
    QTest::newRow("Bíblia padrão") << u"./usr/share/quiltora/BIBLIA.BBL"_s;
    QTest::newRow("Almeida 1911") << u"./usr/share/quiltora/ALMEIDA1911.BBL"_s;
    QTest::newRow("entrada de menu") << u"./usr/share/applications/quiltora.desktop"_s;
    QTest::newRow("tipo de arquivo") << u"./usr/share/mime/packages/quiltora.xml"_s;
    QTest::newRow("ícone") << u"./usr/share/icons/hicolor/scalable/apps/quiltora.svg"_s;
    QTest::newRow("ícone pequeno") << u"./usr/share/icons/hicolor/48x48/apps/quiltora.png"_s;
    QTest::newRow("página de manual") << u"./usr/share/man/man1/quiltora.1.gz"_s;
    QTest::newRow("metainfo") << u"./usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    QTest::newRow("copyright") << u"./usr/share/doc/quiltora/copyright"_s;
    QTest::newRow("leia-me das Bíblias") << u"./usr/share/doc/quiltora/README.md"_s;
    QTest::newRow("changelog") << u"./usr/share/doc/quiltora/changelog.gz"_s;
}

void TestePacote::conteudo()
{
    QFETCH(QString, caminho);
    QVERIFY2(m_arquivos.contains(caminho), qPrintable(m_arquivos.join(u'\n')));
    QVERIFY(QFileInfo(m_raiz + caminho.mid(1)).isFile());
}

// A package owns only its own files: the desktop's caches (mime.cache, mimeinfo.cache,
// icon-theme.cache) belong to the system, whose triggers rebuild them.
void TestePacote::nadaForaDeUsrNemCaches()
{
    for (const QString &arquivo : std::as_const(m_arquivos)) {
        QVERIFY2(arquivo.startsWith(u"./usr/"_s), qPrintable(arquivo));
        QVERIFY2(!arquivo.endsWith(u".cache"_s), qPrintable(arquivo));
        // update-mime-database writes its output next to packages/: only our package may be there.
        QVERIFY2(!arquivo.contains(u"/share/mime/"_s) || arquivo.contains(u"/share/mime/packages/"_s), qPrintable(arquivo));
    }
}

// The program's libraries are private (lib/quiltora, found through RUNPATH): nothing for ldconfig
// to do, and the desktop's caches have triggers of their own. The control archive holds the
// control file and the checksums only.
void TestePacote::semScriptsDoMantenedor()
{
    const Resultado controle = Rodar(u"dpkg-deb"_s, {u"--ctrl-tarfile"_s, m_pacote});
    QCOMPARE(controle.Status, 0);
    QProcess tar;
    tar.start(u"tar"_s, {u"-t"_s});
    tar.write(controle.Saida);
    tar.closeWriteChannel();
    QVERIFY(tar.waitForFinished());
    QStringList arquivos;
    for (const QByteArray &linha : tar.readAllStandardOutput().split('\n'))
        if (!linha.isEmpty() && !linha.endsWith('/'))
            arquivos << QString::fromUtf8(linha);
    arquivos.sort();
    QCOMPARE(arquivos, (QStringList{u"./control"_s, u"./md5sums"_s}));
}

// Debian's own checker: informational and pedantic notes may stay, errors and warnings may not.
void TestePacote::lintianSemErrosNemAvisos()
{
    const QString lintian = QStandardPaths::findExecutable(u"lintian"_s);
    QVERIFY2(!lintian.isEmpty(), "lintian não está instalado (scripts/preparar.sh o instala)");
    const Resultado verificar = Rodar(lintian, {u"--no-cfg"_s, m_pacote});
    QVERIFY2(verificar.Status >= 0, verificar.Erros.constData());
    const QStringList problemas = Problemas(verificar.Saida + '\n' + verificar.Erros, {u"E: "_s, u"W: "_s});
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
}

// Manual pages and changelogs go compressed with `gzip -9n`: the gzip header names no file and
// carries no time stamp, and says the best compression was used.
void TestePacote::compactadoComoODebianPede_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("página de manual") << u"/usr/share/man/man1/quiltora.1.gz"_s;
    QTest::newRow("changelog") << u"/usr/share/doc/quiltora/changelog.gz"_s;
}

void TestePacote::compactadoComoODebianPede()
{
    QFETCH(QString, caminho);
    const QByteArray dados = LerArquivo(m_raiz + caminho);
    QVERIFY2(dados.size() > 18, qPrintable(caminho));
    QCOMPARE(dados.left(3), QByteArray("\x1f\x8b\x08"));      // gzip, deflate
    QCOMPARE(int(dados.at(3)), 0);                            // no name, no comment, no extra field
    QCOMPARE(dados.mid(4, 4), QByteArray(4, '\0'));           // no time stamp
    QCOMPARE(int(dados.at(8)), 2);                            // -9
    const Resultado descompactar = Rodar(u"gzip"_s, {u"--test"_s, m_raiz + caminho});
    QVERIFY2(descompactar.Status == 0, descompactar.Erros.constData());
}

// A native package's changelog, in Debian's format: one entry for the project's version, dated by
// the release the AppStream metainfo names.
void TestePacote::changelogDaVersao()
{
    const Resultado descompactar = Rodar(u"gzip"_s, {u"--decompress"_s, u"--stdout"_s,
                                                      m_raiz + u"/usr/share/doc/quiltora/changelog.gz"_s});
    QCOMPARE(descompactar.Status, 0);
    const QString changelog = m_pasta.filePath(u"changelog"_s);
    QFile arquivo(changelog);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(descompactar.Saida);
    arquivo.close();

    const Resultado campos = Rodar(u"dpkg-parsechangelog"_s, {u"--file"_s, changelog, u"--count"_s, u"1"_s});
    QVERIFY2(campos.Status == 0, campos.Erros.constData());
    const QString texto = QString::fromUtf8(campos.Saida);
    QVERIFY2(texto.contains(u"\nSource: quiltora\n"_s) || texto.startsWith(u"Source: quiltora\n"_s), qPrintable(texto));
    QVERIFY2(texto.contains(u"\nVersion: " QUILTORA_VERSAO "\n"_s), qPrintable(texto));
    const QRegularExpressionMatch instante = QRegularExpression(u"\nTimestamp: (\\d+)\n"_s).match(texto);
    QVERIFY2(instante.hasMatch(), qPrintable(texto));
    const QString data = QDateTime::fromSecsSinceEpoch(instante.captured(1).toLongLong(), Qt::UTC)
                             .date().toString(Qt::ISODate);

    const QByteArray metainfo = LerArquivo(
        m_raiz + u"/usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID)));
    QVERIFY2(metainfo.contains("<release version=\"" QUILTORA_VERSAO "\" date=\"" + data.toUtf8() + "\""),
             qPrintable(data));
}

void TestePacote::metainfoValida()
{
    const QString validador = QStandardPaths::findExecutable(u"appstreamcli"_s);
    QVERIFY2(!validador.isEmpty(), "appstreamcli não está instalado (scripts/preparar.sh o instala)");
    const QString metainfo =
        m_raiz + u"/usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    const Resultado validar = Rodar(validador, {u"validate"_s, u"--no-net"_s, u"--pedantic"_s, metainfo});
    // The addresses are not reached from here (--no-net), nor anywhere while the project has none
    // but the reserved .example one: those are the only notes let through.
    const QStringList problemas = Problemas(validar.Saida + '\n' + validar.Erros, {u"E: "_s, u"W: "_s},
                                            {u"url-not-reachable"_s, u"screenshot-image-not-found"_s});
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
    QVERIFY2(validar.Status == 0, (validar.Saida + validar.Erros).constData());
    const QByteArray texto = LerArquivo(metainfo);
    QVERIFY(texto.contains("<id>" QUILTORA_APPSTREAM_ID "</id>"));
    QVERIFY(texto.contains("<release version=\"" QUILTORA_VERSAO "\""));
    QVERIFY(texto.contains("<launchable type=\"desktop-id\">quiltora.desktop</launchable>"));
    QVERIFY(texto.contains("<content_rating type=\"oars-1.1\"/>"));
}

// The metainfo's screenshot is the PNG kept in the repository under the same path, with the width
// and height the file has.
void TestePacote::capturaDeTelaNoRepositorio()
{
    const QString metainfo = QString::fromUtf8(LerArquivo(
        m_raiz + u"/usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID))));
    const QRegularExpressionMatch imagem =
        QRegularExpression(u"<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\">([^<]+)</image>"_s).match(metainfo);
    QVERIFY2(imagem.hasMatch(), qPrintable(metainfo));
    const QUrl endereco(imagem.captured(3));
    QCOMPARE(endereco.scheme(), u"https"_s);
    const QString caminho = QStringLiteral(QUILTORA_FONTES) + endereco.path();
    const QByteArray png = LerArquivo(caminho);
    QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n") && png.mid(12, 4) == "IHDR", qPrintable(caminho));
    const auto numero = [&](int onde) {
        return (quint32(quint8(png.at(onde))) << 24) | (quint32(quint8(png.at(onde + 1))) << 16) |
               (quint32(quint8(png.at(onde + 2))) << 8) | quint32(quint8(png.at(onde + 3)));
    };
    QCOMPARE(numero(16), imagem.captured(1).toUInt());
    QCOMPARE(numero(20), imagem.captured(2).toUInt());
    QVERIFY2(png.size() < 512 * 1024, qPrintable(u"%1: %2 bytes"_s.arg(caminho).arg(png.size())));
}

void TestePacote::entradaDesktopValida()
{
    const QString entrada = m_raiz + u"/usr/share/applications/quiltora.desktop"_s;
    QFile arquivo(entrada);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QVERIFY(arquivo.readAll().contains("\nExec=/usr/bin/quiltora %f\n"));
    const QString validador = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    QVERIFY2(!validador.isEmpty(), "desktop-file-validate não está instalado (scripts/preparar.sh o instala)");
    const Resultado validar = Rodar(validador, {entrada});
    QVERIFY2(validar.Status == 0 && validar.Saida.isEmpty(), validar.Saida.constData());
}

void TestePacote::instaladoImprime_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("fonte");
    QTest::newRow("Bíblia padrão") << QStringList{} << u"biblia-livre.tsv.xz"_s;
    QTest::newRow("Almeida 1911") << QStringList{u"--biblia"_s, u"ALMEIDA1911.BBL"_s} << u"biblia-alm1911.tsv.xz"_s;
}

// `quiltora --imprimir 'Jo 3:16'` from the installed root prints the TSV's own text of the verse.
void TestePacote::instaladoImprime()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, fonte);
    if (!argumentos.isEmpty())
        argumentos.last() = m_raiz + u"/usr/share/quiltora/"_s + argumentos.last();

    const Resultado xz = Rodar(QStringLiteral(QUILTORA_XZ),
                               {u"--decompress"_s, u"--stdout"_s, QStringLiteral(QUILTORA_FONTES) + u"/data/"_s + fonte});
    QCOMPARE(xz.Status, 0);
    QByteArray esperado;
    for (const QByteArray &linha : xz.Saida.split('\n'))
        if (linha.startsWith("43\t3\t16\t"))
            esperado = linha.mid(8);
    QVERIFY(!esperado.isEmpty());

    QTemporaryDir configuracao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, configuracao.path());
    const Resultado imprimir = Rodar(m_raiz + u"/usr/bin/quiltora"_s,
                                     QStringList{u"--imprimir"_s, u"Jo 3:16"_s, u"--referencia"_s, u"5"_s} + argumentos,
                                     ambiente);
    QVERIFY2(imprimir.Status == 0, imprimir.Erros.constData());
    QVERIFY2(imprimir.Saida.contains(esperado), imprimir.Saida.constData());
}

QTEST_GUILESS_MAIN(TestePacote)
#include "tst_pacote.moc"
