// Import from SWORD modules: small modules written here with the SWORD library (notes between
// words, titles, Strong's, a deuterocanonical book, empty and linked verses, modules that are no
// Bible), the real Bíblia Livre module against its cleaned text, biblia-livre.tsv, and Debian's
// own module of the World English Bible (package sword-text-web) read whole.
#include "apoio_importacao.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <rawcom.h>
#include <rawtext.h>
#include <swmgr.h>
#include <swmodule.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace apoio_importacao;

namespace {

// A SWORD module written with the SWORD library itself: `entradas` are (OSIS reference, raw
// entry) pairs, `ligacoes` (verse, verse it shares the entry of) pairs; `driver` RawText for a
// Bible, RawCom for a commentary.
void CriarModuloSword(const QString &raiz, const QString &nome, const QString &driver, const QString &versificacao,
                      const QList<std::pair<const char *, const char *>> &entradas, const QString &confExtra = {},
                      const QList<std::pair<const char *, const char *>> &ligacoes = {})
{
    const QString dados = u"modules/%1"_s.arg(nome.toLower());
    QVERIFY(QDir(raiz).mkpath(u"mods.d"_s));
    QVERIFY(QDir(raiz).mkpath(dados));
    const QByteArray caminhoDados = QFile::encodeName(raiz + u'/' + dados + u'/');
    const QByteArray v11n = versificacao.toUtf8();
    if (driver == u"RawCom")
        sword::RawCom::createModule(caminhoDados.constData(), v11n.constData());
    else
        sword::RawText::createModule(caminhoDados.constData(), v11n.constData());
    Gravar(raiz + u"/mods.d/"_s + nome.toLower() + u".conf"_s,
           u"[%1]\nDataPath=./%2/\nModDrv=%3\nEncoding=UTF-8\nSourceType=OSIS\nVersification=%4\n%5"_s
               .arg(nome, dados, driver, versificacao, confExtra)
               .toUtf8());
    sword::SWMgr gerente(QFile::encodeName(raiz).constData());
    sword::SWModule *modulo = gerente.getModule(nome.toUtf8().constData());
    QVERIFY(modulo);
    for (const auto &[referencia, texto] : entradas) {
        modulo->setKey(referencia);
        modulo->setEntry(texto);
    }
    for (const auto &[referencia, fonte] : ligacoes) {
        std::unique_ptr<sword::SWKey> chaveFonte(modulo->createKey());
        chaveFonte->setText(fonte);
        modulo->setKey(referencia);
        modulo->linkEntry(chaveFonte.get());
    }
}

// SWORD_PATH for the duration of a test.
class CaminhoSword {
public:
    explicit CaminhoSword(const QString &pasta) : m_anterior(qgetenv("SWORD_PATH")), m_tinha(qEnvironmentVariableIsSet("SWORD_PATH"))
    {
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
    return i == nosso.size() && j == referencia.size();
}
} // namespace

class TesteImportacaoSword : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moduloSword();
    void versificacoesCatolicas_data();
    void versificacoesCatolicas();
    void numeracaoDosSalmos_data();
    void numeracaoDosSalmos();
    void bibliaCatolicaPeloSword();
    void moduloSwordRecusado_data();
    void moduloSwordRecusado();
    void swordBibliaLivre();
    void swordWebDoDebian();
};

void TesteImportacaoSword::moduloSword()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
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
    const QStringList antes = Conteudo(modulos);
    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"SWORD.BBL"_s);

    const Resultado resultado = Importar({u"sword:Teste"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    // Left out as empty: Gen 1:3 (a note only), 1:4 (missing before 1:5) and 1:6 (linked to 1:5);
    // Gen 1:7-31 are past the module's last verse of the chapter and are not counted.
    QCOMPARE(resultado.Saida, u"Importados 4 livros, 4 capítulos e 7 versículos; ignorados: 3 versículos vazios.\n"_s);
    QCOMPARE(Versiculos(destino), (QStringList{u"1\t1\t1\tNo princípio criou Deus os céus & a terra."_s,
                                               u"1\t1\t2\tE a terra era vazia."_s,
                                               u"1\t1\t5\tE foi a tarde."_s,
                                               u"19\t3\t1\tSENHOR, como se multiplicaram!"_s,
                                               u"66\t1\t1\tRevelação."_s,
                                               u"67\t1\t1\tLivro de Tobias."_s,
                                               u"67\t1\t2\tMais Tobias."_s}));
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Bíblia SWORD de Teste"_s, u"Fonte=Sobre o módulo; exemplo"_s,
                                                u"Licença=Public Domain"_s, u"Numeração dos Salmos=Hebraica"_s,
                                                u"Títulos dos Salmos=Não contados"_s}));
    QCOMPARE(Conteudo(modulos), antes);
}

