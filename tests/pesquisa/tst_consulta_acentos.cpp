// The words of a search with accents ignored or respected, in exact and thorough search: the
// verses found, verse by verse for each rule (start and end of the verse, quotation marks,
// parentheses, an apostrophe, blanks around the words), and on the real Bíblia Livre the verses
// found for a word without accents against those found for each of its accented spellings.
#include "apoio/fecho_teste.h"
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "banco/acentos.h"
#include "banco/padrao_jet.h"
#include "apoio/palavras_teste.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/localizador.h"
#include "pesquisa/pesquisa_rapida.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList Versiculos(const BancoBiblia &banco)
{
    QStringList chaves;
    Consulta *consulta = banco.ConsultaAtual();
    if (!consulta || consulta->ContagemRegistros() == 0)
        return chaves;
    for (consulta->MoverParaPrimeiro(); !consulta->NoFim(); consulta->MoverParaProximo())
        chaves.append(QString::number(consulta->Atual().Versiculo));
    return chaves;
}

QSet<QString> Chaves(const BancoBiblia &banco)
{
    QSet<QString> chaves;
    Consulta *consulta = banco.ConsultaAtual();
    if (!consulta || consulta->ContagemRegistros() == 0)
        return chaves;
    for (consulta->MoverParaPrimeiro(); !consulta->NoFim(); consulta->MoverParaProximo()) {
        const RegistroVersiculo &r = consulta->Atual();
        chaves.insert(u"%1:%2:%3"_s.arg(r.Livro).arg(r.Capitulo).arg(r.Versiculo));
    }
    return chaves;
}

} // namespace

class TesteConsultaAcentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void delimitadorIgualAoDaMarcacao();
    void termosExatosAparados_data();
    void termosExatosAparados();
    void palavras_data();
    void palavras();
    void diferencialBibliaLivre_data();
    void diferencialBibliaLivre();
    void pesquisaRapida_data();
    void pesquisaRapida();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
    QString m_bibliaLivre;
    QByteArray m_hashLivre;
};

void TesteConsultaAcentos::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Verse numbers are what the cases name; each verse shows one rule.
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"acentos.BBL"_s), {
        {20, 1, 1, u"Coração alegre aformoseia o rosto"_s, false},        // starts the verse
        {20, 1, 2, u"guarda-o no teu coração"_s, false},                  // ends it, nothing after
        {20, 1, 3, u"DE TODO O CORAÇÃO, E DE TODA A ALMA"_s, false},
        {20, 1, 4, u"disse: “Coracão perverso”"_s, false},                 // after “, misspelt
        {20, 1, 5, u"o meu “coração”."_s, false},                          // before ”
        {20, 1, 6, u"o Deus (Senhor) é meu coraçãozinho"_s, false},       // parentheses; longer word
        {20, 1, 7, u"o nome d'elle é santo"_s, false},                      // apostrophe
        {20, 1, 8, u"pela fé somos salvos"_s, false},
        {20, 1, 9, u"isto não é fe nem fê"_s, false},
        {20, 1, 10, u"os pais e o país"_s, false},
        {20, 1, 11, u"pela fé, decomposta"_s.normalized(QString::NormalizationForm_D), false},
        {20, 1, 12, u"amor [Deus] {sim} ‘amor’ «Fé»"_s, false},
        {20, 1, 13, u"a fé! e o amor"_s, false},
    });
    m_hash = biblia_teste::Hash(m_biblia);
    m_bibliaLivre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hashLivre = biblia_teste::Hash(m_bibliaLivre);
}

void TesteConsultaAcentos::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    QCOMPARE(biblia_teste::Hash(m_bibliaLivre), m_hashLivre);
}

// The query's class and the marking's test must agree on every character of the plane.
void TesteConsultaAcentos::delimitadorIgualAoDaMarcacao()
{
    const auto classe = PadraoJet::Compilar(DelimitadorPalavra(0).toStdU32String());
    QVERIFY(classe);
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const bool naClasse = classe->Corresponde(std::u32string_view(&c, 1));
        const bool quebra = c == U'\r' || c == U'\n';
        QVERIFY2(naClasse == (DelimitaPalavra(QChar(char16_t(c))) && !quebra), qPrintable(QString::number(c, 16)));
    }
}

