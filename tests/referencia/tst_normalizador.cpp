// Reference normalizer: each rewrite in its place in the sequence.
#include "referencia/normalizador.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteNormalizador : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalizarReferencia_data();
    void normalizarReferencia();
    void entradasHostis();
};

void TesteNormalizador::normalizarReferencia_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperado");
    const struct { const char16_t *digitado; const char16_t *esperado; } casos[] = {
        {u"Gn 1:1", u"Gn 1:1"},
        {u"  gn 1 : 1 ; ex 2 .", u"gn 1:1;ex 2"},
        {u"1 Jo 3:16", u"1_Jo 3:16"},
        {u"I Jo 3:16", u"I_Jo 3:16"},
        {u"Gn 1:1; 2 Rs 3", u"Gn 1:1;2_Rs 3"},
        {u"Jo 3:16 e Rm 8:28", u"Jo 3:16;Rm 8:28"},
        {u"Gn 1:1-5, 7", u"Gn 1:1-5,7"},
        {u"Mt 5 - 7", u"Mt 5-7"},
        {u"Gn 1:1--3", u"Gn 1:1-3"},
        {u"Jo 3:16,,17", u"Jo 3:16,17"},
        {u"Sl 119:1ss", u"Sl 119:1-200"},
        {u"Sl 119 ss", u"Sl 119-200"},
        {u"Jo 3:16ss", u"Jo 3:16-200"},
        {u"Gn 12ss", u"Gn 12-200"},
        {u"Cf Gn 1:1", u"Gn 1:1"},
        {u"(Gn 1:1)", u"Gn 1:1"},
        {u"CF Jo 3", u"Jo 3"},
        {u"cf Jo 3", u"Jo 3"},
        {u"Gn 1:1...", u"Gn 1:1"},
        {u"Sl 23;", u"Sl 23"},
        {u"Gn 1. 1", u"Gn 1. 1"},
        {u"Gn 1 .1", u"Gn 1.1"},
        {u"II Rs 2", u"II_Rs 2"},
        {u"i jo 3:16", u"I_jo 3:16"},
        {u"((Gn 1:1))", u"(Gn 1:1)"},
        {u"Gn   1", u"Gn  1"},
        {u";", u""},
        {u". ,", u""},
        {u"", u""},
        {u"3 Jo 2", u"3_Jo 2"},
        {u"2 Co 1", u"2_Co 1"},
        {u"Sl 1;3 Jo 2", u"Sl 1;3_Jo 2"},
        {u"Sl 1;;Gn 2", u"Sl 1;Gn 2"},
        {u"Gn 1:1 E Ex 2", u"Gn 1:1 E Ex 2"},
        // A Roman ordinal is a whole word of one to three letters I.
        {u"Mi 3", u"Mi 3"},
        {u"mi 3", u"mi 3"},
        {u"iii jo", u"iiI_jo"},
        {u"III Jo 2", u"III_Jo 2"},
        {u"Gn 1;ii Rs 2", u"Gn 1;iI_Rs 2"},
        {u"Gn 1 I Jo 2", u"Gn 1 I_Jo 2"},
        {u"iiii jo", u"iiii jo"},
        {u"Ageu i Jo", u"Ageu I_Jo"},
        {u"Ai 3", u"Ai 3"},
        // " e " joins references before the ordinals are glued.
        {u"Gn 1:1 e 1 Jo 2", u"Gn 1:1;1_Jo 2"},
        {u"Gn 1 e i Jo 2", u"Gn 1;I_Jo 2"},
    };
    for (const auto &caso : casos)
        QTest::addRow("«%s»", qPrintable(QString::fromUtf16(caso.digitado)))
            << QString::fromUtf16(caso.digitado) << QString::fromUtf16(caso.esperado);
}

void TesteNormalizador::normalizarReferencia()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperado);
    const QString original = digitado;
    QCOMPARE(NormalizarReferencia(digitado), esperado);
    QCOMPARE(digitado, original);
}

void TesteNormalizador::entradasHostis()
{
    QString todos;
    for (int c = 0; c <= 0xFFFF; ++c)
        todos.append(QChar(char16_t(c)));
    QVERIFY(NormalizarReferencia(todos).size() <= todos.size());
    const QString longo = u"Gn 1:1 ; "_s.repeated(12000);   // about 100,000 characters
    QCOMPARE(NormalizarReferencia(longo), u"Gn 1:1;"_s.repeated(11999) + u"Gn 1:1"_s);
    QCOMPARE(NormalizarReferencia(u" "_s.repeated(100000)), QString());
    QCOMPARE(NormalizarReferencia(u"i "_s.repeated(50000)).size(), 99999);
}

QTEST_APPLESS_MAIN(TesteNormalizador)
#include "tst_normalizador.moc"