// Each versification orders the deuterocanonical books its own way: they go by name.
void TesteImportacaoSword::versificacoesCatolicas_data()
{
    QTest::addColumn<QString>("versificacao");
    QTest::addColumn<QStringList>("entradas");    // OSIS references; each entry's text is its book's name
    QTest::addColumn<QStringList>("esperados");

    const QStringList comuns = {u"Tob 1:1"_s, u"Sir 1:1"_s, u"1Macc 1:1"_s, u"2Macc 1:1"_s};
    const QStringList esperadosComuns = {u"67\t1\t1\tTob"_s, u"71\t1\t1\tSir"_s, u"77\t1\t1\t1Macc"_s,
                                         u"78\t1\t1\t2Macc"_s};
    // Ester's Greek parts inside Ester: chapters 11 to 16 in the Vulgate's numbering, lettered
    // verses of chapters 1 to 10 in SWORD's Catholic one.
    for (const char *v11n : {"Catholic", "Catholic2", "Vulg"}) {
        const QString ester = std::strcmp(v11n, "Catholic") == 0 ? u"10:3"_s : u"11:2"_s;
        QTest::newRow(v11n) << QString::fromLatin1(v11n) << comuns + QStringList{u"Bar 6:1"_s, u"Dan 13:1"_s, u"Esth "_s + ester}
                            << QStringList{u"17\t"_s + QString(ester).replace(u':', u'\t') + u"\tEsth"_s, u"27\t13\t1\tDan"_s}
                                   + esperadosComuns.mid(0, 2) + QStringList{u"72\t6\t1\tBar"_s} + esperadosComuns.mid(2);
    }
    QTest::newRow("NRSVA") << u"NRSVA"_s << comuns + QStringList{u"Bar 6:1"_s, u"Sus 1:1"_s, u"EsthGr 10:4"_s, u"PrMan 1:1"_s}
                           << QStringList{u"67\t1\t1\tTob"_s, u"69\t10\t4\tEsthGr"_s, u"71\t1\t1\tSir"_s,
                                          u"72\t6\t1\tBar"_s, u"75\t1\t1\tSus"_s}
                                  + esperadosComuns.mid(2);
    QTest::newRow("KJVA") << u"KJVA"_s << comuns + QStringList{u"Bar 6:1"_s, u"Bel 1:1"_s, u"AddEsth 10:4"_s, u"1Esd 1:1"_s}
                          << QStringList{u"67\t1\t1\tTob"_s, u"69\t10\t4\tAddEsth"_s, u"71\t1\t1\tSir"_s,
                                         u"72\t6\t1\tBar"_s, u"76\t1\t1\tBel"_s}
                                 + esperadosComuns.mid(2);
    // The Greek order: Baruc, Lamentações, the Letter of Jeremiah; Susana, Daniel, Bel.
    QTest::newRow("LXX") << u"LXX"_s << QStringList{u"Bar 5:9"_s, u"EpJer 1:1"_s, u"Sus 1:1"_s, u"Bel 1:1"_s, u"PrAzar 1:1"_s}
                         << QStringList{u"72\t5\t9\tBar"_s, u"72\t6\t1\tEpJer"_s, u"74\t1\t1\tPrAzar"_s,
                                        u"75\t1\t1\tSus"_s, u"76\t1\t1\tBel"_s};
}

