// Jet LIKE patterns: wildcards, classes, case and accents, malformed patterns, hostile ones.
#include "banco/padrao_jet.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestePadraoJet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void corresponde_data();
    void corresponde();
    void malformados_data();
    void malformados();
    void padraoHostilTerminaRapido();
    void utf8Invalido();
};

void TestePadraoJet::corresponde_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("esperado");
    // Matching ignores case, also for accented, German and Cyrillic letters, but not accents. A
    // "]" outside a class, "%" and "_" are literal. An empty class "[]" takes no character, while
    // "[!]" takes any one character. A "-" at either end of a class is literal.
    const struct { const char16_t *padrao; const char16_t *texto; bool casa; } casos[] = {
        {u"*amor*", u"Deus é amor.", true},
        {u"*amor*", u"Deus é AMOR", true},
        {u"*amor*", u"clamores", true},
        {u"*amor*", u"amo", false},
        {u"amor", u"amor", true},
        {u"amor", u"amores", false},
        {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},
        {u"a?c", u"aéc", true},
        {u"#:#", u"3:6", true},
        {u"#:#", u"a:6", false},
        {u"[abc]", u"b", true},
        {u"[abc]", u"B", true},
        {u"[a-c]x", u"bx", true},
        {u"[a-c]x", u"dx", false},
        {u"[A-Z]", u"q", true},
        {u"[!abc]", u"d", true},
        {u"[!abc]", u"a", false},
        {u"[!a-c]", u"B", false},
        {u"*[ ,.;:?!-]fé[ ,.;:?!-]*", u" a fé, ", true},
        {u"*[ ,.;:?!-]fé[ ,.;:?!-]*", u" a fés ", false},
        {u"*[ ,.;:?!-]fé[ ,.;:?!-]*", u" a-fé- ", true},
        {u"É", u"é", true},
        {u"é", u"É", true},
        {u"e", u"é", false},
        {u"Ç", u"ç", true},
        {u"[É]", u"é", true},
        {u"[*]", u"*", true},
        {u"[?]", u"a", false},
        {u"a]", u"a]", true},
        {u"a[]b", u"ab", true},
        {u"*", u"", true},
        {u"", u"", true},
        {u"", u"a", false},
        {u"**a**", u"a", true},
        {u"*a*b*c*", u"xaybzc", true},
        {u"*a*b*c*", u"xcybza", false},
        {u"*d'água*", u"face d'água", true},
        {u"*%*", u"100%", true},
        {u"*%*", u"100", false},
        {u"*_*", u"a", false},
        {u"[-a]", u"-", true},
        {u"[a-]", u"-", true},
        {u"[!]", u"x", true},
        {u"*ß*", u"straße", true},
        {u"*Мир*", u"мир", true},
        {u"*\U0001D400*", u"a\U0001D400b", true},
    };
    for (const auto &caso : casos)
        QTest::addRow("«%s» ~ «%s»", qPrintable(QString::fromUtf16(caso.padrao)), qPrintable(QString::fromUtf16(caso.texto)))
            << QString::fromUtf16(caso.padrao) << QString::fromUtf16(caso.texto) << caso.casa;
}

void TestePadraoJet::corresponde()
{
    QFETCH(QString, padrao);
    QFETCH(QString, texto);
    QFETCH(bool, esperado);
    // The pattern is compiled from UTF-8, then matched against both the UTF-8 text and its UTF-32
    // form, and both must give the expected answer.
    const std::optional<PadraoJet> compilado = PadraoJet::Compilar(padrao.toStdString());
    QVERIFY(compilado.has_value());
    QCOMPARE(compilado->Corresponde(texto.toStdString()), esperado);
    QCOMPARE(compilado->Corresponde(std::u32string_view(texto.toStdU32String())), esperado);
}

void TestePadraoJet::malformados_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::newRow("colchete aberto") << u"*[abc*"_s;
    QTest::newRow("só colchete") << u"["_s;
    QTest::newRow("faixa descendente") << u"[z-a]"_s;
    QTest::newRow("faixa descendente negada") << u"[!9-0]"_s;
}

void TestePadraoJet::malformados()
{
    QFETCH(QString, padrao);
    // An unclosed bracket and a descending range, negated or not, make Compilar return no value.
    QVERIFY(!PadraoJet::Compilar(padrao.toStdString()).has_value());
}

void TestePadraoJet::padraoHostilTerminaRapido()
{
    // Matching costs at most text × pattern: these would explode with plain backtracking.
    const auto padrao = PadraoJet::Compilar("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    QVERIFY(padrao.has_value());
    const std::string texto(100000, 'a');
    QVERIFY(!padrao->Corresponde(texto));
    // Two hundred thousand "?" need exactly that many characters, and the text has 100,000, so
    // there is no match. One hundred thousand "*" match any text.
    const auto longo = PadraoJet::Compilar(std::string(200000, '?'));
    QVERIFY(!longo->Corresponde(texto));
    QVERIFY(PadraoJet::Compilar(std::string(100000, '*'))->Corresponde(texto));
}

void TestePadraoJet::utf8Invalido()
{
    // The invalid byte 0xff in the pattern compiles rather than being refused.
    const auto padrao = PadraoJet::Compilar("*\xff*");
    QVERIFY(padrao.has_value());
    QVERIFY(padrao->Corresponde(std::string_view("a\xc3", 2)));   // both become U+FFFD
    // An encoded surrogate is one replacement character, taken by one "?".
    QVERIFY(PadraoJet::Compilar("a?b")->Corresponde(std::string_view("a\xed\xa0\x80" "b")));
    QVERIFY(!PadraoJet::Compilar("a??b")->Corresponde(std::string_view("a\xed\xa0\x80" "b")));
}

QTEST_APPLESS_MAIN(TestePadraoJet)
#include "tst_padrao_jet.moc"