void TesteConsultaAcentos::termosExatosAparados_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<QString>("esperado");
    const QString d = DelimitadorPalavra(0).replace(u"'"_s, u"''"_s);
    const QString termo = u"(' ' || Texto || ' ') LIKE '*"_s + d + u"%1"_s + d + u"*'"_s;
    QTest::newRow("branco depois de ;") << u"amor; fé"_s << 0
                                         << u" ("_s + termo.arg(u"amor"_s) + u" AND "_s + termo.arg(u"fé"_s) + u")"_s;
    QTest::newRow("brancos dos dois lados") << u" amor  ;  fé "_s << 0
                                             << u" ("_s + termo.arg(u"amor"_s) + u" AND "_s + termo.arg(u"fé"_s) + u")"_s;
    QTest::newRow("frase mantém o branco de dentro") << u"o amor ;x"_s << 0
                                                      << u" ("_s + termo.arg(u"o amor"_s) + u" AND "_s + termo.arg(u"x"_s) + u")"_s;
    QTest::newRow("minuciosa guarda os brancos") << u"amor; fé"_s << 1
                                                  << u" (Texto LIKE '*amor*' AND Texto LIKE '* fé*')"_s;
}

void TesteConsultaAcentos::termosExatosAparados()
{
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    QFETCH(QString, esperado);
    QCOMPARE(palavras_teste::ComoSql(CriterioTexto(palavras, qint16(minuciosa), 0)), esperado);
}

