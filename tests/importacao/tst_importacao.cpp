// The import command end to end: each format from a small fixture, the real Bible in TSV and the
// Access file, the errors with their exit statuses, the destination rules (never overwritten
// without --substituir, nothing left behind, the source never written) and the progress shown on
// a terminal. SWORD modules are in tst_importacao_sword.cpp.
#include "apoio_importacao.h"

#include "importacao/texto_plano.h"
#include "importacao/escritor_biblia.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace apoio_importacao;

// Each private slot is one QTest test, and a slot ending in _data supplies the rows that the slot
// of the same name runs once per row. Every test runs the command in the same process through
// Importar and then reads the destination back through BancoBiblia, using Versiculos and
// Informacoes.
class TesteImportacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatos_data();
    void formatos();
    void deuterocanonicos_data();
    void deuterocanonicos();
    void textoDeFragmentoOsis_data();
    void textoDeFragmentoOsis();
    void erros_data();
    void erros();
    void usoIncorreto_data();
    void usoIncorreto();
    void destinoExistente();
    void copiaDeArquivoDaBiblia();
    void informacoesDaLinhaDeComando_data();
    void informacoesDaLinhaDeComando();
    void numeracaoDosSalmos_data();
    void numeracaoDosSalmos();
    void bibliaLivreTsv();
    void bibliaCatolicaEmTresFormatos();
    void accessJet4();
    void progressoNoTerminal();
};

// Each row either names a fixture under FIXTURES, or gives bytes that formatos writes under that
// name into a temporary folder. The expected verses use the format of Versiculos:
// «livro\tcapítulo\tversículo\ttexto», ordered by reference, with «\N» for a null text.
void TesteImportacao::formatos_data()
{
    QTest::addColumn<QString>("arquivo");          // a fixture in dados/ when `conteudo` is empty
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperados");
    QTest::addColumn<QStringList>("informacoes");
    // The exact summary expected on standard output. formatos appends the newline itself.
    QTest::addColumn<QString>("resumo");

    // Counted from basicos: books 1 and 43 make 2 books, chapters Gn 1 and Jo 3 make 2 chapters,
    // and there are 3 verses.
    const QString tresVersiculos = u"Importados 2 livros, 2 capítulos e 3 versículos; nada ignorado."_s;
    const QStringList basicos = {u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                                 u"1\t1\t2\tE a terra era sem forma e vazia."_s, u"43\t3\t16\tPorque Deus amou o mundo."_s};
    const QByteArray tsv = "1\t1\t1\tNo princípio criou Deus os céus e a terra.\n1\t1\t2\tE a terra era sem forma e vazia.\n"
                           "43\t3\t16\tPorque Deus amou o mundo.\n";

    QTest::newRow("TSV") << u"b.tsv"_s << tsv << basicos << QStringList() << tresVersiculos;
    // The header row is dropped, CRLF ends are stripped and the last line counts without a final
    // newline, so this gives the same three verses as the plain TSV row.
    QTest::newRow("TSV com CRLF, cabeçalho e sem fim de linha final")
        << u"b.txt"_s
        << QByteArray("Livro\tCapítulo\tVersículo\tTexto\r\n1\t1\t1\tNo princípio criou Deus os céus e a terra.\r\n"
                      "1\t1\t2\tE a terra era sem forma e vazia.\r\n43\t3\t16\tPorque Deus amou o mundo.")
        << basicos << QStringList() << tresVersiculos;
    // A «\N» field becomes a null text, which Versiculos prints back as «\N». An empty field stays
    // an empty, non-null text, and blanks at the ends of a text are kept. All three verses are in
    // Gn 1, hence 1 book and 1 chapter.
    QTest::newRow("TSV com texto nulo, vazio e brancos nas pontas")
        << u"b.tsv"_s << QByteArray("1\t1\t1\t\\N\n1\t1\t2\t\n1\t1\t3\t  dois brancos  \n")
        << QStringList{u"1\t1\t1\t\\N"_s, u"1\t1\t2\t"_s, u"1\t1\t3\t  dois brancos  "_s} << QStringList()
        << u"Importados 1 livro, 1 capítulo e 3 versículos; nada ignorado."_s;
    // The UTF-8 byte-order mark is put in front of the plain TSV and the extension is one the
    // import does not know. The result must still equal the plain TSV row.
    QTest::newRow("TSV com BOM, extensão desconhecida")
        << u"b.dat"_s << QByteArray("\xEF\xBB\xBF") + tsv << basicos << QStringList() << tresVersiculos;
    // A doubled quote inside a quoted field becomes one quote. A CRLF inside quotes is stored as a
    // single «\n», as the second expected verse shows. The header row is skipped.
    QTest::newRow("CSV com aspas dobradas e quebra de linha no texto")
        << u"b.csv"_s
        << QByteArray("livro,capitulo,versiculo,texto\n1,1,1,\"E disse Deus: \"\"Haja luz\"\", e houve luz.\"\n"
                      "1,1,2,\"primeira linha\r\nsegunda linha\"\n43,3,16,simples\n")
        << QStringList{u"1\t1\t1\tE disse Deus: \"Haja luz\", e houve luz."_s,
                       u"1\t1\t2\tprimeira linha\nsegunda linha"_s, u"43\t3\t16\tsimples"_s}
        << QStringList() << tresVersiculos;
    // With «;» as separator, the comma in «No princípio, criou» is plain text. Verses Gn 1:1 and
    // Gn 2:1 give 1 book and 2 chapters.
    QTest::newRow("CSV com ponto e vírgula, CRLF e cabeçalho em inglês")
        << u"b.csv"_s << QByteArray("Book;Chapter;Verse;Text\r\n1;1;1;No princípio, criou\r\n1;2;1;Assim\r\n")
        << QStringList{u"1\t1\t1\tNo princípio, criou"_s, u"1\t2\t1\tAssim"_s} << QStringList()
        << u"Importados 1 livro, 2 capítulos e 2 versículos; nada ignorado."_s;
    // The source has no extension and an upper-case, accented header. An unquoted line with extra
    // commas keeps everything after the third comma as one text.
    QTest::newRow("CSV sem aspas com vírgulas no texto, cabeçalho acentuado")
        << u"b"_s << QByteArray("LIVRO,CAPÍTULO,VERSÍCULO,TEXTO\n1,1,1,No princípio, criou Deus, os céus\n")
        << QStringList{u"1\t1\t1\tNo princípio, criou Deus, os céus"_s} << QStringList()
        << u"Importados 1 livro, 1 capítulo e 1 versículo; nada ignorado."_s;
    // The fixture holds one empty verse, which is not written and is counted in the summary. Its
    // header gives the three Informações in the order Nome, Fonte, Licença. Books 1, 19 and 67
    // each have one chapter, hence 3 and 3.
    QTest::newRow("OSIS em contêineres")
        << u"osis-conteiner.xml"_s << QByteArray()
        << QStringList{u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                       u"1\t1\t2\tE a terra estava vazia; e & é."_s, u"1\t1\t3\tHaja luz; e houve luz."_s,
                       u"19\t23\t1\tO SENHOR é o meu pastor; nada me faltará."_s,
                       u"67\t1\t1\tLivro deuterocanônico."_s}
        << QStringList{u"Nome=Bíblia de Teste"_s, u"Fonte=Texto de exemplo"_s, u"Licença=Domínio público"_s}
        << u"Importados 3 livros, 3 capítulos e 5 versículos; ignorados: 1 versículo vazio."_s;
    // Chapters Jo 3, Jo 11 and book 77 chapter 1 give 2 books and 3 chapters. Only Nome comes from
    // this fixture.
    QTest::newRow("OSIS em marcos")
        << u"osis-marcos.xml"_s << QByteArray()
        << QStringList{u"43\t3\t16\tPorque Deus amou o mundo de tal maneira que deu o seu Filho."_s,
                       u"43\t3\t17\tPorque Deus enviou o seu Filho."_s, u"43\t11\t35\tJesus chorou."_s,
                       u"77\t1\t1\tDeutero."_s, u"77\t1\t2\tMais."_s}
        << QStringList{u"Nome=Marcos de Teste"_s}
        << u"Importados 2 livros, 3 capítulos e 5 versículos; nada ignorado."_s;
    // As with the OSIS container fixture, one empty verse is skipped and the header gives the
    // three Informações. Books 1, 66 and 67 each have one chapter.
    QTest::newRow("Zefania")
        << u"zefania.xml"_s << QByteArray()
        << QStringList{u"1\t1\t1\tNo princípio criou Deus os céus e a terra."_s,
                       u"1\t1\t2\tE a terra estava vazia. Fim."_s,
                       u"66\t22\t21\tA graça do Senhor Jesus seja com todos."_s, u"67\t1\t1\tDeutero."_s}
        << QStringList{u"Nome=Bíblia Zefania de Teste"_s, u"Fonte=Feita para os testes"_s, u"Licença=CC0"_s}
        << u"Importados 3 livros, 3 capítulos e 4 versículos; ignorados: 1 versículo vazio."_s;
}