void TesteImportacaoSword::versificacoesCatolicas()
{
    QFETCH(QString, versificacao);
    QFETCH(QStringList, entradas);
    QFETCH(QStringList, esperados);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    std::vector<QByteArray> textos;   // kept alive for the pairs below
    QList<std::pair<const char *, const char *>> lista;
    for (const QString &entrada : entradas) {
        textos.push_back(entrada.toUtf8());
        textos.push_back(entrada.section(u' ', 0, 0).toUtf8());
    }
    for (std::size_t i = 0; i < textos.size(); i += 2)
        lista << std::pair{textos[i].constData(), textos[i + 1].constData()};
    CriarModuloSword(modulos, u"Catolica"_s, u"RawText"_s, versificacao, lista);
    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"C.BBL"_s);

    const Resultado resultado = Importar({u"sword:Catolica"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QCOMPARE(Versiculos(destino), esperados);
}

// How the module's versification numbers the psalms goes into the file, as libsword's own verse
// counts show it: the Vulgate's and the Septuagint's chapters are the Greek ones (their Ps 9 joins
// the Hebrew 9 and 10), and they, Catholic, Catholic2, German and the other Hebrew-text ones count
// a psalm's title as a verse (Ps 3 has 9 verses); KJV, KJVA, NRSV and NRSVA do neither. The
// command line's options say otherwise when the module is wrong.
void TesteImportacaoSword::numeracaoDosSalmos_data()
{
    QTest::addColumn<QString>("versificacao");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("esperadas");

    const QStringList hebraica = {u"Numeração dos Salmos=Hebraica"_s, u"Títulos dos Salmos=Não contados"_s};
    const QStringList hebraicaComTitulos = {u"Numeração dos Salmos=Hebraica"_s, u"Títulos dos Salmos=Contados"_s};
    const QStringList grega = {u"Numeração dos Salmos=Grega"_s, u"Títulos dos Salmos=Contados"_s};
    for (const char *v11n : {"KJV", "KJVA", "NRSV", "NRSVA"})
        QTest::newRow(v11n) << QString::fromLatin1(v11n) << QStringList() << hebraica;
    for (const char *v11n : {"Catholic", "Catholic2", "German", "Luther", "MT"})
        QTest::newRow(v11n) << QString::fromLatin1(v11n) << QStringList() << hebraicaComTitulos;
    for (const char *v11n : {"Vulg", "LXX", "Synodal"})
        QTest::newRow(v11n) << QString::fromLatin1(v11n) << QStringList() << grega;
    QTest::newRow("Vulg, corrigida na linha de comando")
        << u"Vulg"_s << QStringList{u"--titulos-dos-salmos"_s, u"nao-contados"_s}
        << QStringList{u"Numeração dos Salmos=Grega"_s, u"Títulos dos Salmos=Não contados"_s};
}

void TesteImportacaoSword::numeracaoDosSalmos()
{
    QFETCH(QString, versificacao);
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, esperadas);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    CriarModuloSword(modulos, u"Salmos"_s, u"RawText"_s, versificacao, {{"Ps 3:1", "SENHOR, como se multiplicaram!"}});
    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"S.BBL"_s);

    const Resultado resultado = Importar(QStringList{u"sword:Salmos"_s, destino} + opcoes);
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QCOMPARE(Informacoes(destino), QStringList{u"Nome=Salmos"_s} + esperadas);
}

