// Import from SWORD modules: small modules written here with the SWORD library (notes between
// words, titles, Strong's, a deuterocanonical book, empty and linked verses, modules that are no
// Bible), the real Bíblia Livre module against its cleaned text, biblia-livre.tsv, and Debian's
// own module of the World English Bible (package sword-text-web) read whole.
#include "apoio_importacao.h"

#include <QProcess>
#include <QTemporaryDir>

#include <rawcom.h>
#include <rawtext.h>
#include <swmgr.h>
#include <swmodule.h>

#include <memory>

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
    QCOMPARE(resultado.Saida, u"Importados 3 livros, 3 capítulos e 5 versículos; ignorados: 1 livro fora dos 66 "
                              "(2 versículos), 3 versículos vazios.\n"_s);
    QCOMPARE(Versiculos(destino), (QStringList{u"1\t1\t1\tNo princípio criou Deus os céus & a terra."_s,
                                               u"1\t1\t2\tE a terra era vazia."_s,
                                               u"1\t1\t5\tE foi a tarde."_s,
                                               u"19\t3\t1\tSENHOR, como se multiplicaram!"_s,
                                               u"66\t1\t1\tRevelação."_s}));
    QCOMPARE(Informacoes(destino), (QStringList{u"Nome=Bíblia SWORD de Teste"_s, u"Fonte=Sobre o módulo; exemplo"_s,
                                                u"Licença=Public Domain"_s}));
    QCOMPARE(Conteudo(modulos), antes);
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
                          u"Licença=Creative Commons Attribution 3.0 Brazil; (C) 2017 Diego Santos, Mario Sérgio & Marco Teles"_s}));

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
    // The deuterocanonical books of NRSVA are not among the 66; five verses of the versification
    // are empty in the module.
    QCOMPARE(resultado.Saida, u"Importados 66 livros, 1189 capítulos e 31095 versículos; ignorados: 14 livros fora "
                              "dos 66 (6362 versículos), 5 versículos vazios.\n"_s);

    const QStringList versiculos = Versiculos(destino);
    QCOMPARE(versiculos.size(), 31095);
    const QHash<QString, QString> esperados = {
        {u"1\t1\t1"_s, u"In the beginning, God created the heavens and the earth."_s},
        // The notes with «&amp;» are dropped whole, and the text after them is there.
        {u"40\t21\t1"_s, u"When they came near to Jerusalem and came to Bethsphage, to the Mount of Olives, then Jesus "
                         "sent two disciples,"_s},
        {u"44\t9\t29"_s, u"preaching boldly in the name of the Lord Jesus. He spoke and disputed against the "
                         "Hellenists, but they were seeking to kill him."_s},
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
}

QTEST_GUILESS_MAIN(TesteImportacaoSword)
#include "tst_importacao_sword.moc"
