// Reference criteria: every worked example, exact to the blank, and the default book it moves.
#include "referencia/criterio.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteCriterio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void criterioReferencia_data();
    void criterioReferencia();
    void livroPadraoAtravessaChamadas();
    void entradasEstranhas_data();
    void entradasEstranhas();
    void entradasHostis();
};

void TesteCriterio::criterioReferencia_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("livroPadraoAntes");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<int>("livroPadraoDepois");
    const struct { const char16_t *ref; int antes; const char16_t *criterio; int depois; } casos[] = {
        {u"Gn 1", 0, u"(([Livro] =1 ) AND ([Capítulo]=1 ))", 1},
        {u"Gn 1:1", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 ))", 1},
        {u"Jo 3:16", 0, u"(([Livro] =43  AND [Capítulo]=3) AND ([Versículo]=16 ))", 43},
        {u"Jo 3.16", 0, u"(([Livro] =43  AND [Capítulo]=3) AND ([Versículo]=16 ))", 43},
        {u"Gn 1:1-5,7", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo] BETWEEN 1 AND 5  OR [Versículo]=7 ))", 1},
        {u"Mt 5-7", 0, u"(([Livro] =40 ) AND ([Capítulo] BETWEEN 5 AND 7 ))", 40},
        {u"Mt 5,7", 0, u"(([Livro] =40 ) AND ([Capítulo]=5  OR [Capítulo]=7 ))", 40},
        {u"Jo 3:16ss", 0, u"(([Livro] =43  AND [Capítulo]=3) AND ([Versículo] BETWEEN 16 AND 200 ))", 43},
        {u"Gn 3ss", 0, u"(([Livro] =1 ) AND ([Capítulo] BETWEEN 3 AND 200 ))", 1},
        {u"1 Jo 3:16", 0, u"(([Livro] =62  AND [Capítulo]=3) AND ([Versículo]=16 ))", 62},
        {u"I Jo 3:16", 0, u"(([Livro] =62  AND [Capítulo]=3) AND ([Versículo]=16 ))", 62},
        {u"i jo 3:16", 0, u"(([Livro] =62  AND [Capítulo]=3) AND ([Versículo]=16 ))", 62},
        {u"II Rs 2:11", 0, u"(([Livro] =12  AND [Capítulo]=2) AND ([Versículo]=11 ))", 12},
        {u"iii jo 2", 0, u"(([Livro] =64 ) AND ([versículo]=2 ))", 64},
        {u"Gn", 0, u"(([Livro] =1 ))", 1},
        {u"VT", 5, u"(([Livro] BETWEEN 1 and 39 ))", 5},
        {u"NT 5", 5, u"(([Livro] BETWEEN 40 and 66 ) AND ([Capítulo]=5 ))", 5},
        {u"Bíblia", 5, u"(([Livro] BETWEEN 1 and 66 ))", 5},
        {u"Tudo", 5, u"(([Livro] BETWEEN 1 and 66 ))", 5},
        {u"B", 5, u"(([Livro] BETWEEN 1 and 66 ))", 5},
        {u"T", 5, u"(([Livro] BETWEEN 1 and 66 ))", 5},
        {u"N", 5, u"(([Livro] BETWEEN 40 and 66 ))", 5},
        {u"Velho", 5, u"(([Livro] BETWEEN 1 and 39 ))", 5},
        {u"Gn-Dt", 0, u"([Livro] BETWEEN 1 and 5) ", 0},
        {u"Jd 3", 0, u"(([Livro] =65 ) AND ([versículo]=3 ))", 65},
        {u"Jd 3-5", 0, u"(([Livro] =65 ) AND ([Versículo] BETWEEN 3 AND 5 ))", 65},
        {u"Ob 1:3", 0, u"(([Livro] =31  AND [Capítulo]=1) AND ([Versículo]=3 ))", 31},
        {u"Gn 1:1; 2:3", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 )) OR (([Livro] =1  AND [Capítulo]=2) AND ([Versículo]=3 ))", 1},
        {u"Gn 1:1; 5", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 )) OR (([Livro] =1 ) AND ([Capítulo]=5 ))", 1},
        {u"Gn 1:1 e Ex 20:1-17", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 )) OR (([Livro] =2  AND [Capítulo]=20) AND ([Versículo] BETWEEN 1 AND 17 ))", 2},
        {u"Gn 1; Jo 1;3.16", 0, u"(([Livro] =1 ) AND ([Capítulo]=1 )) OR (([Livro] =43 ) AND ([Capítulo]=1 )) OR (([Livro] =43  AND [Capítulo]=3) AND ([Versículo]=16 ))", 43},
        {u"3:16", 0, u"(([Livro] BETWEEN 1 and 66  AND [Capítulo]=3) AND ([Versículo]=16 ))", 0},
        {u"5", 0, u"(([Livro] BETWEEN 1 and 66 ) AND ([Capítulo]=5 ))", 0},
        {u"5", 65, u"(([Livro] BETWEEN 1 and 66 ) AND ([versículo]=5 ))", 65},
        {u"Caps 3", 19, u"(([Livro] =19 ) AND ([Capítulo]=3 ))", 19},
        {u"Capítulos 3-5", 19, u"(([Livro] =19 ) AND ([Capítulo] BETWEEN 3 AND 5 ))", 19},
        {u"Xyz 3", 7, u"(([Livro] =0 ) AND ([Capítulo]=3 ))", 0},
        {u"1-3", 0, u"([Livro] BETWEEN 9 and 64) ", 0},
        {u"2-5", 0, u"(([Livro] BETWEEN 1 and 66 ) AND ([Capítulo] BETWEEN 2 AND 5 ))", 0},
        {u"Gn-", 0, u"([Livro] BETWEEN 1 and 43) ", 0},
        {u".", 0, u"(([Livro] BETWEEN 1 and 66 ))", 0},
        {u"Velho Testamento", 0, u"(([Livro] BETWEEN 1 and 39 ) AND ([Capítulo]=Testamento ))", 0},
        {u"", 9, u"", 9},
        // What the engine will refuse still becomes criteria text, as typed.
        {u"Gn 1:a", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=a ))", 1},
        {u"Gn 1 1", 0, u"(([Livro] =1 ) AND ([Capítulo]=1 1 ))", 1},
        {u"Gn 1:1-2:3", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo] BETWEEN 1 AND 2:3 ))", 1},
        {u"Gn 5-3", 0, u"(([Livro] =1 ) AND ([Capítulo] BETWEEN 5 AND 3 ))", 1},
        {u"Dt-Gn", 0, u"([Livro] BETWEEN 5 and 1) ", 0},
        {u"Gn.", 0, u"(([Livro] =1 ))", 1},
        {u"Gn. 1", 0, u"(([Livro] =1 ) AND ([Capítulo]=1 ))", 1},
        // «Mi» is Miquéias: its "i" is no Roman ordinal.
        {u"Mi 3", 0, u"(([Livro] =33 ) AND ([Capítulo]=3 ))", 33},
        {u"mi 3", 0, u"(([Livro] =33 ) AND ([Capítulo]=3 ))", 33},
        // An ordinal after " e " names its book.
        {u"Gn 1:1 e 1 Jo 2", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 )) OR (([Livro] =62 ) AND ([Capítulo]=2 ))", 62},
        {u"Gn 1:1; 1 Jo 2", 0, u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 )) OR (([Livro] =62 ) AND ([Capítulo]=2 ))", 62},
    };
    for (const auto &caso : casos)
        QTest::addRow("«%s» padrão %d", qPrintable(QString::fromUtf16(caso.ref)), caso.antes)
            << QString::fromUtf16(caso.ref) << caso.antes << QString::fromUtf16(caso.criterio) << caso.depois;
}