// The SWORD leg of «the 73-book test Bible imported from TSV, OSIS, Zefania and SWORD is the same
// Bible» (the other three: tst_importacao, bibliaCatolicaEmTresFormatos). The Bible (the Bíblia
// Livre and the deuterocanonical chapters of tests/dados/catolica) is written as OSIS, made into a
// module by SWORD's own osis2mod with the NRSVA versification, and imported: the same verses,
// the same hash. NRSVA holds every verse of it: the Bíblia Livre follows the KJV numbering (its
// own module's versification), which NRSVA keeps for the 66 books, and the deuterocanonical
// chapters come from the World English Bible, whose module is NRSVA. The Letter of Jeremiah is
// Bar 6 there, as in this program.
void TesteImportacaoSword::bibliaCatolicaPeloSword()
{
    const QString osis2mod = QStandardPaths::findExecutable(u"osis2mod"_s);
    if (osis2mod.isEmpty())
        QSKIP("osis2mod (pacote libsword-utils, que scripts/preparar.sh instala) não está no PATH: a perna SWORD da "
              "importação da Bíblia de 73 livros não pode ser feita aqui.");

    QStringList esperados = LinhasTsv(Texto(u"biblia-livre.tsv"_s), false);
    QCOMPARE(esperados.size(), 31102);
    esperados += LinhasTsv(Fixture(u"catolica/deuterocanonicos-web.tsv"_s), false);
    QCOMPARE(esperados.size(), 31493);

    QByteArray osis = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">\n"
                      "<osisText osisIDWork=\"Catolica\" osisRefWork=\"Bible\" xml:lang=\"pt\">\n"
                      "<header><work osisWork=\"Catolica\"/></header>\n";
    int livroAtual = 0;
    int capituloAtual = 0;
    for (const VersiculoTsv &v : LerVersiculos(esperados)) {
        const QByteArray livro = v.livro == 72 && v.capitulo == 6 ? "Bar" : NOMES_OSIS[v.livro - 1];
        if (v.livro != livroAtual) {
            if (livroAtual != 0)
                osis += "</chapter></div>\n";
            osis += "<div type=\"book\" osisID=\"" + livro + "\">";
            livroAtual = v.livro;
            capituloAtual = 0;
        }
        if (v.capitulo != capituloAtual) {
            if (capituloAtual != 0)
                osis += "</chapter>\n";
            osis += "<chapter osisID=\"" + livro + '.' + QByteArray::number(v.capitulo) + "\">";
            capituloAtual = v.capitulo;
        }
        osis += "<verse osisID=\"" + livro + '.' + QByteArray::number(v.capitulo) + '.' + QByteArray::number(v.versiculo)
                + "\">" + v.texto.toHtmlEscaped().toUtf8() + "</verse>\n";
    }
    osis += "</chapter></div>\n</osisText>\n</osis>\n";

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString origem = pasta.filePath(u"catolica-osis.xml"_s);
    Gravar(origem, osis);
    const QString modulos = pasta.filePath(u"sword"_s);
    const QString dados = u"modules/texts/rawtext/catolica/"_s;
    QVERIFY(QDir(modulos).mkpath(dados));
    QVERIFY(QDir(modulos).mkpath(u"mods.d"_s));
    Gravar(modulos + u"/mods.d/catolica.conf"_s,
           u"[Catolica]\nDataPath=./%1\nModDrv=RawText\nEncoding=UTF-8\nSourceType=OSIS\nVersification=NRSVA\n"
           "Description=Bíblia católica de teste\n"_s.arg(dados).toUtf8());
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(osis2mod, {modulos + u'/' + dados, origem, u"-v"_s, u"NRSVA"_s});
    QVERIFY(processo.waitForFinished(300000));
    const QString saidaOsis2mod = QString::fromUtf8(processo.readAll());
    QVERIFY2(processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0, qPrintable(saidaOsis2mod));
    // A verse the versification lacked would have been appended to the one before it.
    QVERIFY2(!saidaOsis2mod.contains(u"WARNING"_s) && !saidaOsis2mod.contains(u"ERROR"_s),
             qPrintable(saidaOsis2mod.left(2000)));

    const CaminhoSword caminho(modulos);
    const QString destino = pasta.filePath(u"catolica-sword.BBL"_s);
    const Resultado resultado = Importar({u"sword:Catolica"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    QVERIFY2(resultado.Saida.startsWith(u"Importados 73 livros, 1199 capítulos e 31493 versículos"_s),
             qPrintable(resultado.Saida));
    const QStringList lidos = Versiculos(destino);
    QCOMPARE(lidos.size(), esperados.size());
    for (qsizetype i = 0; i < lidos.size(); ++i)
        if (lidos[i] != esperados[i])
            QCOMPARE(lidos[i], esperados[i]);   // the first that differs, named
    QCOMPARE(HashDosVersiculos(lidos), HashDosVersiculos(esperados));
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Bíblia católica de teste"_s, u"Numeração dos Salmos=Hebraica"_s,
                                                u"Títulos dos Salmos=Não contados"_s}));
}