void TesteImportacao::formatos()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperados);
    QFETCH(QStringList, informacoes);
    QFETCH(QString, resumo);

    // The temporary folder and everything in it are removed when pasta goes out of scope at the
    // end of each row.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // A fixture is read where it lies. A row with content gets its own file inside the temporary
    // folder instead.
    QString origem = FIXTURES + u'/' + arquivo;
    if (!conteudo.isEmpty()) {
        origem = pasta.filePath(arquivo);
        Gravar(origem, conteudo);
    }
    // Hash returns an empty array when the file cannot be opened, so the check below also proves
    // the source exists. The last comparison then proves the import never wrote to it.
    const QByteArray hashOrigem = Hash(origem);
    QVERIFY(!hashOrigem.isEmpty());
    const QString destino = pasta.filePath(u"SAIDA.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    // The error stream is compared first, so a failing row prints the import's message rather than
    // only a wrong status.
    QCOMPARE(resultado.Erros, QString());
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(resultado.Saida, resumo + u'\n');   // not a terminal: the summary line only
    QCOMPARE(Versiculos(destino), esperados);
    // Compared as an ordered list, so the order in which the Informações were stored matters, not
    // just the set of them.
    QCOMPARE(Informacoes(destino), informacoes);
    QCOMPARE(Hash(origem), hashOrigem);
}

