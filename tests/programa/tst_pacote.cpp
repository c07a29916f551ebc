// The Debian package: `cpack -G DEB` makes quiltora_<versão>_<arquitetura>.deb whose Depends name
// the package of every library the program needs, which carries the program, both Bibles, the
// desktop entry, MIME type, icons, manual page, copyright and a valid AppStream metainfo, and no
// cache of the desktop's own. Installed with `dpkg --root` into an empty root, the program runs
// from there (the host's libraries standing in for the Depends) and prints from its Bíblia Livre.
// A whole clean Debian system is scripts/verificar_pacote_debian.sh's job (it needs root and the
// network).
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
    void metainfoValida();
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
    QTest::newRow("página de manual") << u"./usr/share/man/man1/quiltora.1"_s;
    QTest::newRow("metainfo") << u"./usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    QTest::newRow("copyright") << u"./usr/share/doc/quiltora/copyright"_s;
    QTest::newRow("leia-me das Bíblias") << u"./usr/share/doc/quiltora/README.md"_s;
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

void TestePacote::metainfoValida()
{
    const QString validador = QStandardPaths::findExecutable(u"appstreamcli"_s);
    QVERIFY2(!validador.isEmpty(), "appstreamcli não está instalado (scripts/preparar.sh o instala)");
    const QString metainfo =
        m_raiz + u"/usr/share/metainfo/%1.metainfo.xml"_s.arg(QStringLiteral(QUILTORA_APPSTREAM_ID));
    const Resultado validar = Rodar(validador, {u"validate"_s, u"--no-net"_s, metainfo});
    QVERIFY2(validar.Status == 0, (validar.Saida + validar.Erros).constData());
    QFile arquivo(metainfo);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    QVERIFY(texto.contains("<release version=\"" QUILTORA_VERSAO "\""));
    QVERIFY(texto.contains("<launchable type=\"desktop-id\">quiltora.desktop</launchable>"));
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
