// Query assembly: the exact query texts, what the words find with each option, and how refused
// queries reach the user.
#include "apoio/biblia_teste.h"
#include "apoio/dados_teste.h"
#include "apoio/ambiente_pesquisa.h"
#include "apoio/palavras_teste.h"
#include "importacao/escritor_biblia.h"
#include "pesquisa/consulta_biblia.h"
#include "referencia/nomes_usuais.h"
#include "referencia/numeracao_salmos.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ambiente = AmbientePesquisa;

QStringList Chaves(const BancoBiblia &banco)
{
    QStringList chaves;
    Consulta *consulta = banco.ConsultaAtual();
    if (!consulta || consulta->ContagemRegistros() == 0)
        return chaves;
    consulta->MoverParaPrimeiro();
    for (; !consulta->NoFim(); consulta->MoverParaProximo())
        chaves.append(u"%1:%2:%3"_s.arg(consulta->Atual().Livro).arg(consulta->Atual().Capitulo).arg(consulta->Atual().Versiculo));
    return chaves;
}

} // namespace

class TesteConsultaBiblia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void delimitadorPalavra();
    void criterioTexto_data();
    void criterioTexto();
    void palavrasEncontradas_data();
    void palavrasEncontradas();
    void toda_biblia_sem_textos();
    void consultaRecusada();
    void semBibliaAberta();
    void palavrasMalFormadas_data();
    void palavrasMalFormadas();
    void capitulosDaBibliaAberta_data();
    void capitulosDaBibliaAberta();
    void bibliaReal_data();
    void bibliaReal();
    void livroCatolicoNomeiaABiblia_data();
    void livroCatolicoNomeiaABiblia();
    void bibliaCatolica_data();
    void bibliaCatolica();
    void ordemDosLivros_data();
    void ordemDosLivros();
    void salmosNumaBibliaGrega_data();
    void salmosNumaBibliaGrega();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
    QString m_bibliaLivre;
    QByteArray m_hashLivre;
};

void TesteConsultaBiblia::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Each verse shows one way a word can stand: start, end, inside a longer word, between
    // delimiters, with an apostrophe.
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"palavras.BBL"_s), {
        {1, 1, 1, u"amor é o começo"_s, false},
        {1, 1, 2, u"o fim é amor"_s, false},
        {1, 1, 3, u"os amores e o clamor"_s, false},
        {1, 1, 4, u"com amor, fé e esperança."_s, false},
        {1, 1, 5, u"a fé; e nada mais"_s, false},
        {1, 1, 6, u"Amor."_s, false},
        {1, 1, 7, u"face d'água"_s, false},
        {1, 1, 8, u"sem nada"_s, false},
        {1, 1, 9, u"dois,,sinais"_s, false},
    });
    m_hash = biblia_teste::Hash(m_biblia);
    m_bibliaLivre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hashLivre = biblia_teste::Hash(m_bibliaLivre);
}

namespace {

// The Bíblia Livre with chapters of the seven deuterocanonical books (tests/dados/catolica), made
// once: 73 books, as a Catholic Bible has.
QString BibliaCatolica(const QString &pasta)
{
    const QString destino = pasta + u"/CATOLICA.BBL"_s;
    if (QFileInfo::exists(destino))
        return destino;
    QList<VersiculoImportado> versiculos = biblia_teste::LerTsv(dados_teste::Texto(u"biblia-livre.tsv"_s));
    versiculos += biblia_teste::LerTsv(dados_teste::Fixture(u"catolica/deuterocanonicos-web.tsv"_s));
    EscritorBiblia escritor(destino);
    for (const VersiculoImportado &versiculo : std::as_const(versiculos))
        escritor.Acrescentar(versiculo);
    escritor.DefinirInformacao(u"Nome"_s, u"Bíblia católica de teste"_s);
    escritor.Concluir();
    return destino;
}

} // namespace

void TesteConsultaBiblia::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    QCOMPARE(biblia_teste::Hash(m_bibliaLivre), m_hashLivre);
}