// The books of Catholic Bibles in every format, by number, USFM code, OSIS name and Zefania
// name or number; the Letter of Jeremiah becomes Baruc 6; books of other canons are named in the
// summary; a Zefania book known only by its number comes with a warning.
void TesteImportacao::deuterocanonicos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("esperados");
    QTest::addColumn<QString>("resumo");
    QTest::addColumn<QString>("aviso");   // in what the import says on its error stream ("": nothing)

    // Books 67 to 78 are taken by number. 72:6 is where the Letter of Jeremiah lives inside Baruc,
    // and 78 is the highest valid number.
    QTest::newRow("TSV por número")
        << u"b.tsv"_s << QByteArray("67\t1\t1\tTobias\n71\t3\t1\tEclo\n72\t6\t1\tCarta\n78\t15\t39\tFim\n")
        << QStringList{u"67\t1\t1\tTobias"_s, u"71\t3\t1\tEclo"_s, u"72\t6\t1\tCarta"_s, u"78\t15\t39\tFim"_s}
        << u"Importados 4 livros, 4 capítulos e 4 versículos; nada ignorado."_s << QString();
    // USFM codes match regardless of case («tob»). Traced: ESG→69, LJE 1:1→72 6:1, S3Y→74, DAG
    // 13→Daniel (27) 13, 1MA→77, 2MA→78. 1ES (2 verses) and MAN (1) are skipped, 3 verses in all.
    // The remaining 14 verses fall in 13 books, with Baruc holding chapters 5 and 6, hence 14
    // chapters.
    QTest::newRow("TSV por código USFM, LJE é Baruc 6, 1ES desconhecido")
        << u"b.tsv"_s
        << QByteArray("GEN\t1\t1\tG\ntob\t1\t1\tT\nJDT\t1\t1\tJ\nESG\t10\t4\tE\nWIS\t7\t7\tW\nSIR\t1\t1\tS\n"
                      "BAR\t5\t9\tB\nLJE\t1\t1\tL\nS3Y\t1\t1\tA\nSUS\t1\t1\tU\nBEL\t1\t1\tD\nDAG\t13\t1\tDg\n"
                      "1MA\t2\t15\tM\n2MA\t1\t1\tN\n1ES\t1\t1\tX\n1ES\t1\t2\tY\nMAN\t1\t1\tZ\n")
        << QStringList{u"1\t1\t1\tG"_s, u"27\t13\t1\tDg"_s, u"67\t1\t1\tT"_s, u"68\t1\t1\tJ"_s, u"69\t10\t4\tE"_s,
                       u"70\t7\t7\tW"_s, u"71\t1\t1\tS"_s, u"72\t5\t9\tB"_s, u"72\t6\t1\tL"_s, u"74\t1\t1\tA"_s,
                       u"75\t1\t1\tU"_s, u"76\t1\t1\tD"_s, u"77\t2\t15\tM"_s, u"78\t1\t1\tN"_s}
        << u"Importados 13 livros, 14 capítulos e 14 versículos; ignorados: 2 livros desconhecidos (1ES, MAN: 3 versículos)."_s
        << QString();
    // A quoted CSV text containing a comma sits next to USFM codes in the book column.
    QTest::newRow("CSV por código USFM")
        << u"b.csv"_s << QByteArray("livro,capitulo,versiculo,texto\nSIR,3,1,\"Filho, ouve\"\n1MA,1,1,a\n")
        << QStringList{u"71\t3\t1\tFilho, ouve"_s, u"77\t1\t1\ta"_s}
        << u"Importados 2 livros, 2 capítulos e 2 versículos; nada ignorado."_s << QString();
    // EpJer 1 becomes Baruc 6, AddEsth becomes 69, PrAzar 74 and 2Macc 78, while 1Esd is unknown.
    // The result is 5 books (69, 70, 72, 74, 78) and 6 chapters, since Baruc has chapters 5 and 6.
    QTest::newRow("OSIS: EpJer é Baruc 6, 1Esd desconhecido")
        << u"b.xml"_s
        << QByteArray("<osis><osisText>"
                      "<div type=\"book\" osisID=\"Bar\"><verse osisID=\"Bar.5.9\">B</verse></div>"
                      "<div type=\"book\" osisID=\"EpJer\"><verse osisID=\"EpJer.1.1\">L</verse>"
                      "<verse osisID=\"EpJer.1.2\">L2</verse></div>"
                      "<div type=\"book\" osisID=\"AddEsth\"><verse osisID=\"AddEsth.10.4\">E</verse></div>"
                      "<div type=\"book\" osisID=\"Wis\"><verse osisID=\"Wis.7.7\">W</verse></div>"
                      "<div type=\"book\" osisID=\"PrAzar\"><verse osisID=\"PrAzar.1.1\">A</verse></div>"
                      "<div type=\"book\" osisID=\"2Macc\"><verse osisID=\"2Macc.1.1\">N</verse></div>"
                      "<div type=\"book\" osisID=\"1Esd\"><verse osisID=\"1Esd.1.1\">X</verse></div>"
                      "</osisText></osis>")
        << QStringList{u"69\t10\t4\tE"_s, u"70\t7\t7\tW"_s, u"72\t5\t9\tB"_s, u"72\t6\t1\tL"_s, u"72\t6\t2\tL2"_s,
                       u"74\t1\t1\tA"_s, u"78\t1\t1\tN"_s}
        << u"Importados 5 livros, 6 capítulos e 7 versículos; ignorados: 1 livro desconhecido (1Esd: 1 versículo)."_s
        << QString();
    // When bname is present it decides the book over bnumber: Judith at 67 becomes 68, «1.
    // Makkabäer» at 72 becomes 77, and Letter of Jeremiah 1:3 becomes 72 6:3. Names are matched in
    // several languages. An unknown book is named in the summary by its bname.
    QTest::newRow("Zefania pelo nome do livro")
        << u"b.xml"_s
        << QByteArray("<XMLBIBLE><BIBLEBOOK bnumber=\"67\" bname=\"Judith\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">J</VERS>"
                      "</CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber=\"70\" bname=\"Eclesiástico\"><CHAPTER cnumber=\"3\">"
                      "<VERS vnumber=\"1\">S</VERS></CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber=\"72\" bname=\"1. Makkabäer\">"
                      "<CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">M</VERS></CHAPTER></BIBLEBOOK>"
                      "<BIBLEBOOK bnumber=\"79\" bname=\"Letter of Jeremiah\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"3\">L</VERS>"
                      "</CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber=\"80\" bname=\"Prayer of Manasseh\"><CHAPTER cnumber=\"1\">"
                      "<VERS vnumber=\"1\">X</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>")
        << QStringList{u"68\t1\t1\tJ"_s, u"71\t3\t1\tS"_s, u"72\t6\t3\tL"_s, u"77\t1\t1\tM"_s}
        << u"Importados 4 livros, 4 capítulos e 4 versículos; ignorados: 1 livro desconhecido (Prayer of Manasseh: "
           "1 versículo)."_s
        << QString();
    // Without bname, bnumber is read by the usual Zefania numbering: 69 is Tobias (67). The import
    // still exits with 0 but writes a warning. Book 74 has no mapping and is reported as «livro
    // 74».
    QTest::newRow("Zefania sem nome: pelo número de costume, com aviso")
        << u"b.xml"_s
        << QByteArray("<XMLBIBLE><BIBLEBOOK bnumber=\"69\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">T</VERS>"
                      "</CHAPTER></BIBLEBOOK><BIBLEBOOK bnumber=\"74\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">X</VERS>"
                      "</CHAPTER></BIBLEBOOK></XMLBIBLE>")
        << QStringList{u"67\t1\t1\tT"_s}
        << u"Importados 1 livro, 1 capítulo e 1 versículo; ignorados: 1 livro desconhecido (livro 74: 1 versículo)."_s
        << u"quiltora: aviso: o livro 69 do arquivo Zefania não tem nome (bname) e foi lido como Tobias"_s;
}

void TesteImportacao::deuterocanonicos()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, esperados);
    QFETCH(QString, resumo);
    QFETCH(QString, aviso);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(arquivo);
    // Every row here has content, so the source is always written into the temporary folder.
    Gravar(origem, conteudo);
    const QString destino = pasta.filePath(u"SAIDA.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(resultado.Saida, resumo + u'\n');
    // An empty aviso demands a silent error stream. Otherwise only the start of the stream is
    // checked, so text after the warning does not fail the row.
    if (aviso.isEmpty())
        QCOMPARE(resultado.Erros, QString());
    else
        QVERIFY2(resultado.Erros.startsWith(aviso), qPrintable(resultado.Erros));
    QCOMPARE(Versiculos(destino), esperados);
}

