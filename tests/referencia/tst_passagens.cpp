// What a reference names, as the passages the query runs: every worked example and the forms the
// program has always read, the book «Caps» stands for afterwards, and odd or hostile text, which
// is refused or read, never more.
#include "apoio/passagens_texto.h"
#include "referencia/leitor_referencia.h"

#include <QTest>

using namespace Qt::StringLiterals;
using passagens_texto::Descrever;

namespace {

// The passages, or «recusada» when the reader refuses the text.
QString Ler(const QString &referencia, qint16 &livroPadrao)
{
    const LeituraReferencia leitura = LerReferencia(referencia, Notacao::Protestante, livroPadrao);
    if (leitura.Resultado == ResultadoLeitura::Recusada)
        return u"recusada"_s;
    livroPadrao = leitura.LivroPadrao;
    return Descrever(leitura.Passagens);
}

} // namespace

class TestePassagens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passagens_data();
    void passagens();
    void livroPadraoAtravessaReferencias();
    void entradasHostis();
};

void TestePassagens::passagens_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("livroPadraoAntes");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<int>("livroPadraoDepois");
    const struct { const char16_t *ref; int antes; const char16_t *passagens; int depois; } casos[] = {
        {u"Gn 1", 0, u"1 1", 1},
        {u"Gn 1:1", 0, u"1 1:1", 1},
        {u"Jo 3:16", 0, u"43 3:16", 43},
        {u"Jo 3.16", 0, u"43 3:16", 43},
        {u"Gn 1:1-5,7", 0, u"1 1:1-5,1 1:7", 1},
        {u"Mt 5-7", 0, u"40 5-7", 40},
        {u"Mt 5,7", 0, u"40 5;40 7", 40},
        {u"Jo 3:16ss", 0, u"43 3:16-$", 43},
        {u"Gn 3ss", 0, u"1 3-$", 1},
        {u"1 Jo 3:16", 0, u"62 3:16", 62},
        {u"I Jo 3:16", 0, u"62 3:16", 62},
        {u"i jo 3:16", 0, u"62 3:16", 62},
        {u"II Rs 2:11", 0, u"12 2:11", 12},
        {u"iii jo 2", 0, u"64 1:2", 64},
        {u"Gn", 0, u"1", 1},
        // The testaments and the whole Bible leave the book «Caps» stands for where it was.
        {u"VT", 5, u"1-39,67-78", 5},
        // Each chapter of the Old Testament, the deuterocanonical books with it, in the order typed.
        {u"VT 5,3", 5, u"1-39 5,67-78 5;1-39 3,67-78 3", 5},
        {u"NT 5", 5, u"40-66 5", 5},
        {u"NT 5", 65, u"40-66 5", 65},
        {u"Bíblia", 5, u"1-78", 5},
        {u"Tudo", 5, u"1-78", 5},
        {u"B", 5, u"1-78", 5},
        {u"T", 5, u"1-78", 5},
        {u"N", 5, u"40-66", 5},
        {u"Velho", 5, u"1-39,67-78", 5},
        {u"Velho Testamento", 0, u"1-39,67-78", 0},
        {u"Gn-Dt", 0, u"1-5", 0},
        {u"Mt-Jo 1:1", 0, u"40-43 1:1", 43},
        {u"Jd 3", 0, u"65 1:3", 65},
        {u"Jd 3-5", 0, u"65 1:3-5", 65},
        {u"Ob 1:3", 0, u"31 1:3", 31},
        {u"Gn 1:1; 2:3", 0, u"1 1:1;1 2:3", 1},
        {u"Gn 1:1; 5", 0, u"1 1:1;1 5", 1},
        {u"Gn 1:1 e Ex 20:1-17", 0, u"1 1:1;2 20:1-17", 2},
        {u"Gn 1; Jo 1;3.16", 0, u"1 1;43 1;43 3:16", 43},
        {u"Gn 1:1-2:3", 0, u"1 1:1-$;1 2:1-3", 1},
        {u"Jo 3:36-5:2", 0, u"43 3:36-$;43 4;43 5:1-2", 43},
        // Numbers without a book are those numbers in every book; after a book of one chapter a
        // bare number is a verse of every chapter.
        {u"3:16", 0, u"1-78 3:16", 0},
        {u"5", 0, u"1-78 5", 0},
        {u"5", 65, u"1-78 *:5", 65},
        {u"Caps 3", 19, u"19 3", 19},
        {u"Capítulos 3-5", 19, u"19 3-5", 19},
        {u"caps 1,3", 19, u"19 1;19 3", 19},
        {u"", 9, u"1-78", 9},
        // Punctuation alone is the whole Bible, as an empty reference is; signs left after a
        // reference end it.
        {u".", 0, u"1-78", 0},
        {u";;;;", 0, u"1-78", 0},
        {u",,,", 0, u"1-78", 0},
        {u":", 0, u"1-78", 0},
        {u"::::", 0, u"1-78", 0},
        {u"()", 0, u"1-78", 0},
        {u". ,", 0, u"1-78", 0},
        {u"Jo 3:", 0, u"43 3", 43},
        {u"Gn :,", 0, u"1", 1},
        {u"Gn.", 0, u"1", 1},
        {u"Gn. 1", 0, u"1 1", 1},
        {u"Gn 1:1...", 0, u"1 1:1", 1},
        {u"Sl 23;", 0, u"19 23", 19},
        // Blanks, separators doubled, citation marks and parentheses.
        {u"  gn 1 : 1 ; ex 2 .", 0, u"1 1:1;2 2", 2},
        {u"Gn 1:1; 2 Rs 3", 0, u"1 1:1;12 3", 12},
        {u"Gn 1:1-5, 7", 0, u"1 1:1-5,1 1:7", 1},
        {u"Mt 5 - 7", 0, u"40 5-7", 40},
        {u"Gn 1:1--3", 0, u"1 1:1-3", 1},
        {u"Jo 3:16,,17", 0, u"43 3:16,43 3:17", 43},
        {u"Sl 119:1ss", 0, u"19 119:1-$", 19},
        {u"Sl 119 ss", 0, u"19 119-$", 19},
        {u"Gn 12ss", 0, u"1 12-$", 1},
        {u"Cf Gn 1:1", 0, u"1 1:1", 1},
        {u"CF Jo 3", 0, u"43 3", 43},
        {u"(Gn 1:1)", 0, u"1 1:1", 1},
        {u"((Gn 1:1))", 0, u"1 1:1", 1},
        {u"Gn 1. 1", 0, u"1 1:1", 1},
        {u"Gn 1 .1", 0, u"1 1:1", 1},
        {u"Gn   1", 0, u"1 1", 1},
        {u"2 Co 1", 0, u"47 1", 47},
        {u"Sl 1;3 Jo 2", 0, u"19 1;64 1:2", 64},
        {u"Sl 1;;Gn 2", 0, u"19 1;1 2", 1},
        {u"Gn 1:1 E Ex 2", 0, u"1 1:1;2 2", 2},
        // A Roman ordinal is a whole word of one to three letters I: the «i» of «Mi» is none.
        {u"Mi 3", 0, u"33 3", 33},
        {u"mi 3", 0, u"33 3", 33},
        {u"III Jo 2", 0, u"64 1:2", 64},
        {u"Gn 1;ii Rs 2", 0, u"1 1;12 2", 12},
        {u"Gn 1:1 e 1 Jo 2", 0, u"1 1:1;62 2", 62},
        {u"Gn 1:1; 1 Jo 2", 0, u"1 1:1;62 2", 62},
        {u"Gn 1 e i Jo 2", 0, u"1 1;62 2", 62},
        // Refused, with their reasons (tst_leitor_referencia checks the words). Each of these once
        // went to the query as typed: «1-3» gave I Samuel to III João, «Gn-» Gênesis to João,
        // «-» João, «Gn 1:1 OR 1=1» SQL the engine refused.
        {u"1-3", 0, u"recusada", 0},
        {u"2-5", 0, u"recusada", 0},
        {u"Gn-", 0, u"recusada", 0},
        {u"-", 0, u"recusada", 0},
        {u"--", 0, u"recusada", 0},
        {u"Xyz 3", 7, u"recusada", 7},
        {u"Gn 1:a", 0, u"recusada", 0},
        {u"Gn 5-3", 0, u"recusada", 0},
        {u"Dt-Gn", 0, u"recusada", 0},
        // Read in part, the rest left aside with a note (once refused whole): a chapter and a
        // number after a blank, a reference with words after it.
        {u"Gn 1 1", 0, u"1 1:1", 1},
        {u"Gn 1:1 OR 1=1", 0, u"1 1:1", 1},
        {u"Gn 1:1'; DROP TABLE x", 0, u"1 1:1", 1},

        {u"iiii jo", 0, u"recusada", 0},
        // Signs that name nothing: once nothing found, or SQL the engine refused.
        {u"[]'\"", 0, u"recusada", 0},
        {u"''''", 0, u"recusada", 0},
        {u"Gn (((", 0, u"recusada", 0},
    };
    for (const auto &caso : casos)
        QTest::addRow("«%s» padrão %d", qPrintable(QString::fromUtf16(caso.ref)), caso.antes)
            << QString::fromUtf16(caso.ref) << caso.antes << QString::fromUtf16(caso.passagens) << caso.depois;
}