void TesteCriterio::criterioReferencia()
{
    QFETCH(QString, referencia);
    QFETCH(int, livroPadraoAntes);
    QFETCH(QString, esperado);
    QFETCH(int, livroPadraoDepois);
    EstadoPrograma estado;
    estado.LivroPadrao = qint16(livroPadraoAntes);
    QCOMPARE(CriterioReferencia(referencia, estado), esperado);
    QCOMPARE(int(estado.LivroPadrao), livroPadraoDepois);
}

void TesteCriterio::livroPadraoAtravessaChamadas()
{
    // A later reference and the chapter words see the book an earlier reference named.
    EstadoPrograma estado;
    CriterioReferencia(u"Jd 1"_s, estado);
    QCOMPARE(CriterioReferencia(u"5"_s, estado), u"(([Livro] BETWEEN 1 and 66 ) AND ([versículo]=5 ))"_s);
    CriterioReferencia(u"Sl 23"_s, estado);
    QCOMPARE(CriterioReferencia(u"caps 1,3"_s, estado), u"(([Livro] =19 ) AND ([Capítulo]=1  OR [Capítulo]=3 ))"_s);
}

void TesteCriterio::entradasEstranhas_data()
{
    // What odd input turns into: text the engine reads as all verses, as no book at all (nothing
    // found), or as SQL it refuses (3075, placeholders included). Never SQL that reaches further.
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("criterio");
    QTest::newRow("só separadores") << u";;;;"_s << u"(([Livro] BETWEEN 1 and 66 ))"_s;
    QTest::newRow("só vírgulas") << u",,,"_s << u"(([Livro] BETWEEN 1 and 66 ))"_s;
    QTest::newRow("dois-pontos") << u":"_s << u"(([Livro] BETWEEN 1 and 66 ))"_s;
    QTest::newRow("dois-pontos repetidos, recusado") << u"::::"_s
                                                     << u"(([Livro] BETWEEN 1 and 66 ) AND ([Capítulo]=::: ))"_s;
    QTest::newRow("hífen") << u"-"_s << u"([Livro] BETWEEN 43 and 43) "_s;
    QTest::newRow("dois hífens") << u"--"_s << u"([Livro] BETWEEN 43 and 43) "_s;
    QTest::newRow("livro sem capítulo") << u"Gn :,"_s << u"(([Livro] =0 ))"_s;
    QTest::newRow("caracteres nulos, recusado")
        << QString(2, QChar(0)) << u"(([Livro] BETWEEN 1 and 66 ) AND ([Capítulo]="_s + QString(2, QChar(0)) + u" ))"_s;
    QTest::newRow("substitutos soltos, recusado")
        << QString(QChar(char16_t(0xDC00))) + u' ' + QChar(char16_t(0xD800))
        << u"(([Livro] BETWEEN 1 and 66  AND [Capítulo]="_s + QChar(char16_t(0xDC00)) + u") AND ([Versículo]="_s
               + QChar(char16_t(0xD800)) + u" ))"_s;
    QTest::newRow("colchetes e aspas") << u"[]'\""_s << u"(([Livro] =0 ))"_s;
    QTest::newRow("SQL no versículo") << u"Gn 1:1 OR 1=1"_s
                                      << u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=1 OR 1=1 ))"_s;
}