// Rows for TextoDeFragmentoOsis, called directly on a fragment of OSIS markup. They fix how notes,
// other tags, entities and whitespace turn into plain verse text.
void TesteImportacao::textoDeFragmentoOsis_data()
{
    QTest::addColumn<QString>("fragmento");
    QTest::addColumn<QString>("esperado");

    // A dropped note leaves one blank between words. No blank is added before punctuation or
    // closing quotes, after a hyphen, or next to a blank that is already there.
    QTest::newRow("nota entre palavras deixa um branco") << u"Deus<note>n</note>criou"_s << u"Deus criou"_s;
    QTest::newRow("nota antes de pontuação não deixa") << u"moedas<note>n</note>?"_s << u"moedas?"_s;
    QTest::newRow("nota antes de aspas e ponto") << u"centavo<note>n</note>.”"_s << u"centavo.”"_s;
    QTest::newRow("nota depois de pontuação") << u"fim.<note>n</note>E"_s << u"fim. E"_s;
    QTest::newRow("nota depois de hífen") << u"disse-<note>n</note>lhe"_s << u"disse-lhe"_s;
    QTest::newRow("nota com branco ao lado") << u"Deus <note>n</note>criou"_s << u"Deus criou"_s;
    // Nested notes are dropped as a whole, together with the text between them.
    QTest::newRow("notas aninhadas") << u"a<note>x<note>y</note>z</note>b"_s << u"a b"_s;
    // A title is dropped together with its text. A <w> tag is dropped but its text is kept.
    QTest::newRow("título e Strong's") << u"<title type=\"psalm\">Salmo</title><w lemma=\"strong:H1\">Ah</w> SENHOR"_s
                                       << u"Ah SENHOR"_s;
    // Poetic lines and an empty line break each separate their words with one blank, as a dropped
    // note does.
    QTest::newRow("linhas poéticas separam") << u"<lg><l>um</l><l>dois</l></lg>"_s << u"um dois"_s;
    QTest::newRow("quebra de linha vazia separa") << u"um<lb/>dois"_s << u"um dois"_s;
    // The named entities amp and lt are decoded, as are decimal and hex character references. An
    // unknown entity such as «&nome;» stays as written.
    QTest::newRow("entidades") << u"a &amp; b &lt; c &#233; &#xE9; &nome;"_s << u"a & b < c é é &nome;"_s;
    QTest::newRow("brancos repetidos e nas pontas") << u"  um \n\t dois  "_s << u"um dois"_s;
    // A comment leaves no blank («umdois»), and the «<note>» inside it does not start a note.
    QTest::newRow("comentário") << u"um<!-- <note> -->dois"_s << u"umdois"_s;
    QTest::newRow("fim de nota sem início, da entrada anterior") << u"</note>texto"_s << u"texto"_s;
    QTest::newRow("nota aberta até o fim") << u"texto<note>resto"_s << u"texto"_s;
    QTest::newRow("etiqueta cortada no fim") << u"texto <w lemma="_s << u"texto"_s;
    // An empty tag name such as «<>» or «< />» is dropped as a tag, with nothing put in its place.
    QTest::newRow("etiqueta sem nome") << u"a<>b< />c"_s << u"abc"_s;
    // The namespace prefix is ignored, so «osis:note» is dropped like a plain note.
    QTest::newRow("prefixo de espaço de nomes") << u"a<osis:note>n</osis:note>b"_s << u"a b"_s;
    // A fragment made only of a note gives an empty text.
    QTest::newRow("só uma nota") << u"<note>n</note>"_s << QString();
    // An «&» inside a dropped element once stopped the scan for good (the import never ended).
    QTest::newRow("entidade dentro de nota") << u"a<note>x &amp; y</note>b"_s << u"a b"_s;
    // Inside a dropped element, a stray «&» with no «;» is dropped with the rest, and decoding
    // resumes after the note ends.
    QTest::newRow("& solto dentro de nota") << u"a<note>R&D</note>b &amp; c"_s << u"a b & c"_s;
    QTest::newRow("& no fim de nota aberta") << u"a<note>&"_s << u"a"_s;
    // The title is dropped together with its nested note and the entities in both. Only the «&lt;»
    // outside them is decoded.
    QTest::newRow("entidade em título e nota aninhados")
        << u"<title>A &amp; B<note>&#233;&</note></title>texto &lt;"_s << u"texto <"_s;
    // Unlike a note, transChange keeps its text and the source's blanks, so even the blank before
    // the full stop stays.
    QTest::newRow("itálico mantém o branco da fonte")
        << u"Meonotai <transChange type=\"added\">x</transChange> ."_s << u"Meonotai x ."_s;
}

void TesteImportacao::textoDeFragmentoOsis()
{
    QFETCH(QString, fragmento);
    QFETCH(QString, esperado);
    QCOMPARE(TextoDeFragmentoOsis(fragmento), esperado);
}

void TesteImportacao::erros_data()
{
    QTest::addColumn<QString>("arquivo");          // a fixture of tests/dados when `conteudo` is empty
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("trechos");      // all in the message

    const QByteArray osisInicio = "<osis><osisText><div type=\"book\" osisID=\"Gen\">\n";
    // Book numbers outside 1 to 78 are rejected. The message for 79 names that range.
    QTest::newRow("TSV livro 0") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n0\t1\t1\tb\n")
                                 << QStringList{u"linha 2"_s, u"livro inválido «0»"_s};
    QTest::newRow("TSV livro 79") << u"b.tsv"_s << QByteArray("67\t1\t1\ta\n79\t1\t1\ta\n")
                                  << QStringList{u"linha 2"_s, u"livro inválido «79»"_s, u"1 a 78"_s};
    // A four-letter code does not match any three-letter USFM code, and the message mentions USFM.
    QTest::newRow("TSV código de quatro letras") << u"b.tsv"_s << QByteArray("GENE\t1\t1\ta\n")
                                                 << QStringList{u"linha 1"_s, u"livro inválido «GENE»"_s, u"USFM"_s};
    QTest::newRow("TSV capítulo não numérico") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n1\t1\t2\tb\n1\tum\t3\tc\n")
                                               << QStringList{u"linha 3"_s, u"capítulo inválido «um»"_s};
    QTest::newRow("TSV versículo negativo") << u"b.tsv"_s << QByteArray("1\t1\t-1\ta\n")
                                            << QStringList{u"linha 1"_s, u"versículo inválido"_s};
    QTest::newRow("TSV três campos") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n1\t1\tb\n")
                                     << QStringList{u"linha 2"_s, u"esperados 4 campos"_s};
    // A blank line between verses fails at its own line. A trailing newline, as in the formatos
    // rows, does not.
    QTest::newRow("TSV linha vazia no meio") << u"b.tsv"_s << QByteArray("1\t1\t1\ta\n\n1\t1\t2\tb\n")
                                             << QStringList{u"linha 2"_s};
    // A second Gn 1:1 is rejected at the line where it repeats.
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
    // Well-formed XML whose root element is neither OSIS nor Zefania is refused, and the message
    // names the root.
    QTest::newRow("XML que não é Bíblia") << u"b.xml"_s << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                          << QStringList{u"elemento raiz html"_s};
    // The explicit size of 16 makes QByteArray keep the embedded zero bytes instead of stopping at
    // the first one.
    QTest::newRow("arquivo binário") << u"b.png"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                     << QStringList{u"não é uma Bíblia"_s};
    // A file with only blank lines is reported as empty rather than as a bad line.
    QTest::newRow("arquivo vazio") << u"b.tsv"_s << QByteArray("\n\n") << QStringList{u"vazio"_s};
    QTest::newRow("texto sem colunas") << u"b.txt"_s << QByteArray("Um texto qualquer\nsem colunas\n")
                                       << QStringList{u"não é uma Bíblia"_s};
    // Both Access fixtures open, but neither has a table named Versículos.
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
    QString origem;
    // Rows without content use a file from the test data, which stays outside pasta. Only the
    // written sources are inside it.
    if (conteudo.isEmpty()) {
        origem = Fixture(arquivo);
    } else {
        origem = pasta.filePath(arquivo);
        Gravar(origem, conteudo);
    }
    const QByteArray hashOrigem = Hash(origem);
    QVERIFY(!hashOrigem.isEmpty());
    // The listing includes a written source, so the comparison below checks that nothing was added
    // next to it: no destination and no temporary file.
    const QStringList antes = Conteudo(pasta.path());

    const Resultado resultado = Importar({origem, pasta.filePath(u"SAIDA.BBL"_s)});
    // Status 2 is what every failure of the source's content gives in these rows.
    QCOMPARE(resultado.Status, 2);
    QVERIFY(resultado.Erros.startsWith(u"quiltora: "_s));
    for (const QString &trecho : trechos)
        QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    // On failure nothing goes to standard output, not even a partial summary.
    QCOMPARE(resultado.Saida, QString());
    QCOMPARE(Conteudo(pasta.path()), antes);   // nothing written, no temporary file left
    QCOMPARE(Hash(origem), hashOrigem);
}

