// A whole text read as references on the command line, as a user runs it: «--imprimir -» reads
// standard input, «--extrair» a document. Every reference the text cites, in the order cited, each
// verse once; what was left aside on standard error, one note a line and at most 20, then a count.
#include "apoio/biblia_teste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Execucao {
    int status = -1;
    QString saida;
    QString erros;
};

// The verses of a result in the «Só Referência» style, its closing lines left out.
QString Versiculos(const QString &saida)
{
    return saida.section(u'\n', 0, 0);
}

} // namespace

class TesteLinhaComandoTextos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void entradaPadrao_data();
    void entradaPadrao();
    void notasLimitadas();
    void documentos_data();
    void documentos();
    void documentosQueNaoSeLeem_data();
    void documentosQueNaoSeLeem();
    void ladoALado();

private:
    Execucao Rodar(const QStringList &argumentos, const QByteArray &entrada = {});

    QTemporaryDir m_pasta;
    QString m_livre;
    QByteArray m_hashLivre;
};

void TesteLinhaComandoTextos::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hashLivre = biblia_teste::Hash(m_livre);
    QDir().mkpath(m_pasta.filePath(u"config"_s));
}

void TesteLinhaComandoTextos::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_livre), m_hashLivre);
}

Execucao TesteLinhaComandoTextos::Rodar(const QStringList &argumentos, const QByteArray &entrada)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, m_pasta.filePath(u"config"_s));
    ambiente.remove(u"DISPLAY"_s);
    ambiente.remove(u"WAYLAND_DISPLAY"_s);
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(QUILTORA_PROGRAMA), argumentos);
    processo.write(entrada);
    processo.closeWriteChannel();
    processo.waitForFinished(120000);
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

void TesteLinhaComandoTextos::entradaPadrao_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("versiculos");
    QTest::addColumn<QString>("erros");
    QTest::newRow("texto de estudo")
        << u"Estudo 7 – Gálatas 5.22-23\nComo Paulo diz em Romanos 12:2, não vos conformeis.\n"_s.toUtf8() << 0
        << u"Gálatas 5: 22, 23; Romanos 12: 2"_s
        << u"quiltora: Deixei de lado «Estudo 7»: o número 7 não é de nenhum livro citado.\n"
           u"quiltora: Deixei de lado «Como Paulo diz em».\nquiltora: Deixei de lado «não vos conformeis».\n"_s;
    // In the order cited, each verse once.
    QTest::newRow("ordem citada, cada versículo uma vez") << QByteArray("Rm 5:8; Jo 3:16\nDe novo: Rm 5:8.") << 0
                                                          << u"Romanos 5: 8; João 3: 16"_s << QString();
    // «@» is no mark of words here: it is text like any other.
    QTest::newRow("arroba") << QByteArray("Jo 3:16@amor") << 0 << u"João 3: 16"_s << u"quiltora: Deixei de lado «@amor».\n"_s;
    QTest::newRow("lista de leituras") << QByteArray("Leitura: Is 55,6-9\nSalmo: Sl 22(23),1-3\nEvangelho: Mt 5,1-12a\n") << 0
                                       << u"Isaías 55: 6, 7, 8, 9; Salmos 23: 1, 2, 3; Mateus 5: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"_s
                                       << QString();
    QTest::newRow("nenhuma referência") << u"Bom dia a todos, irmãos."_s.toUtf8() << 2 << QString()
                                        << u"Erro Durante a Pesquisa: 3075.\nNão conheço nenhum livro da Bíblia chamado «Bom».\n"_s;
    QTest::newRow("vazio") << QByteArray() << 2 << QString()
                           << u"quiltora: o texto está vazio: não há referências para ler.\n"_s;
}

void TesteLinhaComandoTextos::entradaPadrao()
{
    QFETCH(QByteArray, texto);
    QFETCH(int, status);
    QFETCH(QString, versiculos);
    QFETCH(QString, erros);
    const Execucao execucao = Rodar({u"--imprimir"_s, u"-"_s, u"--biblia"_s, m_livre, u"--referencia"_s, u"0"_s}, texto);
    QCOMPARE(execucao.erros, erros);
    QCOMPARE(execucao.status, status);
    QCOMPARE(Versiculos(execucao.saida), versiculos);
}

