// The import command end to end: each format from a small fixture, the real Bibles (TSV, the
// SWORD module, the Access file), the errors with their exit statuses, and the destination rules
// (never overwritten without --substituir, nothing left behind, the source never written).
#include "app/importacao/importacao.h"
#include "app/importacao/texto_plano.h"
#include "search/escritor_biblia.h"
#include "search/motor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <rawcom.h>
#include <rawtext.h>
#include <swmgr.h>
#include <swmodule.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// A path the build passes as the string macro QUILTORA_DADOS. The Access files of erros() and the
// real Bibles (the TSV, the zipped SWORD module and the Jet file) are read from here, always
// without being written.
const QString DADOS = QStringLiteral(QUILTORA_DADOS);
// Built by joining string literals at compile time, so QUILTORA_FONTES_TESTES must be a string
// literal. formatos() reads its prepared fixtures (osis-conteiner.xml, osis-marcos.xml,
// zefania.xml) from this folder.
const QString FIXTURES = QStringLiteral(QUILTORA_FONTES_TESTES "/dados");

// What one run of the command gives: exit status and the two streams as text. Status starts at -1
// so a run that never reached ExecutarImportacao cannot pass for success (0) or for an error
// status.
struct Resultado {
    int Status = -1;
    QString Saida;
    QString Erros;
};

// Runs the command in this process rather than as a child: its output and errors go into QStrings
// through QTextStreams, and its exit status is the return value of ExecutarImportacao.
Resultado Importar(const QStringList &argumentos)
{
    Resultado resultado;
    QTextStream saida(&resultado.Saida);
    QTextStream erros(&resultado.Erros);
    resultado.Status = ExecutarImportacao(argumentos, saida, erros);
    return resultado;
}

// SHA-256 of a file's content as hex. An empty array means the file could not be opened; the tests
// check this on the source before importing, so the after-import comparison proves the source was
// never written.
QByteArray Hash(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&arquivo);
    return hash.result().toHex();
}

// Writes the bytes, truncating any earlier content. A failed QVERIFY here only leaves this helper;
// the calling test records the failure.
void Gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(arquivo.write(conteudo), conteudo.size());
}