// Usage errors, each expected to end with status 64. The temporary current folder catches any
// DESTINO that might be created by mistake.
void TesteImportacao::usoIncorreto_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("trecho");

    QTest::newRow("sem argumentos") << QStringList() << u"faltam argumentos"_s;
    QTest::newRow("só a origem") << QStringList{u"ORIGEM"_s} << u"faltam argumentos"_s;
    // --substituir does not count as a positional argument, so ORIGEM alone is still missing
    // DESTINO.
    QTest::newRow("só --substituir com a origem") << QStringList{u"ORIGEM"_s, u"--substituir"_s} << u"faltam argumentos"_s;
    QTest::newRow("argumentos demais") << QStringList{u"A"_s, u"B"_s, u"C"_s} << u"argumentos demais: C"_s;
    QTest::newRow("opção desconhecida") << QStringList{u"--forcar"_s, u"A"_s, u"B"_s} << u"opção desconhecida: --forcar"_s;
    // The «sword:» prefix with no module name fails on the name. usoIncorreto does not expect the
    // usage line for this row.
    QTest::newRow("módulo SWORD sem nome") << QStringList{u"sword:"_s, u"B"_s} << u"nome do módulo"_s;
    QTest::newRow("--nome sem valor") << QStringList{u"A"_s, u"B"_s, u"--nome"_s} << u"falta o valor de --nome"_s;
    QTest::newRow("--salmos com outro valor") << QStringList{u"A"_s, u"B"_s, u"--salmos"_s, u"latina"_s}
                                              << u"valor inválido para --salmos: «latina» (use hebraica ou grega)."_s;
    QTest::newRow("--titulos-dos-salmos sem valor") << QStringList{u"A"_s, u"B"_s, u"--titulos-dos-salmos"_s}
                                                    << u"falta o valor de --titulos-dos-salmos"_s;
    // --licenca takes «B» as its value, so only A is left as a positional argument and DESTINO is
    // missing.
    QTest::newRow("--licenca sem valor, e sem DESTINO") << QStringList{u"A"_s, u"--licenca"_s, u"B"_s}
                                                        << u"faltam argumentos"_s;
}

void TesteImportacao::usoIncorreto()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, trecho);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QVERIFY(QDir::setCurrent(pasta.path()));   // a stray DESTINO would land here
    // Declared after pasta, the guard runs first, so the process leaves the folder before
    // QTemporaryDir deletes it.
    const auto voltar = qScopeGuard([] { QDir::setCurrent(QDir::tempPath()); });
    const Resultado resultado = Importar(argumentos);
    QCOMPARE(resultado.Status, 64);
    QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    if (trecho != u"nome do módulo")
        QVERIFY(resultado.Erros.contains(u"Uso: quiltora --importar ORIGEM DESTINO.BBL [--substituir]"_s));
    // Run in the empty current folder, a usage error must leave it empty.
    QCOMPARE(Conteudo(pasta.path()), QStringList());
}

// The steps share one folder and run in order. Each later step relies on the destination left by
// the one before: first non-Bible bytes, then the replaced Bible.
void TesteImportacao::destinoExistente()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"nova.tsv"_s);
    Gravar(origem, "1\t1\t1\tNovo texto.\n");
    const QString malformada = pasta.filePath(u"ruim.tsv"_s);
    Gravar(malformada, "1\t1\t1\ta\n1\tx\t2\tb\n");
    const QString destino = pasta.filePath(u"BIBLIA.BBL"_s);
    Gravar(destino, "conteúdo anterior");
    const QByteArray hashAnterior = Hash(destino);
    const QStringList arquivos = Conteudo(pasta.path());

    // Without --substituir: refused, destination untouched.
    Resultado resultado = Importar({origem, destino});
    // An existing destination without --substituir gives status 73. The message names both the
    // conflict and the option.
    QCOMPARE(resultado.Status, 73);
    QVERIFY2(resultado.Erros.contains(u"já existe"_s) && resultado.Erros.contains(u"--substituir"_s), qPrintable(resultado.Erros));
    QCOMPARE(Hash(destino), hashAnterior);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // With --substituir but a malformed source: still untouched.
    resultado = Importar({u"--substituir"_s, malformada, destino});
    // A malformed source fails with status 2 even with --substituir, and the old destination stays
    // byte for byte the same.
    QCOMPARE(resultado.Status, 2);
    QCOMPARE(Hash(destino), hashAnterior);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // With --substituir (anywhere among the arguments): replaced.
    resultado = Importar({origem, u"--substituir"_s, destino});
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(Versiculos(destino), QStringList{u"1\t1\t1\tNovo texto."_s});
    // After replacement the folder holds the same names as before, so the new file took the old
    // one's place and nothing else was left.
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // The same file as source and destination is refused even with --substituir.
    const QByteArray hashNovo = Hash(destino);
    resultado = Importar({destino, destino, u"--substituir"_s});
    // Naming the same path as source and destination is a usage error (64), checked before
    // --substituir could allow any writing.
    QCOMPARE(resultado.Status, 64);
    QCOMPARE(Hash(destino), hashNovo);

    // A destination in a folder that does not exist, or a folder itself.
    resultado = Importar({origem, pasta.filePath(u"nao/existe/B.BBL"_s)});
    // A destination in a missing folder, or a path that is a folder, gives 73 like an existing
    // file, even with --substituir.
    QCOMPARE(resultado.Status, 73);
    resultado = Importar({origem, pasta.path(), u"--substituir"_s});
    QCOMPARE(resultado.Status, 73);
    QCOMPARE(Conteudo(pasta.path()), arquivos);

    // A source that does not exist.
    resultado = Importar({pasta.filePath(u"nenhuma.tsv"_s), pasta.filePath(u"C.BBL"_s)});
    // A missing source is a source error (2) and writes nothing.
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
        EscritorBiblia escritor(origem);
        // The fields are book, chapter, verse, text and a null flag. Gn 1:2 is null and Gn 2:1 is
        // an empty non-null text, and the copy must keep the two apart.
        escritor.Acrescentar({1, 1, 1, u"No princípio."_s, false});
        escritor.Acrescentar({1, 1, 2, QString(), true});
        escritor.Acrescentar({1, 2, 1, QString(), false});
        escritor.Acrescentar({43, 3, 16, u"Porque Deus amou o mundo."_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Original"_s);
        escritor.DefinirInformacao(u"Licença"_s, u"CC BY"_s);
        escritor.Concluir();
    }
    const QByteArray hashOrigem = Hash(origem);
    const QString destino = pasta.filePath(u"COPIA.bbl"_s);
    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Erros, QString());
    QCOMPARE(resultado.Status, 0);
    // Importing a .BBL copies it: the same verses, read through the same BancoBiblia path, and the
    // same Informações in the order they were defined.
    QCOMPARE(Versiculos(destino), Versiculos(origem));
    QCOMPARE(Versiculos(destino),
             (QStringList{u"1\t1\t1\tNo princípio."_s, u"1\t1\t2\t\\N"_s, u"1\t2\t1\t"_s, u"43\t3\t16\tPorque Deus amou o mundo."_s}));
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Original"_s, u"Licença=CC BY"_s}));
    QCOMPARE(Hash(origem), hashOrigem);
}