void TesteImportacaoSword::moduloSwordRecusado_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("trecho");

    QTest::newRow("módulo desconhecido") << u"NaoExiste"_s << u"Módulo SWORD desconhecido: NaoExiste"_s;
    QTest::newRow("comentário, não Bíblia") << u"Comentario"_s << u"não é uma Bíblia"_s;
    QTest::newRow("Bíblia sem texto") << u"Vazio"_s << u"nenhum versículo"_s;
}

void TesteImportacaoSword::moduloSwordRecusado()
{
    QFETCH(QString, modulo);
    QFETCH(QString, trecho);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    CriarModuloSword(modulos, u"Comentario"_s, u"RawCom"_s, u"KJV"_s, {{"Gen 1:1", "Um comentário."}});
    CriarModuloSword(modulos, u"Vazio"_s, u"RawText"_s, u"KJV"_s, {});
    const CaminhoSword caminho(modulos);
    const QStringList antes = Conteudo(pasta.path());

    const Resultado resultado = Importar({u"sword:"_s + modulo, pasta.filePath(u"S.BBL"_s)});
    QCOMPARE(resultado.Status, 2);
    QVERIFY2(resultado.Erros.contains(trecho), qPrintable(resultado.Erros));
    QCOMPARE(Conteudo(pasta.path()), antes);
}

// The real module against the cleaned text made from it: the same verses, and every verse that
// differs does so only by a cleaning step that data/README.md lists for biblia-livre.tsv.
void TesteImportacaoSword::swordBibliaLivre()
{
    const QString zip = Fixture(u"sword/PorBLivre.zip"_s);
    const QByteArray hashZip = Hash(zip);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString modulos = pasta.filePath(u"sword"_s);
    QVERIFY(QDir().mkpath(modulos));
    QProcess unzip;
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
                          u"Licença=Creative Commons Attribution 3.0 Brazil; (C) 2017 Diego Santos, Mario Sérgio & Marco Teles"_s,
                          u"Numeração dos Salmos=Hebraica"_s, u"Títulos dos Salmos=Não contados"_s}));

    const QStringList nossos = Versiculos(destino);
    const QStringList referencia = LinhasTsv(Texto(u"biblia-livre.tsv"_s), false);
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
        const QString chave = nossos[i].section(u'\t', 0, 2);
        QCOMPARE(chave, referencia[i].section(u'\t', 0, 2));
        const QString nosso = nossos[i].section(u'\t', 3);
        const QString deles = referencia[i].section(u'\t', 3);
        if (nosso == deles)
            continue;
        if (aMao.contains(chave)) {
            QVERIFY2(nosso.contains(aMao[chave]), qPrintable(nossos[i]));
            continue;
        }
        if (parenteses.contains(chave)) {
            const QString semParentese = QString(nosso).replace(u" )"_s, QString()).simplified();
            QVERIFY2(SoBrancoAntesDePontuacao(semParentese, deles), qPrintable(nossos[i]));
            continue;
        }
        if (SoBrancoAntesDePontuacao(nosso, deles)) {
            ++brancos;
            continue;
        }
        inexplicados << nossos[i] + u" ≠ "_s + deles;
    }
    QVERIFY2(inexplicados.isEmpty(), qPrintable(inexplicados.mid(0, 5).join(u'\n')));
    // The README counts 777 italic spans followed by a blank before punctuation; counted by the
    // closing mark (also «)» and «”») there are 791, and none elsewhere.
    QVERIFY2(brancos >= 777 && brancos <= 791, qPrintable(QString::number(brancos)));
    QCOMPARE(Hash(zip), hashZip);
}