// Every entry of a folder, hidden ones included (a temporary file left behind shows here).
QStringList Conteudo(const QString &pasta)
{
    // Sorted by name, so the listings taken before and after a run compare as plain lists.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The verses of a Bible file as «livro\tcapítulo\tversículo\ttexto», «\N» for a null text.
QStringList Versiculos(const QString &caminho)
{
    // Opened fresh for each call, so what is read is what the import left on disk.
    BancoBiblia banco;
    banco.Abrir(caminho);
    // The ORDER BY makes the list independent of the order the importer wrote rows in.
    banco.AbrirConjunto(u"SELECT * FROM Versículos ORDER BY Livro, Capítulo, Versículo"_s);
    QStringList linhas;
    Consulta &consulta = *banco.ConsultaAtual();
    // ContagemRegistros bounds the loop; MoverParaProximo advances the cursor in the increment, so
    // Atual always reads the row at index i.
    for (qint64 i = 0; i < consulta.ContagemRegistros(); ++i, consulta.MoverParaProximo()) {
        const RegistroVersiculo &r = consulta.Atual();
        // TextoNulo keeps a NULL text apart from an empty one: 1:1:2 with NULL gives
        // «1\t1\t2\t\N», an empty text gives «1\t1\t2\t» with nothing after the last tab.
        linhas << u"%1\t%2\t%3\t%4"_s.arg(r.Livro).arg(r.Capitulo).arg(r.Versiculo).arg(r.TextoNulo ? u"\\N"_s : r.Texto);
    }
    return linhas;
}

// Each entry as «chave=valor», in the order BancoBiblia::Informacoes yields them; the tests expect
// Nome, Fonte, Licença in that order when present.
QStringList Informacoes(const QString &caminho)
{
    BancoBiblia banco;
    banco.Abrir(caminho);
    QStringList informacoes;
    for (const auto &[chave, valor] : banco.Informacoes())
        informacoes << chave + u'=' + valor;
    return informacoes;
}

// The lines of a TSV file, its header (if any) left out.
QStringList LinhasTsv(const QString &caminho, bool cabecalho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final LF (and any blank line). Only LF splits
    // lines.
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // With a header the first remaining line is dropped, so the list holds only verse lines.
    if (cabecalho)
        linhas.removeFirst();
    return linhas;
}

// A SWORD module written with the SWORD library itself: `entradas` are (OSIS reference, raw
// entry) pairs, `ligacoes` (verse, verse it shares the entry of) pairs; `driver` RawText for a
// Bible, RawCom for a commentary.
void CriarModuloSword(const QString &raiz, const QString &nome, const QString &driver, const QString &versificacao,
                      const QList<std::pair<const char *, const char *>> &entradas, const QString &confExtra = {},
                      const QList<std::pair<const char *, const char *>> &ligacoes = {})
{
    // The data folder relative to the root, lower-cased module name; the conf below points at it
    // as «./modules/<nome>/».
    const QString dados = u"modules/%1"_s.arg(nome.toLower());
    // Both folders exist before the SWORD library writes into them.
    QVERIFY(QDir(raiz).mkpath(u"mods.d"_s));
    QVERIFY(QDir(raiz).mkpath(dados));
    // The data folder in the file-system encoding, ending in a slash.
    const QByteArray caminhoDados = QFile::encodeName(raiz + u'/' + dados + u'/');
    const QByteArray v11n = versificacao.toUtf8();
    // createModule lays out an empty module of that driver for the given versification; entries
    // are written below through SWMgr.
    if (driver == u"RawCom")
        sword::RawCom::createModule(caminhoDados.constData(), v11n.constData());
    else
        sword::RawText::createModule(caminhoDados.constData(), v11n.constData());
    // The conf is written before SWMgr is built so the manager finds the module. confExtra is
    // appended as is, so each of its lines must end in "\n", as the callers' do.
    Gravar(raiz + u"/mods.d/"_s + nome.toLower() + u".conf"_s,
           u"[%1]\nDataPath=./%2/\nModDrv=%3\nEncoding=UTF-8\nSourceType=OSIS\nVersification=%4\n%5"_s
               .arg(nome, dados, driver, versificacao, confExtra)
               .toUtf8());
    // A manager over this root only, independent of SWORD_PATH.
    sword::SWMgr gerente(QFile::encodeName(raiz).constData());
    sword::SWModule *modulo = gerente.getModule(nome.toUtf8().constData());
    // Without the module nothing below can run; on failure the helper returns and the test records
    // it.
    QVERIFY(modulo);
    // Each entry: the key is moved to the OSIS reference, then the raw text is stored there
    // unchanged, notes and markup included.
    for (const auto &[referencia, texto] : entradas) {
        modulo->setKey(referencia);
        modulo->setEntry(texto);
    }
    // Each link: a key made by the module itself is set to the source verse, then the current key
    // moves to the linked verse and linkEntry makes it share the source's entry. Example:
    // moduloSword links Gen 1:6 to Gen 1:5.
    for (const auto &[referencia, fonte] : ligacoes) {
        // The module allocates the key; unique_ptr frees it at the end of each pass.
        std::unique_ptr<sword::SWKey> chaveFonte(modulo->createKey());
        chaveFonte->setText(fonte);
        modulo->setKey(referencia);
        modulo->linkEntry(chaveFonte.get());
    }
}

// SWORD_PATH for the duration of a test.
class CaminhoSword {
public:
    // qgetenv gives an empty array both for an unset variable and for one set empty, so m_tinha
    // records which it was. The destructor then restores exactly the earlier state for the tests
    // that follow.
    explicit CaminhoSword(const QString &pasta) : m_anterior(qgetenv("SWORD_PATH")), m_tinha(qEnvironmentVariableIsSet("SWORD_PATH"))
    {
        // Must be in place before Importar runs, which is why each SWORD test builds this after
        // its modules are written.
        qputenv("SWORD_PATH", QFile::encodeName(pasta));
    }
    ~CaminhoSword()
    {
        if (m_tinha)
            qputenv("SWORD_PATH", m_anterior);
        else
            qunsetenv("SWORD_PATH");
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

// Our text differs from the reference only by blanks before closing punctuation that the
// reference closed («Meonotai .» against «Meonotai.»).
bool SoBrancoAntesDePontuacao(const QString &nosso, const QString &referencia)
{
    // Two cursors move together while characters match. When they differ, a blank in ours is
    // skipped only if the next character is closing punctuation; anything else fails. Example:
    // «Meonotai .» against «Meonotai.»: at the blank, '.' follows, so i skips it and both then
    // match the '.'.
    qsizetype i = 0, j = 0;
    while (i < nosso.size() && j < referencia.size()) {
        if (nosso[i] == referencia[j]) {
            ++i;
            ++j;
        } else if (nosso[i] == u' ' && i + 1 < nosso.size() && u".,;:!?)”"_s.contains(nosso[i + 1])) {
            ++i;
        } else {
            return false;
        }
    }
    // Both texts must be used up, so extra text at the end of either side fails; identical texts
    // pass.
    return i == nosso.size() && j == referencia.size();
}

} // namespace

// QTest runs the private slots in declaration order; each x_data slot supplies the rows for slot
// x, which runs once per row.
class TesteImportacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatos_data();
    void formatos();
    void textoDeFragmentoOsis_data();
    void textoDeFragmentoOsis();
    void erros_data();
    void erros();
    void usoIncorreto_data();
    void usoIncorreto();
    void destinoExistente();
    void copiaDeArquivoDaBiblia();
    void bibliaLivreTsv();
    void accessJet4();
    void moduloSword();
    void moduloSwordRecusado_data();
    void moduloSwordRecusado();
    void swordBibliaLivre();
    void progressoNoTerminal();
};

void TesteImportacao::formatos_data()
{
    // When conteudo is empty, the name of a fixture in FIXTURES; otherwise the name the bytes are
    // written under in a temporary folder. Its extension varies (.tsv, .txt, .dat, .csv, none) so
    // detection is tested by content.
    QTest::addColumn<QString>("arquivo");          // a fixture in dados/ when `conteudo` is empty
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperados");
    QTest::addColumn<QStringList>("informacoes");
    QTest::addColumn<QString>("resumo");

    // For basicos: books 1 and 43 make 2 books, Genesis 1 and John 3 make 2 chapters, and 3
    // verses.
    const QString tresVersiculos = u"Importados 2 livros, 2 capítulos e 3 versículos; nada ignorado."_s;
    // In the tab-joined form Versiculos returns, so rows compare directly with the imported file.
    const QStringList basicos = {u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                                 u"1\t1\t2\tE a terra era sem forma e vazia."_s, u"43\t3\t16\tPorque Deus amou o mundo."_s};
    const QByteArray tsv = "1\t1\t1\tNo princípio criou Deus os céus e a terra.\n1\t1\t2\tE a terra era sem forma e vazia.\n"
                           "43\t3\t16\tPorque Deus amou o mundo.\n";

    QTest::newRow("TSV") << u"b.tsv"_s << tsv << basicos << QStringList() << tresVersiculos;
    // CRLF line ends, a header line and no line break after the last verse must all give the same
    // three verses as the plain TSV.
    QTest::newRow("TSV com CRLF, cabeçalho e sem fim de linha final")
        << u"b.txt"_s
        << QByteArray("Livro\tCapítulo\tVersículo\tTexto\r\n1\t1\t1\tNo princípio criou Deus os céus e a terra.\r\n"
                      "1\t1\t2\tE a terra era sem forma e vazia.\r\n43\t3\t16\tPorque Deus amou o mundo.")
        << basicos << QStringList() << tresVersiculos;
    // «\N» becomes NULL, an empty field stays an empty text, and the blanks at both ends of the
    // text are kept, not trimmed. All three verses are in Genesis 1, hence 1 book, 1 chapter, 3
    // verses.
    QTest::newRow("TSV com texto nulo, vazio e brancos nas pontas")
        << u"b.tsv"_s << QByteArray("1\t1\t1\t\\N\n1\t1\t2\t\n1\t1\t3\t  dois brancos  \n")
        << QStringList{u"1\t1\t1\t\\N"_s, u"1\t1\t2\t"_s, u"1\t1\t3\t  dois brancos  "_s} << QStringList()
        << u"Importados 1 livro, 1 capítulo e 3 versículos; nada ignorado."_s;
    // The same TSV behind the BOM the row names, under an extension no format claims.
    QTest::newRow("TSV com BOM, extensão desconhecida")
        << u"b.dat"_s << QByteArray("\xEF\xBB\xBF") + tsv << basicos << QStringList() << tresVersiculos;
    // A doubled quote inside quotes becomes one, and the CRLF inside the quoted field of 1:1:2
    // arrives as a single LF in the stored text.
    QTest::newRow("CSV com aspas dobradas e quebra de linha no texto")
        << u"b.csv"_s
        << QByteArray("livro,capitulo,versiculo,texto\n1,1,1,\"E disse Deus: \"\"Haja luz\"\", e houve luz.\"\n"
                      "1,1,2,\"primeira linha\r\nsegunda linha\"\n43,3,16,simples\n")
        << QStringList{u"1\t1\t1\tE disse Deus: \"Haja luz\", e houve luz."_s,
                       u"1\t1\t2\tprimeira linha\nsegunda linha"_s, u"43\t3\t16\tsimples"_s}
        << QStringList() << tresVersiculos;
    // Semicolon as separator; the comma in the text is then plain text. Verses 1:1:1 and 1:2:1
    // make 1 book and 2 chapters.
    QTest::newRow("CSV com ponto e vírgula, CRLF e cabeçalho em inglês")
        << u"b.csv"_s << QByteArray("Book;Chapter;Verse;Text\r\n1;1;1;No princípio, criou\r\n1;2;1;Assim\r\n")
        << QStringList{u"1\t1\t1\tNo princípio, criou"_s, u"1\t2\t1\tAssim"_s} << QStringList()
        << u"Importados 1 livro, 2 capítulos e 2 versículos; nada ignorado."_s;
    // Unquoted, the fourth field takes the rest of the line, commas included.
    QTest::newRow("CSV sem aspas com vírgulas no texto, cabeçalho acentuado")
        << u"b"_s << QByteArray("LIVRO,CAPÍTULO,VERSÍCULO,TEXTO\n1,1,1,No princípio, criou Deus, os céus\n")
        << QStringList{u"1\t1\t1\tNo princípio, criou Deus, os céus"_s} << QStringList()
        << u"Importados 1 livro, 1 capítulo e 1 versículo; nada ignorado."_s;
    // The summary counts what was left out: 1 verse of a book outside the 66 and 1 empty verse,
    // neither of which is among the expected rows. «&» shows an entity decoded in the text.
    QTest::newRow("OSIS em contêineres")
        << u"osis-conteiner.xml"_s << QByteArray()
        << QStringList{u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                       u"1\t1\t2\tE a terra estava vazia; e & é."_s, u"1\t1\t3\tHaja luz; e houve luz."_s,
                       u"19\t23\t1\tO SENHOR é o meu pastor; nada me faltará."_s}
        << QStringList{u"Nome=Bíblia de Teste"_s, u"Fonte=Texto de exemplo"_s, u"Licença=Domínio público"_s}
        << u"Importados 2 livros, 2 capítulos e 4 versículos; ignorados: 1 livro fora dos 66 (1 versículo), "
           "1 versículo vazio."_s;
    // No empty verse here; 2 verses of a book outside the 66 are left out.
    QTest::newRow("OSIS em marcos")
        << u"osis-marcos.xml"_s << QByteArray()
        << QStringList{u"43\t3\t16\tPorque Deus amou o mundo de tal maneira que deu o seu Filho."_s,
                       u"43\t3\t17\tPorque Deus enviou o seu Filho."_s, u"43\t11\t35\tJesus chorou."_s}
        << QStringList{u"Nome=Marcos de Teste"_s}
        << u"Importados 1 livro, 2 capítulos e 3 versículos; ignorados: 1 livro fora dos 66 (2 versículos)."_s;
    // Zefania's metadata becomes the same three Informações keys as OSIS's.
    QTest::newRow("Zefania")
        << u"zefania.xml"_s << QByteArray()
        << QStringList{u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                       u"1\t1\t2\tE a terra estava vazia. Fim."_s,
                       u"66\t22\t21\tA graça do Senhor Jesus seja com todos."_s}
        << QStringList{u"Nome=Bíblia Zefania de Teste"_s, u"Fonte=Feita para os testes"_s, u"Licença=CC0"_s}
        << u"Importados 2 livros, 2 capítulos e 3 versículos; ignorados: 1 livro fora dos 66 (1 versículo), "
           "1 versículo vazio."_s;
}

void TesteImportacao::formatos()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperados);
    QFETCH(QStringList, informacoes);
    QFETCH(QString, resumo);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // Fixtures are read in place; only generated bytes go into the temporary folder, beside the
    // destination.
    QString origem = FIXTURES + u'/' + arquivo;
    if (!conteudo.isEmpty()) {
        origem = pasta.filePath(arquivo);
        Gravar(origem, conteudo);
    }
    // Taken before the run both to prove the source exists and to compare with the hash taken
    // after it.
    const QByteArray hashOrigem = Hash(origem);
    QVERIFY(!hashOrigem.isEmpty());
    const QString destino = pasta.filePath(u"SAIDA.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Erros, QString());
    QCOMPARE(resultado.Status, 0);
    // With output to a QString there is no progress line, only the summary and one LF.
    QCOMPARE(resultado.Saida, resumo + u'\n');   // not a terminal: the summary line only
    QCOMPARE(Versiculos(destino), esperados);
    QCOMPARE(Informacoes(destino), informacoes);
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::textoDeFragmentoOsis_data()
{
    QTest::addColumn<QString>("fragmento");
    QTest::addColumn<QString>("esperado");

    // The notes rows show when a removed note leaves a blank: between words, yes; before
    // punctuation, before closing quotes or after a hyphen, no; and a blank already beside the
    // note is not doubled.
    QTest::newRow("nota entre palavras deixa um branco") << u"Deus<note>n</note>criou"_s << u"Deus criou"_s;
    QTest::newRow("nota antes de pontuação não deixa") << u"moedas<note>n</note>?"_s << u"moedas?"_s;
    QTest::newRow("nota antes de aspas e ponto") << u"centavo<note>n</note>.”"_s << u"centavo.”"_s;
    QTest::newRow("nota depois de pontuação") << u"fim.<note>n</note>E"_s << u"fim. E"_s;
    QTest::newRow("nota depois de hífen") << u"disse-<note>n</note>lhe"_s << u"disse-lhe"_s;
    QTest::newRow("nota com branco ao lado") << u"Deus <note>n</note>criou"_s << u"Deus criou"_s;
    QTest::newRow("notas aninhadas") << u"a<note>x<note>y</note>z</note>b"_s << u"a b"_s;
    QTest::newRow("título e Strong's") << u"<title type=\"psalm\">Salmo</title><w lemma=\"strong:H1\">Ah</w> SENHOR"_s
                                       << u"Ah SENHOR"_s;
    QTest::newRow("linhas poéticas separam") << u"<lg><l>um</l><l>dois</l></lg>"_s << u"um dois"_s;
    QTest::newRow("quebra de linha vazia separa") << u"um<lb/>dois"_s << u"um dois"_s;
    // Numeric entities in decimal and hex are decoded; an unknown named entity stays as written.
    QTest::newRow("entidades") << u"a &amp; b &lt; c &#233; &#xE9; &nome;"_s << u"a & b < c é é &nome;"_s;
    QTest::newRow("brancos repetidos e nas pontas") << u"  um \n\t dois  "_s << u"um dois"_s;
    // A comment vanishes without leaving a blank, unlike a note, and the «<note>» inside it opens
    // nothing.
    QTest::newRow("comentário") << u"um<!-- <note> -->dois"_s << u"umdois"_s;
    // Broken input is tolerated: a stray end tag, a note never closed, a tag cut off at the end,
    // tags without a name.
    QTest::newRow("fim de nota sem início, da entrada anterior") << u"</note>texto"_s << u"texto"_s;
    QTest::newRow("nota aberta até o fim") << u"texto<note>resto"_s << u"texto"_s;
    QTest::newRow("etiqueta cortada no fim") << u"texto <w lemma="_s << u"texto"_s;
    QTest::newRow("etiqueta sem nome") << u"a<>b< />c"_s << u"abc"_s;
    QTest::newRow("prefixo de espaço de nomes") << u"a<osis:note>n</osis:note>b"_s << u"a b"_s;
    // Nothing left after cleaning gives a null QString, which the importer counts as an empty
    // verse.
    QTest::newRow("só uma nota") << u"<note>n</note>"_s << QString();
    // The blank before «.» stays because the source has it; swordBibliaLivre() allows exactly this
    // kind of difference from the reference text.
    QTest::newRow("itálico mantém o branco da fonte")
        << u"Meonotai <transChange type=\"added\">x</transChange> ."_s << u"Meonotai x ."_s;
}

void TesteImportacao::textoDeFragmentoOsis()
{
    QFETCH(QString, fragmento);
    QFETCH(QString, esperado);
    // Called directly, without a file, so each cleaning rule is checked alone.
    QCOMPARE(TextoDeFragmentoOsis(fragmento), esperado);
}

void TesteImportacao::erros_data()
{
    // Unlike formatos, the files named without conteudo come from DADOS, here the two Access
    // files.
    QTest::addColumn<QString>("arquivo");          // under DADOS when `conteudo` is empty
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("trechos");      // all in the message

    const QByteArray osisInicio = "<osis><osisText><div type=\"book\" osisID=\"Gen\">\n";
    QTest::newRow("TSV livro 0") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n0\t1\t1\tb\n")
                                 << QStringList{u"linha 2"_s, u"livro inválido «0»"_s};
    QTest::newRow("TSV livro 67") << u"b.tsv"_s << QByteArray("67\t1\t1\ta\n")
                                  << QStringList{u"linha 1"_s, u"livro inválido «67»"_s};
    QTest::newRow("TSV capítulo não numérico") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n1\t1\t2\tb\n1\tum\t3\tc\n")
                                               << QStringList{u"linha 3"_s, u"capítulo inválido «um»"_s};
    QTest::newRow("TSV versículo negativo") << u"b.tsv"_s << QByteArray("1\t1\t-1\ta\n")
                                            << QStringList{u"linha 1"_s, u"versículo inválido"_s};
    QTest::newRow("TSV três campos") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n1\t1\tb\n")
                                     << QStringList{u"linha 2"_s, u"esperados 4 campos"_s};
    // A blank line between verses is a line error, while blank lines alone make the «arquivo
    // vazio» case.
    QTest::newRow("TSV linha vazia no meio") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n\n1\t1\t2\tb\n")
                                             << QStringList{u"linha 2"_s};
    QTest::newRow("TSV versículo repetido") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n1\t1\t2\tb\n1\t1\t1\tc\n")
                                            << QStringList{u"linha 3"_s, u"repetido"_s};
    QTest::newRow("CSV truncado com aspas abertas")
        << u"b.csv"_s << QByteArray("1,1,1,a\n1,1,2,\"começa\nmas não termina\n")
        << QStringList{u"linha 2"_s, u"aspas"_s};
    QTest::newRow("CSV livro não numérico") << u"b.csv"_s << QByteArray("1,1,1,a\nGn,1,2,b\n")
                                            << QStringList{u"linha 2"_s, u"livro inválido «Gn»"_s};
    QTest::newRow("OSIS malformado") << u"b.xml"_s << osisInicio + "<verse osisID=\"Gen.1.1\">a</vers>\n</div></osisText></osis>"
                                     << QStringList{u"XML malformado"_s, u"linha 2"_s, u"elemento"_s};
    QTest::newRow("OSIS truncado") << u"b.xml"_s << osisInicio + "<verse osisID=\"Gen.1.1\">a</verse>\n<verse osisID=\"Gen.1.2\">b"
                                   << QStringList{u"XML incompleto"_s, u"linha 3"_s};
    QTest::newRow("OSIS osisID inválido")
        << u"b.xml"_s << osisInicio + "<verse osisID=\"Gen.1.1\">a</verse>\n<verse osisID=\"Gen.um.2\">b</verse></div></osisText></osis>"
        << QStringList{u"linha 3"_s, u"elemento verse"_s, u"Gen.um.2"_s};
    QTest::newRow("OSIS sem versículos") << u"b.xml"_s << QByteArray("<osis><osisText><div/></osisText></osis>")
                                         << QStringList{u"nenhum versículo"_s};
    QTest::newRow("Zefania malformado")
        << u"b.xml"_s << QByteArray("<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">\n<VERS vnumber=\"1\">a<b></VERS>")
        << QStringList{u"linha 3"_s, u"VERS"_s};
    QTest::newRow("Zefania vnumber inválido")
        << u"b.xml"_s << QByteArray("<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\">\n<CHAPTER cnumber=\"1\">\n<VERS vnumber=\"x\">a</VERS>")
        << QStringList{u"linha 4"_s, u"elemento VERS"_s, u"vnumber"_s};
    QTest::newRow("XML que não é Bíblia") << u"b.xml"_s << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                          << QStringList{u"elemento raiz html"_s};
    // The explicit size keeps the NUL bytes inside the literal, which would otherwise end it.
    QTest::newRow("arquivo binário") << u"b.png"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                     << QStringList{u"não é uma Bíblia"_s};
    // Only line breaks: reported as empty, not as a line error.
    QTest::newRow("arquivo vazio") << u"b.tsv"_s << QByteArray("\n\n") << QStringList{u"vazio"_s};
    QTest::newRow("texto sem colunas") << u"b.txt"_s << QByteArray("Um texto qualquer\nsem colunas\n")
                                       << QStringList{u"não é uma Bíblia"_s};
    QTest::newRow("Access sem a tabela Versículos") << u"jet/adox_jet4.mdb"_s << QByteArray()
                                                    << QStringList{u"tabela Versículos"_s};
    QTest::newRow("Access com outras tabelas") << u"jet/testV1997.mdb"_s << QByteArray()
                                               << QStringList{u"tabela Versículos"_s};
}

void TesteImportacao::erros()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, trechos);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // The source is written into the same folder the destination would go in.
    QString origem = DADOS + u'/' + arquivo;
    if (!conteudo.isEmpty()) {
        origem = pasta.filePath(arquivo);
        Gravar(origem, conteudo);
    }
    const QByteArray hashOrigem = Hash(origem);
    QVERIFY(!hashOrigem.isEmpty());
    // Taken after the source is written, so the comparison below sees only what the run itself
    // left.
    const QStringList antes = Conteudo(pasta.path());

    const Resultado resultado = Importar({origem, pasta.filePath(u"SAIDA.BBL"_s)});
    // Every content error gives status 2 and a message starting with the program name.
    QCOMPARE(resultado.Status, 2);
    QVERIFY(resultado.Erros.startsWith(u"quiltora: "_s));
    for (const QString &trecho : trechos)
        QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    // On error nothing goes to standard output, not even a partial summary.
    QCOMPARE(resultado.Saida, QString());
    QCOMPARE(Conteudo(pasta.path()), antes);   // nothing written, no temporary file left
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::usoIncorreto_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("trecho");

    QTest::newRow("sem argumentos") << QStringList() << u"faltam argumentos"_s;
    QTest::newRow("só a origem") << QStringList{u"ORIGEM"_s} << u"faltam argumentos"_s;
    // --substituir is not counted as a positional argument, so only ORIGEM remains and DESTINO is
    // missing.
    QTest::newRow("só --substituir com a origem") << QStringList{u"ORIGEM"_s, u"--substituir"_s} << u"faltam argumentos"_s;
    // The message names the first positional argument past the two expected.
    QTest::newRow("argumentos demais") << QStringList{u"A"_s, u"B"_s, u"C"_s} << u"argumentos demais: C"_s;
    QTest::newRow("opção desconhecida") << QStringList{u"--forcar"_s, u"A"_s, u"B"_s} << u"opção desconhecida: --forcar"_s;
    // «sword:» with nothing after it names no module; this error has no usage line, as checked
    // below.
    QTest::newRow("módulo SWORD sem nome") << QStringList{u"sword:"_s, u"B"_s} << u"nome do módulo"_s;
}

