// What each route of the real program loads, in the dynamic loader's own account (LD_DEBUG=files
// lists every shared library a process opens, those it links and those it opens later): the
// command line never loads Qt Widgets, Qt Gui or libsword; «--importar sword:» loads libsword and
// the windows load Qt Widgets and Gui, which shows that the account would see them. No route
// loads the document reader, with libzip and poppler, without reading a document: «--extrair»
// loads it, and still no Qt Gui nor Widgets; «--imprimir -» reads its text without it.
#include "apoio/biblia_teste.h"
#include "carga_programa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>


using namespace Qt::StringLiterals;

namespace {

struct Carga {
    QProcess::ExitStatus saida = QProcess::CrashExit;
    int status = -1;
    QString erros;
    QStringList bibliotecas;   // file names, without their folders
};

bool Carregou(const Carga &carga, const QString &prefixo)
{
    for (const QString &biblioteca : carga.bibliotecas)
        if (biblioteca.startsWith(prefixo))
            return true;
    return false;
}

// The document reader's part and what it brings.
const QStringList PARTE_DOCUMENTOS = {u"libquiltora_documentos"_s, u"libzip"_s, u"libpoppler"_s};

const QStringList PROIBIDAS_SEM_JANELAS = QStringList{u"libQt6Widgets"_s, u"libQt6Gui"_s, u"libsword"_s,
                                                      u"libquiltora_janelas"_s, u"libquiltora_leitor_sword"_s}
    + PARTE_DOCUMENTOS;

} // namespace

class TestePartes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void linhaComandoSemJanelas_data();
    void linhaComandoSemJanelas();
    void swordCarregaSoOLeitor();
    void extrairCarregaSoODeDocumentos();
    void janelasCarregamWidgets();

private:
    Carga Rodar(const QStringList &argumentos, const QStringList &ambienteExtra = {});

    QTemporaryDir m_pasta;
    QString m_biblia;
    QString m_tsv;
    QString m_modulos;
};

void TestePartes::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_tsv = m_pasta.filePath(u"gn.tsv"_s);
    QFile tsv(m_tsv);
    QVERIFY(tsv.open(QIODevice::WriteOnly));
    tsv.write("1\t1\t1\tNo princ\xc3\xadpio criou Deus os c\xc3\xa9us e a terra.\n");
    tsv.close();
    m_modulos = m_pasta.filePath(u"sword"_s);
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-q"_s, dados_teste::Fixture(u"sword/PorBLivre.zip"_s), u"-d"_s, m_modulos});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
    QDir().mkpath(m_pasta.filePath(u"config"_s));
}

Carga TestePartes::Rodar(const QStringList &argumentos, const QStringList &ambienteExtra)
{
    const CargaPrograma execucao = RodarComCarregador(QStringLiteral(QUILTORA_PROGRAMA), argumentos,
                                                      m_pasta.filePath(u"config"_s), u"files"_s, ambienteExtra);
    Carga carga{execucao.saida, execucao.status, execucao.erros, {}};
    static const QRegularExpression arquivo(u"\\bfile=(\\S+) \\["_s);
    for (auto achado = arquivo.globalMatch(execucao.registroDoCarregador); achado.hasNext();)
        carga.bibliotecas << QFileInfo(achado.next().captured(1)).fileName();
    return carga;
}

void TestePartes::linhaComandoSemJanelas_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    const QString b = u"--biblia"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0;
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0;
    QTest::newRow("--imprimir um versículo") << QStringList{u"--imprimir"_s, u"Jo 3:16@"_s, b, m_biblia} << 0;
    QTest::newRow("--imprimir com estatísticas")
        << QStringList{u"--imprimir"_s, u"Gn@terra"_s, b, m_biblia, u"--estatisticas"_s, u"1"_s} << 0;
    QTest::newRow("--imprimir nada encontrado") << QStringList{u"--imprimir"_s, u"Ap 1"_s, b, m_biblia} << 1;
    QTest::newRow("--imprimir sem Bíblia") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, b, m_pasta.filePath(u"nada.BBL"_s)} << 2;
    QTest::newRow("--imprimir opção errada") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, u"--aspas"_s, u"9"_s} << 64;
    QTest::newRow("--importar TSV") << QStringList{u"--importar"_s, m_tsv, m_pasta.filePath(u"gn.BBL"_s), u"--substituir"_s} << 0;
    QTest::newRow("--importar sem destino") << QStringList{u"--importar"_s, m_tsv} << 64;
    QTest::newRow("--imprimir da entrada padrão") << QStringList{u"--imprimir"_s, u"-"_s, b, m_biblia} << 2;
    QTest::newRow("--extrair sem arquivo") << QStringList{u"--extrair"_s} << 64;
}