// engWEB2015eb (public domain, NRSVA versification, Strong's and footnotes in OSIS) as Debian
// installs it. Some of its footnotes hold «&amp;»: reading them once never ended.
void TesteImportacaoSword::swordWebDoDebian()
{
    const QString sistema = u"/usr/share/sword"_s;
    dados_teste::Existente(sistema + u"/mods.d/engWEB2015eb.conf"_s);   // scripts/preparar.sh installs sword-text-web
    const CaminhoSword caminho(sistema);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString destino = pasta.filePath(u"WEB.BBL"_s);

    const Resultado resultado = Importar({u"sword:engWEB2015eb"_s, destino});
    QVERIFY2(resultado.Status == 0, qPrintable(resultado.Erros));
    // NRSVA's deuterocanonical books are books 67 to 78, its Letter of Jeremiah Baruc 6; the
    // books of other canons are named; 42 verses of the versification are empty in the module.
    QCOMPARE(resultado.Saida, u"Importados 74 livros, 1336 capítulos e 35333 versículos; ignorados: 6 livros "
                              "desconhecidos (1Esd, 2Esd, 3Macc, 4Macc, AddPs, PrMan: 2124 versículos), "
                              "42 versículos vazios.\n"_s);

    const QStringList versiculos = Versiculos(destino);
    QCOMPARE(versiculos.size(), 35333);
    const QHash<QString, QString> esperados = {
        {u"1\t1\t1"_s, u"In the beginning, God created the heavens and the earth."_s},
        // The notes with «&amp;» are dropped whole, and the text after them is there.
        {u"40\t21\t1"_s, u"When they came near to Jerusalem and came to Bethsphage, to the Mount of Olives, then Jesus "
                         "sent two disciples,"_s},
        {u"44\t9\t29"_s, u"preaching boldly in the name of the Lord Jesus. He spoke and disputed against the "
                         "Hellenists, but they were seeking to kill him."_s},
        {u"71\t1\t1"_s, u"All wisdom comes from the Lord, and is with him forever."_s},
        {u"72\t6\t1"_s, u"A copy of a letter that Jeremy sent to those who were to be led captives into Babylon by "
                        "the king of the Babylonians, to give them the message that God commanded him."_s},
        {u"69\t1\t2"_s, u"in those days, when King Ahasuerus was on the throne in the city of Susa,"_s},
        {u"66\t3\t2"_s, u"Wake up and strengthen the things that remain, which you were about to throw away, for I have "
                        "found no works of yours perfected before my God."_s},
    };
    int achados = 0;
    for (const QString &linha : versiculos) {
        QVERIFY2(!linha.contains(u'<') && !linha.contains(u"&amp;"_s), qPrintable(linha));
        const QString chave = linha.section(u'\t', 0, 2);
        if (esperados.contains(chave)) {
            QCOMPARE(linha.section(u'\t', 3), esperados[chave]);
            ++achados;
        }
    }
    QCOMPARE(achados, esperados.size());

    // The chapters of the deuterocanonical books kept in tests/dados/catolica, as the reader makes
    // them: every verse there, with the same words. That text was made with SWORD's own plain
    // rendering, which glues the words around a dropped note («towardthe»); ours keeps the blank.
    QHash<QString, QString> lidos;
    for (const QString &linha : versiculos)
        if (linha.section(u'\t', 0, 0).toInt() > 66)
            lidos.insert(linha.section(u'\t', 0, 2), linha.section(u'\t', 3));
    const QStringList deuterocanonicos = LinhasTsv(Fixture(u"catolica/deuterocanonicos-web.tsv"_s), false);
    QCOMPARE(deuterocanonicos.size(), 391);
    int iguais = 0;
    for (const QString &linha : deuterocanonicos) {
        const QString chave = linha.section(u'\t', 0, 2);
        QVERIFY2(lidos.contains(chave), qPrintable(chave));
        const QString deles = linha.section(u'\t', 3);
        if (lidos[chave] == deles)
            ++iguais;
        else
            QCOMPARE(QString(lidos[chave]).remove(u' '), QString(deles).remove(u' '));
    }
    QCOMPARE(iguais, 385);
}

QTEST_GUILESS_MAIN(TesteImportacaoSword)
#include "tst_importacao_sword.moc"