void TesteImportacao::usoIncorreto()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, trecho);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // Relative names like «B» would resolve here, so the empty listing at the end proves nothing
    // was created.
    QVERIFY(QDir::setCurrent(pasta.path()));   // a stray DESTINO would land here
    // Declared after pasta, so it is destroyed first and the current folder leaves pasta before
    // pasta is removed.
    const auto voltar = qScopeGuard([] { QDir::setCurrent(QDir::tempPath()); });
    const Resultado resultado = Importar(argumentos);
    // 64 is the status for wrong usage.
    QCOMPARE(resultado.Status, 64);
    QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    if (trecho != u"nome do módulo")
        QVERIFY(resultado.Erros.contains(u"Uso: quiltora --importar ORIGEM DESTINO.BBL [--substituir]"_s));
    QCOMPARE(Conteudo(pasta.path()), QStringList());
}

void TesteImportacao::destinoExistente()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"nova.tsv"_s);
    Gravar(origem, "1\t1\t1\tNovo texto.\n");
    const QString malformada = pasta.filePath(u"ruim.tsv"_s);
    Gravar(malformada, "1\t1\t1\ta\n1\tx\t2\tb\n");
    const QString destino = pasta.filePath(u"BIBLIA.BBL"_s);
    // Not a Bible at all, so only its hash matters.
    Gravar(destino, "conteúdo anterior");
    const QByteArray hashAnterior = Hash(destino);
    const QStringList arquivos = Conteudo(pasta.path());

    // Without --substituir: refused, destination untouched.
    Resultado resultado = Importar({origem, destino});
    // 73 is the status for a destination that cannot be used.
    QCOMPARE(resultado.Status, 73);
    QVERIFY2(resultado.Erros.contains(u"já existe"_s) && resultado.Erros.contains(u"--substituir"_s), qPrintable(resultado.Erros));
    QCOMPARE(Hash(destino), hashAnterior);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // With --substituir but a malformed source: still untouched.
    resultado = Importar({u"--substituir"_s, malformada, destino});
    // The parse error comes before any replacing: status 2, the old destination intact and no file
    // left beside it.
    QCOMPARE(resultado.Status, 2);
    QCOMPARE(Hash(destino), hashAnterior);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // With --substituir (anywhere among the arguments): replaced.
    resultado = Importar({origem, u"--substituir"_s, destino});
    // With --substituir in the middle of the arguments the old destination is replaced and the
    // folder holds the same names as before.
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(Versiculos(destino), QStringList{u"1\t1\t1\tNovo texto."_s});
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // The same file as source and destination is refused even with --substituir.
    const QByteArray hashNovo = Hash(destino);
    // The same path twice: refused as wrong usage, 64, and the file stays as the previous step
    // left it.
    resultado = Importar({destino, destino, u"--substituir"_s});
    QCOMPARE(resultado.Status, 64);
    QCOMPARE(Hash(destino), hashNovo);

    // A destination in a folder that does not exist, or a folder itself.
    resultado = Importar({origem, pasta.filePath(u"nao/existe/B.BBL"_s)});
    // A destination in a folder that does not exist: 73, with or without the option.
    QCOMPARE(resultado.Status, 73);
    resultado = Importar({origem, pasta.path(), u"--substituir"_s});
    // A folder as destination: 73 even with --substituir.
    QCOMPARE(resultado.Status, 73);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // A source that does not exist.
    resultado = Importar({pasta.filePath(u"nenhuma.tsv"_s), pasta.filePath(u"C.BBL"_s)});
    // A missing source is a content error, 2, not a usage error.
    QCOMPARE(resultado.Status, 2);
    QVERIFY(resultado.Erros.contains(u"não encontrada"_s));
    QCOMPARE(Conteudo(pasta.path()), arquivos);
}