void TesteCriterio::entradasEstranhas()
{
    QFETCH(QString, referencia);
    QFETCH(QString, criterio);
    EstadoPrograma estado;
    QCOMPARE(CriterioReferencia(referencia, estado), criterio);
}

void TesteCriterio::entradasHostis()
{
    EstadoPrograma estado;
    QString todos;
    for (int c = 0; c <= 0xFFFF; ++c)
        todos.append(QChar(char16_t(c)));
    // The control characters stay inside the chapter test, where the engine refuses them (3075).
    QString controle;
    for (int c = 0; c < 0x20; ++c)
        controle.append(QChar(char16_t(c)));
    QCOMPARE(CriterioReferencia(todos, estado),
             u"(([Livro] BETWEEN 1 and 66  AND [Capítulo]="_s + controle
                 + u") AND ([Versículo]=!\"#$%&'*+  OR [Versículo] BETWEEN  AND ./0123456789: )) OR (([Livro] =0 ))"_s);

    const QString muitosVersiculos = u"Gn 1:"_s + u"1,"_s.repeated(50000) + u"2"_s;
    const QString criterio = CriterioReferencia(muitosVersiculos, estado);
    QCOMPARE(criterio.count(u"[Versículo]="_s), 50001);

    const QString muitasPecas = u"Gn 1;"_s.repeated(20000);
    QCOMPARE(CriterioReferencia(muitasPecas, estado).count(u" OR "_s), 19999);
}

QTEST_APPLESS_MAIN(TesteCriterio)
#include "tst_criterio.moc"