void TesteConsultaBiblia::delimitadorPalavra()
{
    QCOMPARE(DelimitadorPalavra(0), u"[ ,.;:?!“”‘’«»\"'()[{}\\-^-]"_s);
    QCOMPARE(DelimitadorPalavra(1), QString());
    QCOMPARE(DelimitadorPalavra(-1), QString());
}

void TesteConsultaBiblia::criterioTexto_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<int>("multipla");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("vazio") << QString() << 0 << 0 << QString();
    QTest::newRow("um termo exato") << u"amor"_s << 0 << 0
                                    << u" (' ' || Texto || ' ') LIKE '*[ ,.;:?!“”‘’«»\"''()[{}\\-^-]amor[ ,.;:?!“”‘’«»\"''()[{}\\-^-]*'"_s;
    QTest::newRow("um termo minucioso") << u"amor"_s << 1 << 0 << u" Texto LIKE '*amor*'"_s;
    QTest::newRow("dois termos, todos") << u"amor;fé"_s << 1 << 0
                                        << u" (Texto LIKE '*amor*' AND Texto LIKE '*fé*')"_s;
    QTest::newRow("dois termos, qualquer") << u"amor;fé"_s << 1 << 1
                                           << u" (Texto LIKE '*amor*' OR Texto LIKE '*fé*')"_s;
    QTest::newRow("dois termos exatos")
        << u"amor;fé"_s << 0 << 0
        << u" ((' ' || Texto || ' ') LIKE '*[ ,.;:?!“”‘’«»\"''()[{}\\-^-]amor[ ,.;:?!“”‘’«»\"''()[{}\\-^-]*' AND (' ' || Texto || ' ') LIKE '*[ ,.;:?!“”‘’«»\"''()[{}\\-^-]fé[ ,.;:?!“”‘’«»\"''()[{}\\-^-]*')"_s;
    QTest::newRow("termo com branco") << u"amor; fé"_s << 1 << 0 << u" (Texto LIKE '*amor*' AND Texto LIKE '* fé*')"_s;
    QTest::newRow("termo final vazio") << u"amor;"_s << 1 << 1 << u" (Texto LIKE '*amor*' OR Texto LIKE '**')"_s;
    QTest::newRow("apóstrofo") << u"d'água"_s << 1 << 0 << u" Texto LIKE '*d''água*'"_s;
    QTest::newRow("frase") << u"o amor"_s << 1 << 0 << u" Texto LIKE '*o amor*'"_s;
    QTest::newRow("curingas ficam") << u"am?r"_s << 1 << 0 << u" Texto LIKE '*am?r*'"_s;
}

void TesteConsultaBiblia::criterioTexto()
{
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    QFETCH(int, multipla);
    QFETCH(QString, esperado);
    QCOMPARE(palavras_teste::ComoSql(CriterioTexto(palavras, qint16(minuciosa), qint16(multipla))), esperado);
}

void TesteConsultaBiblia::palavrasEncontradas_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<int>("multipla");
    QTest::addColumn<QStringList>("esperado");
    QTest::newRow("exata: começo, fim, vírgula, ponto") << QString() << u"amor"_s << 0 << 0
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:4"_s, u"1:1:6"_s};
    QTest::newRow("minuciosa: também dentro de palavras") << QString() << u"amor"_s << 1 << 0
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:3"_s, u"1:1:4"_s, u"1:1:6"_s};
    QTest::newRow("todas no mesmo versículo") << QString() << u"amor;fé"_s << 0 << 0 << QStringList{u"1:1:4"_s};
    QTest::newRow("qualquer uma") << QString() << u"amor;fé"_s << 0 << 1
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:4"_s, u"1:1:5"_s, u"1:1:6"_s};
    QTest::newRow("termo com branco à frente") << QString() << u"amor; fé"_s << 0 << 1
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:4"_s, u"1:1:5"_s, u"1:1:6"_s};
    QTest::newRow("apóstrofo") << QString() << u"d'água"_s << 0 << 0 << QStringList{u"1:1:7"_s};
    QTest::newRow("termo vazio minucioso acha tudo") << QString() << u"nada;"_s << 1 << 1
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:3"_s, u"1:1:4"_s, u"1:1:5"_s, u"1:1:6"_s, u"1:1:7"_s, u"1:1:8"_s, u"1:1:9"_s};
    QTest::newRow("referência e palavras") << u"Gn 1:1-4"_s << u"amor"_s << 0 << 0
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:4"_s};
    QTest::newRow("só referência") << u"Gn 1:8,9"_s << QString() << 0 << 0 << QStringList{u"1:1:8"_s, u"1:1:9"_s};
    QTest::newRow("colchete é classe") << QString() << u"cl[a-c]mor"_s << 1 << 0 << QStringList{u"1:1:3"_s};
    QTest::newRow("classe ignora maiúsculas") << QString() << u"[AC]mor"_s << 1 << 0
        << QStringList{u"1:1:1"_s, u"1:1:2"_s, u"1:1:3"_s, u"1:1:4"_s, u"1:1:6"_s};
}