void TesteConsultaAcentos::palavras_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<int>("multipla");
    QTest::addColumn<int>("ignorar");
    QTest::addColumn<QStringList>("esperado");
    const auto v = [](QStringList lista) { return lista; };
    // «coracao»: every spelling and case, at the start, at the end, after “ and before ”.
    QTest::newRow("coracao exata, sem acentos") << u"coracao"_s << 0 << 0 << 1 << v({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    QTest::newRow("coracao exata, com acentos") << u"coracao"_s << 0 << 0 << 0 << QStringList();
    QTest::newRow("coração exata, com acentos") << u"coração"_s << 0 << 0 << 0 << v({u"1"_s, u"2"_s, u"3"_s, u"5"_s});
    QTest::newRow("coracao minuciosa, sem acentos") << u"coracao"_s << 1 << 0 << 1
        << v({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    QTest::newRow("coração minuciosa, com acentos") << u"coração"_s << 1 << 0 << 0
        << v({u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s});
    // Parentheses, brackets, braces, single quotes and guillemets end a word in exact search.
    QTest::newRow("dentro de parênteses") << u"senhor"_s << 0 << 0 << 1 << v({u"6"_s});
    QTest::newRow("dentro de colchetes") << u"deus"_s << 0 << 0 << 0 << v({u"6"_s, u"12"_s});
    QTest::newRow("chaves") << u"sim"_s << 0 << 0 << 0 << v({u"12"_s});
    QTest::newRow("aspas simples e angulares") << u"amor;fé"_s << 0 << 0 << 0 << v({u"12"_s, u"13"_s});
    QTest::newRow("apóstrofo separa") << u"elle"_s << 0 << 0 << 0 << v({u"7"_s});
    QTest::newRow("com o apóstrofo") << u"d'elle"_s << 0 << 0 << 1 << v({u"7"_s});
    // «fe» finds «fé» (composed and decomposed) and «fê»; not without the option.
    QTest::newRow("fe sem acentos") << u"fe"_s << 0 << 0 << 1 << v({u"8"_s, u"9"_s, u"11"_s, u"12"_s, u"13"_s});
    QTest::newRow("fe com acentos") << u"fe"_s << 0 << 0 << 0 << v({u"9"_s});
    QTest::newRow("fé com acentos") << u"fé"_s << 0 << 0 << 0 << v({u"8"_s, u"12"_s, u"13"_s});
    QTest::newRow("FÉ sem acentos") << u"FÉ"_s << 0 << 0 << 1 << v({u"8"_s, u"9"_s, u"11"_s, u"12"_s, u"13"_s});
    QTest::newRow("pais sem acentos") << u"pais"_s << 0 << 0 << 1 << v({u"10"_s});
    QTest::newRow("país com acentos") << u"país"_s << 0 << 0 << 0 << v({u"10"_s});
    // Lists: all words, any word, blanks around them.
    QTest::newRow("todas, sem acentos") << u"fe;amor"_s << 0 << 0 << 1 << v({u"12"_s, u"13"_s});
    QTest::newRow("qualquer, sem acentos") << u"pais;coracao"_s << 0 << 1 << 1
        << v({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"10"_s});
    QTest::newRow("branco depois de ; na exata") << u"amor; fé"_s << 0 << 0 << 0 << v({u"12"_s, u"13"_s});
    QTest::newRow("branco depois de ; na minuciosa") << u"alegre; fé"_s << 1 << 1 << 0
        << v({u"1"_s, u"8"_s, u"13"_s});   // « fé»: not «Fé» after «, nor a decomposed «fé»
    // Wildcards and classes keep their meaning.
    QTest::newRow("curinga sem acentos") << u"cora?ao"_s << 0 << 0 << 1 << v({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    QTest::newRow("classe [a-c] toma á") << u"cor[a-c][c]*"_s << 1 << 0 << 1
        << v({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    QTest::newRow("classe [a-c] sem a opção") << u"cor[a-c][c]*"_s << 1 << 0 << 0 << v({u"4"_s});
}

void TesteConsultaAcentos::palavras()
{
    QFETCH(QString, palavras);
    QFETCH(int, minuciosa);
    QFETCH(int, multipla);
    QFETCH(int, ignorar);
    QFETCH(QStringList, esperado);
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    opcoes.Minuciosa = qint16(minuciosa);
    opcoes.Multipla = qint16(multipla);
    opcoes.IgnorarAcentos = qint16(ignorar);
    AbrirConsulta(ambiente.contexto, opcoes, QString(), palavras);
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(Versiculos(ambiente.banco), esperado);
}

void TesteConsultaAcentos::diferencialBibliaLivre_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<int>("minuciosa");
    for (const QString &palavra : {u"coracao"_s, u"fe"_s, u"espirito"_s, u"pais"_s, u"nao"_s, u"e"_s, u"jesus"_s,
                                   u"irmaos"_s, u"ceus"_s, u"senhor"_s})
        QTest::addRow("%s exata", qPrintable(palavra)) << palavra << 0;
    for (const QString &palavra : {u"coracao"_s, u"fe"_s, u"pais"_s})
        QTest::addRow("%s minuciosa", qPrintable(palavra)) << palavra << 1;
}

// With the option on, a word without accents finds exactly the verses that its accented
// spellings (every word of the Bible that folds to it) find with the option off.
void TesteConsultaAcentos::diferencialBibliaLivre()
{
    QFETCH(QString, palavra);
    QFETCH(int, minuciosa);
    static const QSet<QString> palavrasDaBiblia = [] {
        QSet<QString> palavras;
        const QRegularExpression separador(u"[^\\p{L}\\p{M}]+"_s);
        for (const VersiculoImportado &v : biblia_teste::LerTsv(dados_teste::Texto(u"biblia-livre.tsv"_s)))
            for (const QString &p : v.Texto.split(separador, Qt::SkipEmptyParts))
                palavras.insert(p.toLower());
        return palavras;
    }();
    QStringList variantes;
    for (const QString &p : palavrasDaBiblia)
        if (minuciosa ? TextoSemAcentos(p).contains(palavra) : TextoSemAcentos(p) == palavra)
            variantes.append(p);
    QVERIFY(!variantes.isEmpty());

    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_bibliaLivre);
    Opcoes opcoes;
    opcoes.Minuciosa = qint16(minuciosa);
    opcoes.IgnorarAcentos = 1;
    AbrirConsulta(ambiente.contexto, opcoes, QString(), palavra);
    const QSet<QString> semAcentos = Chaves(ambiente.banco);

    QSet<QString> uniao;
    opcoes.IgnorarAcentos = 0;
    if (minuciosa) {
        // Inside longer words: the accented spellings of the word itself, not of the words holding it.
        QSet<QString> trechos;
        for (const QString &p : variantes) {
            const QString dobrado = TextoSemAcentos(p);
            for (qsizetype i = dobrado.indexOf(palavra); i >= 0; i = dobrado.indexOf(palavra, i + 1))
                trechos.insert(p.mid(i, palavra.size()));
        }
        variantes = trechos.values();
    }
    for (const QString &variante : variantes) {
        AbrirConsulta(ambiente.contexto, opcoes, QString(), variante);
        uniao.unite(Chaves(ambiente.banco));
    }
    QVERIFY(ambiente.mensagens.Lista.size() <= variantes.size());   // only "nothing found" notices
    QCOMPARE(semAcentos.size(), uniao.size());
    QCOMPARE(semAcentos, uniao);
    QVERIFY(!semAcentos.isEmpty());
}

void TesteConsultaAcentos::pesquisaRapida_data()
{
    QTest::addColumn<int>("ignorar");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem acentos") << 1 << u"Provérbios 1: 1, 2, 3, 4, 5"_s;
    QTest::newRow("com acentos") << 0 << QString();
}

// The quick search (the command line's route) compares as the option says, like the full one.
void TesteConsultaAcentos::pesquisaRapida()
{
    QFETCH(int, ignorar);
    QFETCH(QString, esperado);
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    opcoes.Referencia = 0;   // the list of verses found
    opcoes.IgnorarAcentos = qint16(ignorar);
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"Pv 1"_s, u"coracao"_s, 0);
    QCOMPARE(ambiente.controle.Texto(), fecho_teste::ComFecho(esperado, u"acentos.BBL"_s));
    QCOMPARE(ambiente.mensagens.Lista.size(), esperado.isEmpty() ? 1 : 0);   // «Nenhum versículo…»
}

QTEST_GUILESS_MAIN(TesteConsultaAcentos)
#include "tst_consulta_acentos.moc"