void TesteImportacao::informacoesDaLinhaDeComando_data()
{
    // When true, the source is a .BBL carrying Nome=Original and Licença=CC BY. When false, it is
    // a one-verse TSV that carries no Informações.
    QTest::addColumn<bool>("origemComInformacoes");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("esperadas");

    // Values are accepted both as the next argument and after «=», and they are stored in the
    // order the options were given.
    QTest::newRow("TSV, as três, na ordem dada")
        << false << QStringList{u"--nome"_s, u"Bíblia X"_s, u"--fonte=de onde; e mais"_s, u"--licenca"_s, u"CC BY 3.0 BR"_s}
        << QStringList{u"Nome=Bíblia X"_s, u"Fonte=de onde; e mais"_s, u"Licença=CC BY 3.0 BR"_s};
    // The accented spelling --licença is also accepted. Inner runs of whitespace become one blank,
    // and the ends are trimmed.
    QTest::newRow("--licença com acento, brancos apertados")
        << false << QStringList{u"--licença"_s, u"  Domínio\n  público "_s} << QStringList{u"Licença=Domínio público"_s};
    QTest::newRow("um valor vazio não é gravado") << false << QStringList{u"--nome="_s} << QStringList();
    // The option replaces the source's Nome. In the expected order, the kept Licença comes first
    // and the overriding Nome after it.
    QTest::newRow("a opção vale mais que a origem")
        << true << QStringList{u"--nome"_s, u"Novo"_s}
        << QStringList{u"Licença=CC BY"_s, u"Nome=Novo"_s};
    QTest::newRow("sem opções, o que a origem diz") << true << QStringList()
                                                    << QStringList{u"Nome=Original"_s, u"Licença=CC BY"_s};
}

// What the file says about itself can be given on the command line, for formats that cannot
// say it (TSV, CSV) or to correct what the source says.
void TesteImportacao::informacoesDaLinhaDeComando()
{
    QFETCH(bool, origemComInformacoes);
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, esperadas);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QString origem;
    if (origemComInformacoes) {
        origem = pasta.filePath(u"ORIGEM.BBL"_s);
        EscritorBiblia escritor(origem);
        escritor.Acrescentar({1, 1, 1, u"No princípio."_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Original"_s);
        escritor.DefinirInformacao(u"Licença"_s, u"CC BY"_s);
        escritor.Concluir();
    } else {
        origem = pasta.filePath(u"origem.tsv"_s);
        Gravar(origem, "1\t1\t1\tNo princípio.\n");
    }
    const QString destino = pasta.filePath(u"DESTINO.BBL"_s);
    // The options follow the two positional arguments.
    const Resultado resultado = Importar(QStringList{origem, destino} + opcoes);
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QCOMPARE(Informacoes(destino), esperadas);
}

// How the source numbers the psalms, for the formats that cannot say it, is given on the command
// line and stored in the file's Informações, where the query reads it; without the options the
// file says nothing (Hebrew chapters, titles not counted). A Bible file copied keeps what it said.
void TesteImportacao::numeracaoDosSalmos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("esperadas");

    // The same Psalm 22:1 in each of the four text formats, so every format is checked with and
    // without the options.
    const QList<std::pair<QString, QByteArray>> fontes = {
        {u"s.tsv"_s, "19\t22\t1\tO Senhor é o meu pastor.\n"},
        {u"s.csv"_s, "19,22,1,O Senhor é o meu pastor.\n"},
        {u"s-osis.xml"_s, "<osis><osisText osisIDWork=\"T\"><verse osisID=\"Ps.22.1\">O Senhor é o meu pastor.</verse>"
                          "</osisText></osis>\n"},
        {u"s-zefania.xml"_s, "<XMLBIBLE biblename=\"T\"><BIBLEBOOK bnumber=\"19\"><CHAPTER cnumber=\"22\"><VERS vnumber=\"1\">"
                             "O Senhor é o meu pastor.</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>\n"},
    };
    for (const auto &[arquivo, conteudo] : fontes) {
        QTest::addRow("%s, grega e contados", qPrintable(arquivo))
            << arquivo << conteudo << QStringList{u"--salmos"_s, u"grega"_s, u"--titulos-dos-salmos"_s, u"contados"_s}
            << QStringList{u"Numeração dos Salmos=Grega"_s, u"Títulos dos Salmos=Contados"_s};
        QTest::addRow("%s, sem as opções", qPrintable(arquivo)) << arquivo << conteudo << QStringList() << QStringList();
    }
    // The accented option name and the «--opção=valor» form are both accepted. «não-contados» is
    // stored as «Não contados», and the value «Hebraica» is matched whatever its case. Storage
    // follows the order of the command line.
    QTest::newRow("hebraica, não-contados com acento, --opção=valor")
        << u"s.tsv"_s << fontes[0].second << QStringList{u"--títulos-dos-salmos=não-contados"_s, u"--salmos=Hebraica"_s}
        << QStringList{u"Títulos dos Salmos=Não contados"_s, u"Numeração dos Salmos=Hebraica"_s};
    QTest::newRow("só a numeração") << u"s.tsv"_s << fontes[0].second << QStringList{u"--salmos"_s, u"grega"_s}
                                    << QStringList{u"Numeração dos Salmos=Grega"_s};
}