void TesteConsultaBiblia::palavrasEncontradas()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    QFETCH(int, multipla);
    QFETCH(QStringList, esperado);
    Ambiente ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    opcoes.Minuciosa = qint16(minuciosa);
    opcoes.Multipla = qint16(multipla);
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, referencia, palavras);
    QCOMPARE(ambiente.mensagens.Lista.size(), 0);
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));
    QCOMPARE(Chaves(ambiente.banco), esperado);
}

void TesteConsultaBiblia::toda_biblia_sem_textos()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_biblia);
    ambiente.andamento.DefinirAmpulheta(true);
    Opcoes opcoes;
    AbrirConsulta(ambiente.contexto, opcoes, QString(), QString());
    QCOMPARE(Chaves(ambiente.banco).size(), 9);
    QVERIFY(!ambiente.andamento.Ampulheta());   // the whole Bible gives the pointer back
}

void TesteConsultaBiblia::consultaRecusada()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    AbrirConsulta(ambiente.contexto, opcoes, u"Gn 1:8"_s, QString());
    Consulta *anterior = ambiente.banco.ConsultaAtual();
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, u"Gn 1:a"_s, QString());
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(-1));
    QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
    QCOMPARE(ambiente.banco.ConsultaAtual(), anterior);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QCOMPARE(ambiente.mensagens.Lista[0].Tipo, u"erro"_s);
    QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 3075.\r\n"_s));
    QCOMPARE(ambiente.mensagens.Lista[0].Titulo, u"Quiltora - Versão 3.0 Free"_s);
    QCOMPARE(ambiente.andamento.Status.last(), u"Quiltora - Versão 3.0 Free"_s);
    // Parameters typed into a reference are refused too, never run with NULL bound.
    for (const QString &referencia : {u"Gn ?"_s, u"Gn 1,:x"_s, u"Gn 1:@a"_s})
        AbrirConsulta(ambiente.contexto, opcoes, referencia, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 4);
    // After a reference, they are words left aside, with a note; only the reference is looked up.
    ambiente.estado.ErroNaConsulta = 0;
    AbrirConsulta(ambiente.contexto, opcoes, u"Gn 1 OR 1=1) --"_s, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 4);
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QVERIFY2(ambiente.estado.NotaDaLeitura.contains(u"«OR 1=1"_s), qPrintable(ambiente.estado.NotaDaLeitura));
}

// A malformed pattern among the words is refused with 3075 in both kinds of search; between the
// word delimiters an unclosed «[» once became a class that found the whole Bible.
void TesteConsultaBiblia::palavrasMalFormadas_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    for (const int minuciosa : {0, 1})
        for (const QString &palavras : {u"["_s, u"a["_s, u"[z-a]"_s, u"amor;["_s, u"  [ "_s, u"[!"_s})
            QTest::addRow("%s (minuciosa %d)", qPrintable(palavras), minuciosa) << palavras << minuciosa;
}