// A text that leaves much aside: the first 20 notes, then how many more.
void TesteLinhaComandoTextos::notasLimitadas()
{
    QByteArray texto;
    for (int i = 1; i <= 30; ++i)
        texto += "Lição " + QByteArray::number(i) + ": Jo 3:" + QByteArray::number(i) + "\n";
    const Execucao execucao = Rodar({u"--imprimir"_s, u"-"_s, u"--biblia"_s, m_livre, u"--referencia"_s, u"0"_s}, texto);
    QCOMPARE(execucao.status, 0);
    const QStringList linhas = execucao.erros.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(linhas.size(), 21);
    QCOMPARE(linhas.first(), u"quiltora: Deixei de lado «Lição 1»: o número 1 não é de nenhum livro citado."_s);
    QCOMPARE(linhas.last(), u"quiltora: … e mais 10 avisos como estes."_s);
    QVERIFY(Versiculos(execucao.saida).startsWith(u"João 3: 1, 2, 3"_s));
}

void TesteLinhaComandoTextos::documentos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("versiculos");
    // The study the fixtures hold: references in the body, a footnote, a table, a tracked change
    // (the inserted «veja Jo 3:16» counts, the deleted «Rm 1:1» does not) and an endnote.
    const QString estudo = u"Romanos 3: 23; Efésios 2: 8, 9; Gálatas 2: 16; João 3: 16; Salmos 23: 1; Gênesis 1: 1; "
                           u"Êxodo 20: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17; "
                           u"Mateus 5: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12; "
                           u"I Coríntios 13: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13; Apocalipse 22: 21"_s;
    const QString dados = QStringLiteral(QUILTORA_DADOS) + u"/documentos/"_s;
    QTest::newRow("ODT") << dados + u"estudo.odt"_s << estudo;
    // A DOCX keeps its notes apart, read after the body.
    QTest::newRow("DOCX") << dados + u"estudo.docx"_s
                          << QString(estudo).remove(u"Gálatas 2: 16; "_s).replace(u"; Apocalipse"_s, u"; Gálatas 2: 16; Apocalipse"_s);
    QTest::newRow("texto em UTF-8") << u"texto"_s << u"Salmos 23: 1; João 3: 16"_s;
}

void TesteLinhaComandoTextos::documentos()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, versiculos);
    if (arquivo == u"texto"_s) {
        arquivo = m_pasta.filePath(u"estudo.txt"_s);
        QFile texto(arquivo);
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write(u"O bom pastor (Sl 23:1) e o amor de Deus, em João 3:16.\n"_s.toUtf8());
    }
    const Execucao execucao = Rodar({u"--extrair"_s, arquivo, u"--biblia"_s, m_livre, u"--referencia"_s, u"0"_s});
    QCOMPARE(execucao.status, 0);
    QCOMPARE(Versiculos(execucao.saida), versiculos);
}

// The PDF's text is read as poppler lays it out; its references are all there.
void TesteLinhaComandoTextos::documentosQueNaoSeLeem_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("erros");
    const QString inexistente = m_pasta.filePath(u"nao-existe.odt"_s);
    QTest::newRow("arquivo que não existe") << QStringList{u"--extrair"_s, inexistente} << 2
                                            << u"quiltora: %1 não foi encontrado.\n"_s.arg(inexistente);
    QTest::newRow("sem arquivo") << QStringList{u"--extrair"_s} << 64
                                 << u"quiltora: falta o ARQUIVO de --extrair.\n"
                                    u"Uso: quiltora --extrair ARQUIVO [--biblia NOME|ARQUIVO]... [opções de --imprimir]\n"
                                    u"Veja: quiltora --help\n"_s;
    QTest::newRow("opção no lugar do arquivo") << QStringList{u"--extrair"_s, u"--referencia"_s, u"0"_s} << 64
                                               << u"quiltora: falta o ARQUIVO de --extrair.\n"
                                                  u"Uso: quiltora --extrair ARQUIVO [--biblia NOME|ARQUIVO]... [opções de --imprimir]\n"
                                                  u"Veja: quiltora --help\n"_s;
}

void TesteLinhaComandoTextos::documentosQueNaoSeLeem()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, erros);
    const Execucao execucao = Rodar(argumentos);
    QCOMPARE(execucao.erros, erros);
    QCOMPARE(execucao.status, status);
    QCOMPARE(execucao.saida, QString());
}

// Side by side, a whole text is read once, against the first Bible.
void TesteLinhaComandoTextos::ladoALado()
{
    const Execucao execucao = Rodar({u"--imprimir"_s, u"-"_s, u"--biblia"_s, m_livre, u"--biblia"_s, m_livre,
                                     u"--referencia"_s, u"0"_s},
                                    "Leia Jo 3:16, por favor.");
    QCOMPARE(execucao.status, 0);
    QVERIFY2(execucao.saida.startsWith(u"João 3:16\n"_s), qPrintable(execucao.saida));
    QCOMPARE(execucao.erros, u"quiltora: Deixei de lado «por favor».\n"_s);
}

QTEST_GUILESS_MAIN(TesteLinhaComandoTextos)
#include "tst_linha_comando_textos.moc"