void TesteImportacao::numeracaoDosSalmos()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, esperadas);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(arquivo);
    Gravar(origem, conteudo);
    const QString destino = pasta.filePath(u"DESTINO.BBL"_s);
    const Resultado resultado = Importar(QStringList{origem, destino} + opcoes);
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    // The options are only recorded. The verse stays at 19 22 1 whichever numbering was given.
    QCOMPARE(Versiculos(destino), QStringList{u"19\t22\t1\tO Senhor é o meu pastor."_s});
    // Only the two psalm entries are compared, so any other Informações a source carries do not
    // affect the rows.
    const auto dosSalmos = [](const QStringList &informacoes) {
        return informacoes.filter(QRegularExpression(u"^(Numeração|Títulos) dos Salmos="_s));
    };
    QCOMPARE(dosSalmos(Informacoes(destino)), esperadas);

    // A copy of the Bible file says the same.
    const QString copia = pasta.filePath(u"COPIA.BBL"_s);
    // The .BBL just written is itself imported, which checks that the psalm entries carry over in
    // a copy.
    const Resultado copiado = Importar({destino, copia});
    QVERIFY2(copiado.Status == 0, qPrintable(copiado.Erros));
    QCOMPARE(dosSalmos(Informacoes(copia)), esperadas);
}