void TesteConsultaBiblia::palavrasMalFormadas()
{
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    Ambiente ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    opcoes.Minuciosa = qint16(minuciosa);
    AbrirConsulta(ambiente.contexto, opcoes, QString(), u"amor"_s);
    Consulta *anterior = ambiente.banco.ConsultaAtual();
    AbrirConsulta(ambiente.contexto, opcoes, QString(), palavras);
    QCOMPARE(ambiente.banco.ConsultaAtual(), anterior);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QVERIFY2(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 3075.\r\n"_s),
             qPrintable(ambiente.mensagens.Lista[0].Texto));
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(-1));
}

// The chapters a reference names are checked against the open Bible, and a refusal quotes it: a
// Daniel of 12 chapters once got «Daniel tem 14 capítulos» (and nothing found for Dn 13).
void TesteConsultaBiblia::capitulosDaBibliaAberta_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("recusa");   // "" when the query opens
    QTest::newRow("capítulo que ela tem") << u"Dn 12"_s << QString();
    QTest::newRow("além do último") << u"Dn 13"_s << u"Daniel tem 12 capítulos: não existe o capítulo 13 (em «Dn 13»)."_s;
    QTest::newRow("livro de um capítulo nela") << u"Gn 2:1"_s
                                                << u"Gênesis tem um só capítulo: não existe o capítulo 2 (em «Gn 2:1»)."_s;
    // A book it lacks is checked against the usual count: nothing is found, nothing refused.
    QTest::newRow("livro que ela não tem") << u"Ml 4"_s << QString();
    QTest::newRow("nem na contagem usual") << u"Ml 5"_s << u"Malaquias tem 4 capítulos: não existe o capítulo 5 (em «Ml 5»)."_s;
}

void TesteConsultaBiblia::capitulosDaBibliaAberta()
{
    QFETCH(QString, referencia);
    QFETCH(QString, recusa);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString biblia = biblia_teste::CriarBiblia(pasta.filePath(u"doze.BBL"_s), {
        {1, 1, 1, u"a"_s, false}, {27, 1, 1, u"b"_s, false}, {27, 12, 13, u"c"_s, false}});
    Ambiente ambiente;
    ambiente.banco.Abrir(biblia);
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, referencia, QString());
    if (recusa.isEmpty()) {
        QCOMPARE(opcoes.RefazerConsulta, qint16(0));
        QCOMPARE(ambiente.mensagens.Lista.size(), 0);
    } else {
        QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
        QCOMPARE(ambiente.mensagens.Lista.size(), 1);
        QCOMPARE(ambiente.mensagens.Lista[0].Texto, u"Erro Durante a Pesquisa: 3075.\r\n"_s + recusa);
    }
}

void TesteConsultaBiblia::semBibliaAberta()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, u"Jo 3:16"_s, QString());
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 91.\r\n"_s));
    QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
}

void TesteConsultaBiblia::bibliaReal_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<int>("registros");
    // Counts checked against the TSV with an independent script (grep over the text).
    QTest::newRow("toda a Bíblia") << QString() << QString() << 0 << 31102;
    QTest::newRow("Bíblia") << u"Bíblia"_s << QString() << 0 << 31102;
    QTest::newRow("NT") << u"NT"_s << QString() << 0 << 7958;
    QTest::newRow("Salmos") << u"Sl"_s << QString() << 0 << 2460;
    QTest::newRow("Jo 3:16") << u"Jo 3:16"_s << QString() << 0 << 1;
    QTest::newRow("Mi 3") << u"Mi 3"_s << QString() << 0 << 12;
    QTest::newRow("amor exata") << QString() << u"amor"_s << 0 << 157;
    QTest::newRow("amor minuciosa") << QString() << u"amor"_s << 1 << 329;
}

void TesteConsultaBiblia::bibliaReal()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    QFETCH(int, registros);
    Ambiente ambiente;
    ambiente.banco.Abrir(m_bibliaLivre);
    Opcoes opcoes;
    opcoes.Minuciosa = qint16(minuciosa);
    AbrirConsulta(ambiente.contexto, opcoes, referencia, palavras);
    QCOMPARE(ambiente.mensagens.Lista.size(), 0);
    QCOMPARE(ambiente.banco.ConsultaAtual()->ContagemRegistros(), registros);
}