void TesteImportacao::copiaDeArquivoDaBiblia()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"ORIGEM.BBL"_s);
    {
        // In its own block so the writer is gone once Concluir has run, before the source is
        // hashed and read. Each Acrescentar takes book, chapter, verse, text and whether the text
        // is NULL.
        EscritorBiblia escritor(origem);
        escritor.Acrescentar({1, 1, 1, u"No princípio."_s, false});
        escritor.Acrescentar({1, 1, 2, QString(), true});
        escritor.Acrescentar({1, 2, 1, QString(), false});
        escritor.Acrescentar({43, 3, 16, u"Porque Deus amou o mundo."_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Original"_s);
        escritor.DefinirInformacao(u"Licença"_s, u"CC BY"_s);
        escritor.Concluir();
    }
    const QByteArray hashOrigem = Hash(origem);
    // The lower-case extension is accepted as a destination.
    const QString destino = pasta.filePath(u"COPIA.bbl"_s);
    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Erros, QString());
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(Versiculos(destino), Versiculos(origem));
    // The copy keeps NULL (1:1:2) and empty (1:2:1) apart, as well as verse order.
    QCOMPARE(Versiculos(destino),
             (QStringList{u"1\t1\t1\tNo princípio."_s, u"1\t1\t2\t\\N"_s, u"1\t2\t1\t"_s, u"43\t3\t16\tPorque Deus amou o mundo."_s}));
    // The information pairs are copied with their values.
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Original"_s, u"Licença=CC BY"_s}));
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::bibliaLivreTsv()
{
    const QString origem = DADOS + u"/biblia-livre.tsv"_s;
    const QByteArray hashOrigem = Hash(origem);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString destino = pasta.filePath(u"LIVRE.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Status, 0);
    // 66 books, 1189 chapters and 31102 verses, with nothing left out.
    QCOMPARE(resultado.Saida, u"Importados 66 livros, 1189 capítulos e 31102 versículos; nada ignorado.\n"_s);
    const QStringList importados = Versiculos(destino);
    QCOMPARE(importados.size(), 31102);
    // The file has no header and its lines equal the imported ones exactly, so it is already in
    // canonical order and in Versiculos' form.
    QCOMPARE(importados, LinhasTsv(origem, false));
    QCOMPARE(Informacoes(destino), QStringList());
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::accessJet4()
{
    const QString origem = DADOS + u"/jet/versiculos-jet4.mdb"_s;
    const QByteArray hashOrigem = Hash(origem);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString destino = pasta.filePath(u"JET.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QCOMPARE(resultado.Saida, u"Importados 10 livros, 15 capítulos e 40 versículos; nada ignorado.\n"_s);
    // Its TSV in canonical order; «\N» is NULL and stays apart from the empty text of Mt 1:2.
    QStringList esperados = LinhasTsv(DADOS + u"/jet/versiculos-jet4.tsv"_s, true);
    // The Jet TSV is not in canonical order, so the expected lines are sorted by book, chapter and
    // verse as numbers. As text, «10» would sort before «2»; toInt puts 2 first. Equal keys return
    // false, as std::sort needs.
    std::sort(esperados.begin(), esperados.end(), [](const QString &a, const QString &b) {
        const QStringList x = a.split(u'\t'), y = b.split(u'\t');
        for (int i = 0; i < 3; ++i)
            if (x[i].toInt() != y[i].toInt())
                return x[i].toInt() < y[i].toInt();
        return false;
    });
    const QStringList importados = Versiculos(destino);
    QCOMPARE(importados.size(), 40);
    QCOMPARE(importados, esperados);
    // 65:1:4 is NULL and 40:1:2 an empty text, kept apart.
    QVERIFY(importados.contains(u"65\t1\t4\t\\N"_s));
    QVERIFY(importados.contains(u"40\t1\t2\t"_s));
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::moduloSword()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    // KJVA includes Tobit, a book outside the 66. The entries mix notes, divineName, an entity, a
    // section title, a Strong's word, transChange, a note-only verse, a gap at Gen 1:4 and a psalm
    // title with poetic lines.
    CriarModuloSword(modulos, u"Teste"_s, u"RawText"_s, u"KJVA"_s,
                     {{"Gen 1:1", "No princípio<note type=\"study\">Hebraico.</note>criou <divineName>Deus</divineName> "
                                  "os céus &amp; a terra<note>n</note>."},
                      {"Gen 1:2", "<title type=\"section\">Título</title><w lemma=\"strong:H776\">E a terra</w> "
                                  "<transChange type=\"added\">era</transChange> vazia."},
                      {"Gen 1:3", "<note>só nota</note>"},
                      {"Gen 1:5", "E foi a tarde."},
                      {"Ps 3:1", "<title type=\"psalm\" canonical=\"true\">Salmo de Davi.</title>"
                                 "<lg><l>SENHOR, como</l><l>se multiplicaram!</l></lg>"},
                      {"Tob 1:1", "Livro de Tobias."},
                      {"Tob 1:2", "Mais Tobias."},
                      {"Rev 1:1", "Revelação."}},
                     u"Description=Bíblia SWORD de Teste\nAbout=Sobre\\par o módulo\nTextSource=exemplo\n"
                     "DistributionLicense=Public Domain\n"_s,
                     {{"Gen 1:6", "Gen 1:5"}});
    // Listed before the run so the module folder can be shown unchanged after it.
    const QStringList antes = Conteudo(modulos);
    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"SWORD.BBL"_s);

    // «sword:» followed by the module name selects a module found through SWORD_PATH.
    const Resultado resultado = Importar({u"sword:Teste"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    // Left out as empty: Gen 1:3 (a note only), 1:4 (missing before 1:5) and 1:6 (linked to 1:5);
    // Gen 1:7-31 are past the module's last verse of the chapter and are not counted.
    QCOMPARE(resultado.Saida, u"Importados 3 livros, 3 capítulos e 5 versículos; ignorados: 1 livro fora dos 66 "
                              "(2 versículos), 3 versículos vazios.\n"_s);
    // The kept verses: Gen 1:1, 1:2, 1:5, Ps 3:1 and Rev 1:1, giving 3 books and 3 chapters. The
    // canonical psalm title is not in the text, and the notes in 1:1 leave a blank between words
    // but none before «.».
    QCOMPARE(Versiculos(destino), (QStringList{u"1\t1\t1\tNo princípio criou Deus os céus & a terra."_s,
                                               u"1\t1\t2\tE a terra era vazia."_s,
                                               u"1\t1\t5\tE foi a tarde."_s,
                                               u"19\t3\t1\tSENHOR, como se multiplicaram!"_s,
                                               u"66\t1\t1\tRevelação."_s}));
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Bíblia SWORD de Teste"_s, u"Fonte=Sobre o módulo; exemplo"_s,
                                                u"Licença=Public Domain"_s}));
    QCOMPARE(Conteudo(modulos), antes);
}

void TesteImportacao::moduloSwordRecusado_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("trecho");

    QTest::newRow("módulo desconhecido") << u"NaoExiste"_s << u"Módulo SWORD desconhecido: NaoExiste"_s;
    QTest::newRow("comentário, não Bíblia") << u"Comentario"_s << u"não é uma Bíblia"_s;
    QTest::newRow("Bíblia sem texto") << u"Vazio"_s << u"nenhum versículo"_s;
}

void TesteImportacao::moduloSwordRecusado()
{
    QFETCH(QString, modulo);
    QFETCH(QString, trecho);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    // Both modules are made for every row; the row only chooses which one is asked for.
    CriarModuloSword(modulos, u"Comentario"_s, u"RawCom"_s, u"KJV"_s, {{"Gen 1:1", "Um comentário."}});
    // A Bible module with no entries at all.
    CriarModuloSword(modulos, u"Vazio"_s, u"RawText"_s, u"KJV"_s, {});
    const CaminhoSword caminho(modulos);
    // Listed after the modules exist, so only what the run adds would differ.
    const QStringList antes = Conteudo(pasta.path());

    const Resultado resultado = Importar({u"sword:"_s + modulo, pasta.filePath(u"S.BBL"_s)});
    QCOMPARE(resultado.Status, 2);
    QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    QCOMPARE(Conteudo(pasta.path()), antes);
}

// The real module against the cleaned text made from it: the same verses, and every verse that
// differs does so only by a cleaning step that data/README.md lists for biblia-livre.tsv.
void TesteImportacao::swordBibliaLivre()
{
    // The module zip is read in place and unzipped into a temporary folder, so the zip's hash can
    // be checked unchanged at the end.
    const QString zip = DADOS + u"/sword/PorBLivre.zip"_s;
    const QByteArray hashZip = Hash(zip);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    QVERIFY(QDir().mkpath(modulos));
    QProcess unzip;
    // The external unzip tool is used, with up to 60 seconds to finish and a zero exit code
    // required.
    unzip.start(u"unzip"_s, {u"-q"_s, zip, u"-d"_s, modulos});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"PORBLIVRE.BBL"_s);

    const Resultado resultado = Importar({u"sword:PorBLivre"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    // Sl 46:3 is empty in the module (its text is in 46:2); 3 Jo 15 (NRSV) too, but past the chapter's end.
    QCOMPARE(resultado.Saida, u"Importados 66 livros, 1189 capítulos e 31102 versículos; ignorados: "
                              "1 versículo vazio.\n"_s);
    QCOMPARE(Informacoes(destino),
             (QStringList{u"Nome=Bíblia Livre"_s, u"Fonte=BÍBLIA LIVRE; http://sites.google.com/site/biblialivre"_s,
                          u"Licença=Creative Commons Attribution 3.0 Brazil; (C) 2017 Diego Santos, Mario Sérgio & Marco Teles"_s}));

    const QStringList nossos = Versiculos(destino);
    const QStringList referencia = LinhasTsv(DADOS + u"/biblia-livre.tsv"_s, false);
    // Same count, and the loop below also checks each verse key at the same index, so both hold
    // the same verses in the same order.
    QCOMPARE(nossos.size(), referencia.size());

    // The verses cleaned by hand, with what our text has that the reference has not.
    const QHash<QString, QString> aMao = {
        {u"5\t32\t5"_s, u"/fn/keyCorromperam-se ... é deles/*keyobscuro/*fn"_s},   // leaked footnote
        {u"38\t7\t13"_s, u"tamb em"_s},                                              // no-break space for «é»
        {u"46\t16\t24"_s, u"A primeira Carta aos Coríntios foi escrita de Filipos"_s},   // subscription
    };
    // A «)» closing a parenthesis that opened inside a removed footnote.
    const QStringList parenteses = {u"24\t17\t5"_s, u"24\t17\t23"_s, u"25\t1\t19"_s, u"25\t3\t36"_s, u"26\t22\t10"_s,
                                    u"40\t7\t23"_s, u"40\t13\t33"_s, u"40\t23\t5"_s, u"43\t2\t6"_s, u"58\t10\t29"_s,
                                    u"58\t12\t4"_s};
    int brancos = 0;
    QStringList inexplicados;
    for (qsizetype i = 0; i < nossos.size(); ++i) {
        // The first three fields, book, chapter and verse; section(u'\t', 3) below takes
        // everything after them.
        const QString chave = nossos[i].section(u'\t', 0, 2);
        QCOMPARE(chave, referencia[i].section(u'\t', 0, 2));
        const QString nosso = nossos[i].section(u'\t', 3);
        const QString deles = referencia[i].section(u'\t', 3);
        if (nosso == deles)
            continue;
        // A verse cleaned by hand passes if our text contains what the table lists for it.
        if (aMao.contains(chave)) {
            QVERIFY2(nosso.contains(aMao[chave]), qPrintable(nossos[i]));
            continue;
        }
        if (parenteses.contains(chave)) {
            // The stray « )» is removed and simplified() collapses the blanks around it before the
            // blank-before-punctuation check.
            const QString semParentese = QString(nosso).replace(u" )"_s, QString()).simplified();
            QVERIFY2(SoBrancoAntesDePontuacao(semParentese, deles), qPrintable(nossos[i]));
            continue;
        }
        // The only difference allowed with no entry in the lists: each such verse is counted in
        // brancos.
        if (SoBrancoAntesDePontuacao(nosso, deles)) {
            ++brancos;
            continue;
        }
        // Anything else is collected and fails the test, showing the first five.
        inexplicados << nossos[i] + u" ≠ "_s + deles;
    }
    QVERIFY2(inexplicados.isEmpty(), qPrintable(inexplicados.mid(0, 5).join(u'\n')));
    // The README counts 777 italic spans followed by a blank before punctuation; counted by the
    // closing mark (also «)» and «”») there are 791, and none elsewhere.
    QVERIFY2(brancos >= 777 && brancos <= 791, qPrintable(QString::number(brancos)));
    QCOMPARE(Hash(zip), hashZip);
}

// On a terminal the book being read is shown, then overwritten by the summary.
void TesteImportacao::progressoNoTerminal()
{
    // A pseudo-terminal pair: the command writes to the slave, so its output is a terminal, and
    // the test reads what arrived from the master. O_NOCTTY keeps the test from taking either side
    // as its controlling terminal.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(mestre >= 0);
    const auto fecharMestre = qScopeGuard([mestre] { ::close(mestre); });
    QVERIFY(grantpt(mestre) == 0 && unlockpt(mestre) == 0);
    const int escravo = ::open(ptsname(mestre), O_RDWR | O_NOCTTY);
    QVERIFY(escravo >= 0);
    // Declared after the master's guard, so the slave is closed first.
    const auto fecharEscravo = qScopeGuard([escravo] { ::close(escravo); });

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"b.tsv"_s);
    Gravar(origem, "1\t1\t1\ta\n43\t3\t16\tb\n");
    QFile terminal;
    // QFile opened on a descriptor leaves it open when closed by default; the scope guard above
    // closes it.
    QVERIFY(terminal.open(escravo, QIODevice::WriteOnly));
    QTextStream saida(&terminal);
    QString textoErros;
    QTextStream erros(&textoErros);
    QCOMPARE(ExecutarImportacao({origem, pasta.filePath(u"T.BBL"_s)}, saida, erros), 0);
    terminal.close();

    QByteArray lido;
    pollfd espera{mestre, POLLIN, 0};
    // The terminal may hand the output over in pieces, so reads continue until the summary is in
    // or 2 seconds pass with nothing to read.
    while (!lido.contains("nada ignorado.") && ::poll(&espera, 1, 2000) > 0) {
        char bloco[4096];
        const ssize_t n = ::read(mestre, bloco, sizeof bloco);
        if (n <= 0)
            break;
        lido.append(bloco, n);
    }
    const QString texto = QString::fromUtf8(lido);
    // Books 1 and 43 are announced by name as each is read.
    QVERIFY2(texto.contains(u"Importando Gênesis"_s) && texto.contains(u"Importando João"_s), qPrintable(texto));
    // A carriage return and the erase-line sequence come before the summary, so it overwrites the
    // last progress line. Books 1 and 43, one verse each, give 2 books, 2 chapters, 2 verses.
    QVERIFY2(texto.contains(u"\r\033[KImportados 2 livros, 2 capítulos e 2 versículos; nada ignorado."_s), qPrintable(texto));
}

// A QCoreApplication main: the tests need no GUI.
QTEST_GUILESS_MAIN(TesteImportacao)
#include "tst_importacao.moc"