// The whole Bíblia Livre as TSV without a header: 66 books, 1189 chapters and 31102 verses. The
// imported verses must equal the source lines one for one, which also requires the source to be in
// canonical order.
void TesteImportacao::bibliaLivreTsv()
{
    const QString origem = Texto(u"biblia-livre.tsv"_s);
    const QByteArray hashOrigem = Hash(origem);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString destino = pasta.filePath(u"LIVRE.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QCOMPARE(resultado.Status, 0);
    QCOMPARE(resultado.Saida, u"Importados 66 livros, 1189 capítulos e 31102 versículos; nada ignorado.\n"_s);
    const QStringList importados = Versiculos(destino);
    QCOMPARE(importados.size(), 31102);
    QCOMPARE(importados, LinhasTsv(origem, false));
    QCOMPARE(Informacoes(destino), QStringList());
    QCOMPARE(Hash(origem), hashOrigem);
}

namespace {

// The OSIS names of books 1 to 78 (none for 73: the Letter of Jeremiah is written as EpJer).
} // namespace

// A Catholic Bible of 73 books (the Bíblia Livre and chapters of the seven deuterocanonical
// books of the World English Bible, tests/dados/catolica) written as TSV with USFM codes, as OSIS
// and as Zefania, each the way those formats name the books (the Letter of Jeremiah as a book of
// its own in OSIS and Zefania): the three imports make the same Bible.
void TesteImportacao::bibliaCatolicaEmTresFormatos()
{
    // To the 31102 verses of the Bíblia Livre the fixture adds the deuterocanonical verses.
    // Together they must give the 31493 of the summary below.
    QList<VersiculoTsv> versiculos = LerVersiculos(LinhasTsv(Texto(u"biblia-livre.tsv"_s), false));
    QCOMPARE(versiculos.size(), 31102);
    versiculos += LerVersiculos(LinhasTsv(Fixture(u"catolica/deuterocanonicos-web.tsv"_s), false));
    QStringList esperados;
    // esperados keeps the input order while Versiculos sorts by reference, so the hashes agree
    // only if the two sources together are already in book, chapter, verse order.
    for (const VersiculoTsv &v : std::as_const(versiculos))
        esperados << u"%1\t%2\t%3\t%4"_s.arg(v.livro).arg(v.capitulo).arg(v.versiculo).arg(v.texto);

    // In the Catholic numbering the Letter of Jeremiah is Baruc 6, and each format below writes it
    // as a book of its own.
    const auto cartaDeJeremias = [](const VersiculoTsv &v) { return v.livro == 72 && v.capitulo == 6; };
    // Codes for the seven books present, and only these are looked up.
    const QHash<int, const char *> usfm = {{67, "TOB"}, {68, "JDT"}, {70, "WIS"}, {71, "SIR"}, {72, "BAR"},
                                           {77, "1MA"}, {78, "2MA"}};
    QByteArray tsv = "livro\tcapitulo\tversiculo\ttexto\n";
    QByteArray osis = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText osisIDWork=\"Teste\">\n";
    QByteArray zefania = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XMLBIBLE biblename=\"Teste\">\n";
    // The numbers Zefania files give these books, with their English names.
    const QHash<int, std::pair<int, const char *>> zefaniaDeutero = {
        {67, {69, "Tobit"}}, {68, {67, "Judith"}}, {70, {68, "Wisdom"}}, {71, {70, "Sirach"}}, {72, {71, "Baruch"}},
        {77, {72, "1 Maccabees"}}, {78, {73, "2 Maccabees"}}};
    QString livroZefania;
    int capituloZefania = 0;
    // Closes the open CHAPTER and BIBLEBOOK. Resetting the chapter to 0 makes the next book open a
    // new CHAPTER even when its first chapter number equals the last one written.
    const auto fecharZefania = [&] {
        if (capituloZefania != 0)
            zefania += "</CHAPTER>";
        if (!livroZefania.isEmpty())
            zefania += "</BIBLEBOOK>\n";
        capituloZefania = 0;
    };
    for (const VersiculoTsv &v : std::as_const(versiculos)) {
        const bool carta = cartaDeJeremias(v);
        // XML needs the escaped text, while the TSV line takes the raw text.
        const QByteArray texto = v.texto.toHtmlEscaped().toUtf8();
        // Books 1 to 66 are written by number and deuterocanonical books by USFM code. The letter
        // is written in lower case to exercise case-insensitive matching, and as chapter 1: Baruc
        // 6:3 becomes «lje 1 3», which the import maps back to 72 6 3.
        if (v.livro <= 66)
            tsv += QByteArray::number(v.livro);
        else
            tsv += carta ? "lje" : usfm.value(v.livro);
        tsv += '\t' + QByteArray::number(carta ? 1 : v.capitulo) + '\t' + QByteArray::number(v.versiculo) + '\t'
               + v.texto.toUtf8() + '\n';

        // For example, Baruc 6:3 gives «EpJer.1.3», and book 19 chapter 23 verse 1 gives
        // NOMES_OSIS[18], «Ps.23.1». The verses go straight under osisText, with no book div.
        const QByteArray id = carta ? "EpJer.1."_ba + QByteArray::number(v.versiculo)
                                    : NOMES_OSIS[v.livro - 1] + "."_ba + QByteArray::number(v.capitulo) + '.'
                                          + QByteArray::number(v.versiculo);
        osis += "<verse osisID=\"" + id + "\">" + texto + "</verse>\n";

        // Keyed by text, so the letter («carta») starts its own BIBLEBOOK even though its verses
        // carry book 72, like Baruc.
        const QString livro = carta ? u"carta"_s : QString::number(v.livro);
        if (livro != livroZefania) {
            fecharZefania();
            livroZefania = livro;
            // The letter is book 79 with its English bname, and each deuterocanonical book gets
            // its Zefania number and name from zefaniaDeutero. Books 1 to 66 are written by number
            // only.
            if (carta)
                zefania += "<BIBLEBOOK bnumber=\"79\" bname=\"Letter of Jeremiah\">";
            else if (v.livro > 66)
                zefania += "<BIBLEBOOK bnumber=\"" + QByteArray::number(zefaniaDeutero[v.livro].first) + "\" bname=\""
                           + zefaniaDeutero[v.livro].second + "\">";
            else
                zefania += "<BIBLEBOOK bnumber=\"" + QByteArray::number(v.livro) + "\">";
        }
        // The letter restarts at chapter 1 inside its own BIBLEBOOK, and the chapter changes
        // whenever this number differs from the one open.
        const int capitulo = carta ? 1 : v.capitulo;
        if (capitulo != capituloZefania) {
            if (capituloZefania != 0)
                zefania += "</CHAPTER>";
            zefania += "<CHAPTER cnumber=\"" + QByteArray::number(capitulo) + "\">";
            capituloZefania = capitulo;
        }
        zefania += "<VERS vnumber=\"" + QByteArray::number(v.versiculo) + "\">" + texto + "</VERS>\n";
    }
    // Closes the last chapter and book before the root is closed.
    fecharZefania();
    osis += "</osisText></osis>\n";
    zefania += "</XMLBIBLE>\n";

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QList<std::pair<QString, QByteArray>> fontes = {
        {u"catolica.tsv"_s, tsv}, {u"catolica-osis.xml"_s, osis}, {u"catolica-zefania.xml"_s, zefania}};
    const QString resumo = u"Importados 73 livros, 1199 capítulos e 31493 versículos; nada ignorado.\n"_s;
    for (const auto &[nome, conteudo] : fontes) {
        const QString origem = pasta.filePath(nome);
        Gravar(origem, conteudo);
        const QString destino = pasta.filePath(nome + u".BBL"_s);
        const Resultado resultado = Importar({origem, destino});
        QVERIFY2(resultado.Status == 0, qPrintable(nome + u": "_s + resultado.Erros));
        QCOMPARE(resultado.Saida, resumo);
        const QStringList lidos = Versiculos(destino);
        QCOMPARE(lidos.size(), esperados.size());
        // The lines are compared by hash, so a mismatch reports only the format's name rather than
        // two lists of 31493 lines.
        QVERIFY2(HashDosVersiculos(lidos) == HashDosVersiculos(esperados), qPrintable(nome));
    }
}

// An Access (Jet 4) file whose expected content is a companion TSV with a header.
void TesteImportacao::accessJet4()
{
    const QString origem = Fixture(u"jet/versiculos-jet4.mdb"_s);
    const QByteArray hashOrigem = Hash(origem);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString destino = pasta.filePath(u"JET.BBL"_s);

    const Resultado resultado = Importar({origem, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QCOMPARE(resultado.Saida, u"Importados 10 livros, 15 capítulos e 40 versículos; nada ignorado.\n"_s);
    // Its TSV in canonical order; «\N» is NULL and stays apart from the empty text of Mt 1:2.
    QStringList esperados = LinhasTsv(Fixture(u"jet/versiculos-jet4.tsv"_s), true);
    // Sorts by number, field by field, over book, chapter and verse, because a text sort would put
    // «10» before «2». Equal references compare as false, as std::sort requires.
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
    // The Access NULL in book 65 and the empty text of Mt 1:2 must come out different: «\N» versus
    // nothing.
    QVERIFY(importados.contains(u"65\t1\t4\t\\N"_s));
    QVERIFY(importados.contains(u"40\t1\t2\t"_s));
    QCOMPARE(Hash(origem), hashOrigem);
}

// On a terminal the book being read is shown, then overwritten by the summary.
void TesteImportacao::progressoNoTerminal()
{
    // A pseudo-terminal pair. The import writes to the slave side, which it sees as a terminal,
    // and the test reads what it wrote from the master. O_NOCTTY keeps either side from becoming
    // the process's controlling terminal.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(mestre >= 0);
    const auto fecharMestre = qScopeGuard([mestre] { ::close(mestre); });
    // The slave device can only be opened after grantpt and unlockpt succeed on the master.
    QVERIFY(grantpt(mestre) == 0 && unlockpt(mestre) == 0);
    const int escravo = ::open(ptsname(mestre), O_RDWR | O_NOCTTY);
    QVERIFY(escravo >= 0);
    const auto fecharEscravo = qScopeGuard([escravo] { ::close(escravo); });

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"b.tsv"_s);
    Gravar(origem, "1\t1\t1\ta\n43\t3\t16\tb\n");
    QFile terminal;
    // Opening a QFile on a descriptor does not take ownership by default, so closing the QFile
    // leaves the descriptor for fecharEscravo to close.
    QVERIFY(terminal.open(escravo, QIODevice::WriteOnly));
    QTextStream saida(&terminal);
    QString textoErros;
    QTextStream erros(&textoErros);
    QCOMPARE(ExecutarImportacao({origem, pasta.filePath(u"T.BBL"_s)}, saida, erros), 0);
    terminal.close();

    QByteArray lido;
    // Reads until the summary appears, or until no data has arrived for 2 seconds. A read that
    // returns zero or an error ends the loop.
    pollfd espera{mestre, POLLIN, 0};
    while (!lido.contains("nada ignorado.") && ::poll(&espera, 1, 2000) > 0) {
        char bloco[4096];
        const ssize_t n = ::read(mestre, bloco, sizeof bloco);
        if (n <= 0)
            break;
        lido.append(bloco, n);
    }
    const QString texto = QString::fromUtf8(lido);
    // The progress names the books being read: Gênesis for book 1 and João for book 43.
    QVERIFY2(texto.contains(u"Importando Gênesis"_s) && texto.contains(u"Importando João"_s), qPrintable(texto));
    // The carriage return and the ANSI «erase to end of line» sequence overwrite the last progress
    // line with the summary.
    QVERIFY2(texto.contains(u"\r\033[KImportados 2 livros, 2 capítulos e 2 versículos; nada ignorado."_s), qPrintable(texto));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TesteImportacao)
#include "tst_importacao.moc"