// A book of Catholic Bibles asked of a Bible without it: the refusal names the Bible when it has
// a name, and says what the book is when it has none.
void TesteConsultaBiblia::livroCatolicoNomeiaABiblia_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("explicacao");
    const QString dica = u" Para pesquisar nele, importe uma Bíblia católica: quiltora --importar ARQUIVO DESTINO.BBL"_s;
    QTest::newRow("com nome") << u"Bíblia Livre"_s << u"Eclo 3,1"_s
                              << u"A Bíblia aberta, «Bíblia Livre», não tem o livro de Eclesiástico."_s + dica;
    QTest::newRow("numerado, com nome") << u"Almeida 1911"_s << u"1Mc 2,15-29"_s
                                        << u"A Bíblia aberta, «Almeida 1911», não tem o livro de I Macabeus."_s + dica;
    QTest::newRow("sem nome") << QString() << u"Tb 1:1"_s << u"«Tb» (Tobias) não está nesta Bíblia."_s + dica;
}

void TesteConsultaBiblia::livroCatolicoNomeiaABiblia()
{
    QFETCH(QString, nome);
    QFETCH(QString, referencia);
    QFETCH(QString, explicacao);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"b.BBL"_s);
    {
        EscritorBiblia escritor(caminho);
        escritor.Acrescentar({1, 1, 1, u"No princípio."_s, false});
        if (!nome.isEmpty())
            escritor.DefinirInformacao(u"Nome"_s, nome);
        escritor.Concluir();
    }
    Ambiente ambiente;
    ambiente.banco.Abrir(caminho);
    ambiente.estado.OpcoesPesquisa.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, ambiente.estado.OpcoesPesquisa, referencia, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    const QString texto = ambiente.mensagens.Lista.first().Texto;
    QVERIFY2(texto.contains(u"3075"_s) && texto.endsWith(explicacao), qPrintable(texto));
}

// From the reference to the verses in a Bible of 73 books: the deuterocanonical books by the
// names of Catholic Bibles, Catholic notation; the Old Testament and the whole Bible hold them,
// in the order of Catholic Bibles (Judite before João, the Old Testament ending at Malaquias).
// The World English Bible numbers Eclesiástico by the Greek text, whose chapter 27 ends at 30,
// where the lectionary's «27,33» is the Vulgate's: that reading finds chapter 28 only.
void TesteConsultaBiblia::bibliaCatolica_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("registros");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    QTest::newRow("Eclo 27,33–28,9") << u"Eclo 27,33–28,9"_s << 9 << u"71:28:1"_s << u"71:28:9"_s;
    QTest::newRow("Eclo 27,28–28,2") << u"Eclo 27,28–28,2"_s << 5 << u"71:27:28"_s << u"71:28:2"_s;
    QTest::newRow("Sb 7,7-11") << u"Sb 7,7-11"_s << 5 << u"70:7:7"_s << u"70:7:11"_s;
    QTest::newRow("Tb 3,1-11") << u"Tb 3,1-11"_s << 11 << u"67:3:1"_s << u"67:3:11"_s;
    QTest::newRow("1Mc 2,15-29") << u"1Mc 2,15-29"_s << 15 << u"77:2:15"_s << u"77:2:29"_s;
    QTest::newRow("2 Macabeus 7,1.20-23") << u"2 Macabeus 7,1.20-23"_s << 5 << u"78:7:1"_s << u"78:7:23"_s;
    QTest::newRow("Br 6 (Carta de Jeremias)") << u"Br 6"_s << 73 << u"72:6:1"_s << u"72:6:73"_s;
    QTest::newRow("Jt 8,1; Jo 3,16") << u"Jt 8,1; Jo 3,16"_s << 2 << u"68:8:1"_s << u"43:3:16"_s;
    QTest::newRow("VT 3,1") << u"VT 3,1"_s << 40 << u"1:3:1"_s << u"39:3:1"_s;
    QTest::newRow("NT 3,16") << u"NT 3,16"_s << 21 << u"40:3:16"_s << u"66:3:16"_s;
    QTest::newRow("Bíblia 28,9") << u"Bíblia 28,9"_s << 16 << u"1:28:9"_s << u"44:28:9"_s;
}