void TestePassagens::passagens()
{
    QFETCH(QString, referencia);
    QFETCH(int, livroPadraoAntes);
    QFETCH(QString, esperado);
    QFETCH(int, livroPadraoDepois);
    qint16 livroPadrao = qint16(livroPadraoAntes);
    QCOMPARE(Ler(referencia, livroPadrao), esperado);
    QCOMPARE(int(livroPadrao), livroPadraoDepois);
}

void TestePassagens::livroPadraoAtravessaReferencias()
{
    // A later reference sees the book an earlier one named.
    qint16 livroPadrao = 0;
    Ler(u"Jd 1"_s, livroPadrao);
    QCOMPARE(Ler(u"5"_s, livroPadrao), u"1-78 *:5"_s);
    Ler(u"Sl 23"_s, livroPadrao);
    QCOMPARE(Ler(u"caps 1,3"_s, livroPadrao), u"19 1;19 3"_s);
    QCOMPARE(Ler(u"Sl 23; Caps 1-3"_s, livroPadrao), u"19 23;19 1-3"_s);
}

void TestePassagens::entradasHostis()
{
    qint16 livroPadrao = 0;
    QString todos;
    for (int c = 0; c <= 0xFFFF; ++c)
        todos.append(QChar(char16_t(c)));
    QCOMPARE(Ler(todos, livroPadrao), u"recusada"_s);
    QCOMPARE(Ler(QString(2, QChar(0)), livroPadrao), u"recusada"_s);
    QCOMPARE(Ler(QString(QChar(char16_t(0xDC00))) + u' ' + QChar(char16_t(0xD800)), livroPadrao), u"recusada"_s);

    // A list of 50,001 verses of one chapter is one piece; 20,000 pieces stay 20,000.
    const LeituraReferencia lista = LerReferencia(u"Gn 1:"_s + u"1,"_s.repeated(50000) + u"2"_s, false, 0);
    QCOMPARE(lista.Passagens.size(), 50001);
    QCOMPARE(lista.Passagens.last().Peca, 0);
    const LeituraReferencia pecas = LerReferencia(u"Gn 1;"_s.repeated(20000), false, 0);
    QCOMPARE(pecas.Passagens.size(), 20000);
    QCOMPARE(pecas.Passagens.last().Peca, 19999);
    QCOMPARE(Ler(u" "_s.repeated(100000), livroPadrao), u"1-78"_s);
    Ler(u"i "_s.repeated(50000), livroPadrao);
}

QTEST_APPLESS_MAIN(TestePassagens)
#include "tst_passagens.moc"