void TestePartes::linhaComandoSemJanelas()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    const Carga carga = Rodar(argumentos);
    QCOMPARE(carga.saida, QProcess::NormalExit);
    QVERIFY2(carga.status == status, qPrintable(carga.erros));
    // The account itself: the program's ground library, which it links, is in it.
    QVERIFY2(Carregou(carga, u"libquiltora_nucleo"_s), qPrintable(carga.bibliotecas.join(u' ')));
    for (const QString &proibida : PROIBIDAS_SEM_JANELAS)
        QVERIFY2(!Carregou(carga, proibida), qPrintable(proibida));
}

void TestePartes::swordCarregaSoOLeitor()
{
    const Carga carga = Rodar({u"--importar"_s, u"sword:PorBLivre"_s, m_pasta.filePath(u"sword.BBL"_s), u"--substituir"_s},
                              {u"SWORD_PATH="_s + m_modulos});
    QCOMPARE(carga.saida, QProcess::NormalExit);
    QVERIFY2(carga.status == 0, qPrintable(carga.erros));
    QVERIFY(Carregou(carga, u"libquiltora_leitor_sword"_s));
    QVERIFY(Carregou(carga, u"libsword"_s));
    for (const QString &proibida : QStringList{u"libQt6Widgets"_s, u"libQt6Gui"_s, u"libquiltora_janelas"_s} + PARTE_DOCUMENTOS)
        QVERIFY2(!Carregou(carga, proibida), qPrintable(proibida));
}

void TestePartes::extrairCarregaSoODeDocumentos()
{
    const QString texto = m_pasta.filePath(u"estudo.txt"_s);
    QFile arquivo(texto);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("Leia Gn 1:1.");
    arquivo.close();
    const Carga carga = Rodar({u"--extrair"_s, texto, u"--biblia"_s, m_biblia});
    QCOMPARE(carga.saida, QProcess::NormalExit);
    QVERIFY2(carga.status == 0, qPrintable(carga.erros));
    for (const QString &parte : PARTE_DOCUMENTOS)
        QVERIFY2(Carregou(carga, parte), qPrintable(parte));
    for (const QString &proibida : {u"libQt6Widgets"_s, u"libQt6Gui"_s, u"libquiltora_janelas"_s, u"libsword"_s})
        QVERIFY2(!Carregou(carga, proibida), qPrintable(proibida));
}

// Without a usable display platform Qt stops the windows as they start; by then the part is in.
void TestePartes::janelasCarregamWidgets()
{
    const Carga carga = Rodar({m_biblia}, {u"QT_QPA_PLATFORM=nenhuma"_s});
    QVERIFY2(carga.erros.contains(u"nenhuma"_s), qPrintable(carga.erros));
    QVERIFY(!carga.erros.contains(u"parte"_s));
    QVERIFY(Carregou(carga, u"libquiltora_janelas"_s));
    QVERIFY(Carregou(carga, u"libQt6Widgets"_s));
    QVERIFY(Carregou(carga, u"libQt6Gui"_s));
    QVERIFY(!Carregou(carga, u"libsword"_s));
    for (const QString &proibida : PARTE_DOCUMENTOS)
        QVERIFY2(!Carregou(carga, proibida), qPrintable(proibida));
}

QTEST_GUILESS_MAIN(TestePartes)
#include "tst_partes.moc"