void TesteConsultaBiblia::bibliaCatolica()
{
    QFETCH(QString, referencia);
    QFETCH(int, registros);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    Ambiente ambiente;
    ambiente.banco.Abrir(BibliaCatolica(m_pasta.path()));
    Opcoes opcoes;
    opcoes.Catolica = 1;
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, referencia, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 0);
    const QStringList chaves = Chaves(ambiente.banco);
    QCOMPARE(chaves.size(), registros);
    QCOMPARE(chaves.first(), primeiro);
    QCOMPARE(chaves.last(), ultimo);
}

namespace {

// The books of a result in the order they come, each once.
QList<int> LivrosNaOrdem(const QStringList &chaves)
{
    QList<int> livros;
    for (const QString &chave : chaves)
        if (const int livro = chave.section(u':', 0, 0).toInt(); livros.isEmpty() || livros.last() != livro)
            livros << livro;
    return livros;
}

// Books 1 to 66 and those of tests/dados/catolica in the order of Catholic Bibles.
QList<int> OrdemCatolicaDaBibliaDeTeste(int ate)
{
    QList<int> livros;
    for (int livro = 1; livro <= ULTIMO_LIVRO; ++livro)
        if (livro <= ULTIMO_LIVRO_COMUM || QList<int>{67, 68, 70, 71, 72, 77, 78}.contains(livro))
            livros << livro;
    std::sort(livros.begin(), livros.end(), [](int a, int b) { return OrdemDeLeitura(a) < OrdemDeLeitura(b); });
    return livros.mid(0, livros.indexOf(ate) + 1);
}

} // namespace

// A Bible with the deuterocanonical books gives its results in the order of Catholic Bibles (Ne,
// Tb, Jt, Est, 1Mc, 2Mc, Jó ... Ct, Sb, Eclo, Is, Jr, Lm, Br, Ez ...): the whole Bible, the Old
// Testament, a list of passages when the order typed is off, and a list long enough to go in
// several statements (more than 200 passages), whose rows are merged in the same order. A Bible
// of 66 books keeps their order.
void TesteConsultaBiblia::ordemDosLivros_data()
{
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("registros");
    QTest::addColumn<QList<int>>("livros");

    QList<int> todos66;
    for (int livro = 1; livro <= 66; ++livro)
        todos66 << livro;
    QTest::newRow("Bíblia") << true << u"Bíblia"_s << 31493 << OrdemCatolicaDaBibliaDeTeste(66);
    QTest::newRow("toda a Bíblia") << true << QString() << 31493 << OrdemCatolicaDaBibliaDeTeste(66);
    QTest::newRow("VT") << true << u"VT"_s << 31102 - 7958 + 391 << OrdemCatolicaDaBibliaDeTeste(39);
    QTest::newRow("lista") << true << u"Ap 1,1; Tb 3,1; Gn 1,1; Eclo 3,1; Jó 1,1; Br 3,1; Lm 1,1; Sb 7,1; Est 1,1; 1Mc 2,1"_s
                           << 10 << QList<int>{1, 67, 17, 77, 18, 70, 71, 25, 72, 66};
    QStringList longa;
    for (int v = 1; v <= 20; ++v)
        longa << u"Ap 1,%1"_s.arg(v);
    for (int v = 1; v <= 48; ++v)
        longa << u"Mt 5,%1"_s.arg(v);
    for (int v = 1; v <= 31; ++v)
        longa << u"Is 40,%1"_s.arg(v);
    for (int v = 1; v <= 21; ++v)
        longa << u"Jo 1,%1"_s.arg(v);
    for (int v = 1; v <= 17; ++v)
        longa << u"Tb 3,%1"_s.arg(v);
    for (int v = 1; v <= 31; ++v)
        longa << u"Gn 1,%1"_s.arg(v);
    for (int v = 1; v <= 42; ++v)
        longa << u"2Mc 7,%1"_s.arg(v);
    QTest::newRow("mais de 200 passagens") << true << longa.join(u"; "_s) << 210 << QList<int>{1, 67, 78, 23, 40, 43, 66};
    QTest::newRow("Bíblia de 66 livros") << false << u"Bíblia"_s << 31102 << todos66;
    QTest::newRow("Bíblia de 66 livros, lista") << false << u"Ap 1,1; Gn 1,1; Jó 1,1"_s << 3 << QList<int>{1, 18, 66};
}

void TesteConsultaBiblia::ordemDosLivros()
{
    QFETCH(bool, catolica);
    QFETCH(QString, referencia);
    QFETCH(int, registros);
    QFETCH(QList<int>, livros);
    Ambiente ambiente;
    ambiente.banco.Abrir(catolica ? BibliaCatolica(m_pasta.path()) : m_bibliaLivre);
    QCOMPARE(ambiente.banco.OrdemCatolica(), catolica);
    Opcoes opcoes;
    opcoes.Catolica = 1;
    opcoes.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, opcoes, referencia, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 0);
    const QStringList chaves = Chaves(ambiente.banco);
    QCOMPARE(chaves.size(), registros);
    QCOMPARE(LivrosNaOrdem(chaves), livros);
    // Inside each book, chapters and verses in order.
    QStringList ordenadas = chaves;
    std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const QString &a, const QString &b) {
        const auto chave = [](const QString &c) {
            const int livro = c.section(u':', 0, 0).toInt();
            return std::tuple(OrdemDeLeitura(livro), c.section(u':', 1, 1).toInt(), c.section(u':', 2, 2).toInt());
        };
        return chave(a) < chave(b);
    });
    QCOMPARE(chaves, ordenadas);
}

namespace {

// A small Bible of psalms numbered as the Vulgate numbers them, made for the test from the
// shipped Bíblia Livre (Hebrew numbering, titles not counted): its text of the Hebrew psalms 9,
// 10, 22, 23, 51 and 116 placed at their Greek numbers (9, 9, 21, 22, 50, 114 and 115). With
// `titulos`, the psalms' titles are verses too, as in the Vulgate: a verse «(título)» before each
// psalm that has one (9: one, 51: two), the verses after it moved on.
QString BibliaGrega(const QString &pasta, const QString &bibliaLivre, bool titulos)
{
    const QString destino = pasta + (titulos ? u"/GREGA-TITULOS.BBL"_s : u"/GREGA.BBL"_s);
    if (QFileInfo::exists(destino))
        return destino;
    BancoBiblia livre;
    livre.Abrir(bibliaLivre);
    PedidoPesquisa pedido;
    for (const int salmo : {9, 10, 22, 23, 51, 116})
        pedido.Passagens << Passagem{19, 19, Passagem::Alcance::Capitulos, salmo, salmo, 0, 0, 0};
    livre.Pesquisar(pedido);
    const QHash<int, int> titulosDoSalmo = {{9, 1}, {51, 2}};
    EscritorBiblia escritor(destino);
    Consulta &consulta = *livre.ConsultaAtual();
    for (consulta.MoverParaPrimeiro(); !consulta.NoFim(); consulta.MoverParaProximo()) {
        const RegistroVersiculo &r = consulta.Atual();
        const int hebraico = int(r.Capitulo);
        const int titulo = titulos ? titulosDoSalmo.value(hebraico) : 0;
        int grego = hebraico == 9 || hebraico == 10 ? 9 : hebraico == 116 ? (r.Versiculo <= 9 ? 114 : 115) : hebraico - 1;
        int versiculo = int(r.Versiculo) + titulo;
        if (hebraico == 10)
            versiculo += titulos ? 21 : 20;
        if (hebraico == 116 && r.Versiculo > 9)
            versiculo -= 9;
        if (r.Versiculo == 1)
            for (int t = 1; t <= titulo; ++t)
                escritor.Acrescentar({19, grego, t, u"(título)"_s, false});
        escritor.Acrescentar({19, grego, versiculo, r.Texto, false});
    }
    for (const auto &[chave, valor] : InformacoesDaNumeracao({true, titulos}))
        escritor.DefinirInformacao(chave, valor);
    escritor.Concluir();
    return destino;
}

// The texts a query finds.
QStringList Textos(const BancoBiblia &banco)
{
    QStringList textos;
    Consulta *consulta = banco.ConsultaAtual();
    if (!consulta || consulta->ContagemRegistros() == 0)
        return textos;
    for (consulta->MoverParaPrimeiro(); !consulta->NoFim(); consulta->MoverParaProximo())
        if (consulta->Atual().Texto != u"(título)"_s)   // a whole psalm holds its title too
            textos << consulta->Atual().Texto;
    return textos;
}

} // namespace

// The same reference finds the same psalm, the same verses, in the Bíblia Livre (Hebrew
// numbering) and in Bibles numbered as the Vulgate, with the titles counted as verses or not:
// the file says how (its Informações), and the reader is told.
void TesteConsultaBiblia::salmosNumaBibliaGrega_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("catolica");
    QTest::addColumn<QString>("hebraica");   // the same verses in the Bíblia Livre
    QTest::addColumn<int>("registros");

    QTest::newRow("Sl 23, protestante") << u"Sl 23"_s << 0 << u"Sl 23"_s << 6;
    QTest::newRow("Sl 22(23), católica") << u"Sl 22(23)"_s << 1 << u"Sl 23"_s << 6;
    QTest::newRow("Sl 22, católica") << u"Sl 22"_s << 1 << u"Sl 23"_s << 6;
    QTest::newRow("Sl 50(51),3-4, católica") << u"Sl 50(51),3-4"_s << 1 << u"Sl 51:1-2"_s << 2;
    QTest::newRow("Sl 51:1-2, protestante") << u"Sl 51:1-2"_s << 0 << u"Sl 51:1-2"_s << 2;
    QTest::newRow("Sl 10, protestante") << u"Sl 10"_s << 0 << u"Sl 10"_s << 18;
    QTest::newRow("Sl 9, católica") << u"Sl 9"_s << 1 << u"Sl 9-10"_s << 38;
    QTest::newRow("Sl 116:10-11, protestante") << u"Sl 116:10-11"_s << 0 << u"Sl 116:10-11"_s << 2;
    QTest::newRow("Sl 115, católica") << u"Sl 115"_s << 1 << u"Sl 116:10-19"_s << 10;
}

void TesteConsultaBiblia::salmosNumaBibliaGrega()
{
    QFETCH(QString, referencia);
    QFETCH(int, catolica);
    QFETCH(QString, hebraica);
    QFETCH(int, registros);
    Opcoes protestante;
    protestante.RefazerConsulta = -1;
    Ambiente livre;
    livre.banco.Abrir(m_bibliaLivre);
    AbrirConsulta(livre.contexto, protestante, hebraica, QString());
    const QStringList esperados = Textos(livre.banco);
    QCOMPARE(esperados.size(), registros);

    for (const bool titulos : {false, true}) {
        Ambiente ambiente;
        ambiente.banco.Abrir(BibliaGrega(m_pasta.path(), m_bibliaLivre, titulos));
        QCOMPARE(NumeracaoDasInformacoes(ambiente.banco.Informacoes()), (NumeracaoSalmos{true, titulos}));
        Opcoes opcoes;
        opcoes.Catolica = qint16(catolica);
        opcoes.RefazerConsulta = -1;
        AbrirConsulta(ambiente.contexto, opcoes, referencia, QString());
        QCOMPARE(ambiente.mensagens.Lista.size(), 0);
        QCOMPARE(Textos(ambiente.banco), esperados);
    }
}

QTEST_GUILESS_MAIN(TesteConsultaBiblia)
#include "tst_consulta_biblia.moc"
