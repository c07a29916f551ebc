// Verse formatter: the four-record example in every style, quote style and line-break setting.
#include "pesquisa/formatador.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// ¶ stands for CRLF and · for one blank, as in the examples the styles were designed from.
QString Legivel(QString texto)
{
    // The two replacements are independent, so their order does not matter. For example, "T1¶"
    // becomes "T1\r\n", and text with neither sign comes back unchanged.
    return texto.replace(u"¶"_s, u"\r\n"_s).replace(u'·', u' ');
}

// These records are formatted in this order. The first two share book 1, chapter 1, the third
// changes only the chapter, and the fourth changes both book and chapter. Each expected row
// therefore shows a continuation, a new chapter and a new book. The first three fields are book,
// chapter and verse; casosAvulsos reads Livro and Capitulo from them.
const RegistroVersiculo REGISTROS[] = {
    {1, 1, 1, u"T1"_s, false},
    {1, 1, 2, u"T2"_s, false},
    {1, 2, 1, u"T3"_s, false},
    {43, 3, 16, u"T4"_s, false},
};

} // namespace

// Lets casosAvulsos_data use the record as a column type and casosAvulsos fetch it with QFETCH.
Q_DECLARE_METATYPE(RegistroVersiculo)

class TesteFormatador : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marcaAspas_data();
    void marcaAspas();
    void quatroRegistros_data();
    void quatroRegistros();
    void casosAvulsos_data();
    void casosAvulsos();
};

void TesteFormatador::marcaAspas_data()
{
    QTest::addColumn<int>("aspas");
    QTest::addColumn<int>("posicao");
    QTest::addColumn<QString>("marca");
    // Columns are the quote style, the position (0 opening, 1 closing) and the expected mark.
    // Style 0, style 5, a negative style and position 2 all give an empty string.
    QTest::newRow("nenhuma") << 0 << 0 << QString();
    QTest::newRow("normais abre") << 1 << 0 << u"\""_s;
    QTest::newRow("normais fecha") << 1 << 1 << u"\""_s;
    QTest::newRow("inglesas abre") << 2 << 0 << u"“"_s;
    QTest::newRow("inglesas fecha") << 2 << 1 << u"”"_s;
    QTest::newRow("parênteses") << 3 << 1 << u")"_s;
    QTest::newRow("colchetes") << 4 << 0 << u"["_s;
    QTest::newRow("estilo 5") << 5 << 0 << QString();
    QTest::newRow("negativo") << -1 << 0 << QString();
    QTest::newRow("posição 2") << 2 << 2 << QString();
}

void TesteFormatador::marcaAspas()
{
    QFETCH(int, aspas);
    QFETCH(int, posicao);
    QFETCH(QString, marca);
    QCOMPARE(MarcaAspas(qint16(aspas), posicao), marca);
}

void TesteFormatador::quatroRegistros_data()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<QStringList>("esperado");
    // Style 0 writes references only. A new book or chapter opens with "; " (or CRLF when quebra
    // is 1), while a verse in the same chapter adds only ", verse". Styles 1 to 3 give the bare
    // text. Style 4 drops book and chapter within a chapter. Style 5 repeats the full reference
    // before the quoted text, and style 6 puts it after. Styles 7 and -3 come out like style 6.
    const struct { int estilo; int quebra; const char16_t *a, *b, *c, *d; } casos[] = {
        {0, 0, u";·Gênesis·1:·1", u",·2", u";·Gênesis·2:·1", u";·João·3:·16"},
        {0, 1, u"¶Gênesis·1:·1", u",·2", u"¶Gênesis·2:·1", u"¶João·3:·16"},
        {1, 0, u"T1·", u"T2·", u"T3·", u"T4·"},
        {2, 0, u"T1·", u"T2·", u"T3·", u"T4·"},
        {3, 0, u"T1·", u"T2·", u"T3·", u"T4·"},
        {1, 1, u"T1¶", u"T2¶", u"T3¶", u"T4¶"},
        {3, 1, u"T1¶", u"T2¶", u"T3¶", u"T4¶"},
        {4, 0, u"Gênesis·1:·1·“T1”·", u"2·“T2”·", u"Gênesis·2:·1·“T3”·", u"João·3:·16·“T4”·"},
        {4, 1, u"Gênesis·1¶1·“T1”¶", u"2·“T2”¶", u"Gênesis·2¶1·“T3”¶", u"João·3¶16·“T4”¶"},
        {5, 0, u"Gênesis·1:1·“T1”·", u"Gênesis·1:2·“T2”·", u"Gênesis·2:1·“T3”·", u"João·3:16·“T4”·"},
        {5, 1, u"Gênesis·1:1·“T1”¶", u"Gênesis·1:2·“T2”¶", u"Gênesis·2:1·“T3”¶", u"João·3:16·“T4”¶"},
        {6, 0, u"“T1”·Gênesis·1:1·", u"“T2”·Gênesis·1:2·", u"“T3”·Gênesis·2:1·", u"“T4”·João·3:16·"},
        {6, 1, u"“T1”·Gênesis·1:1¶", u"“T2”·Gênesis·1:2¶", u"“T3”·Gênesis·2:1¶", u"“T4”·João·3:16¶"},
        {7, 0, u"“T1”·Gênesis·1:1·", u"“T2”·Gênesis·1:2·", u"“T3”·Gênesis·2:1·", u"“T4”·João·3:16·"},
        {-3, 1, u"“T1”·Gênesis·1:1¶", u"“T2”·Gênesis·1:2¶", u"“T3”·Gênesis·2:1¶", u"“T4”·João·3:16¶"},
    };
    // In style 4 with quebra 1, CRLF replaces both the ": " between chapter and verse and the
    // trailing blank, as in "Gênesis·1¶1·“T1”¶".
    for (const auto &caso : casos) {
        QStringList esperado;
        for (const char16_t *texto : {caso.a, caso.b, caso.c, caso.d})
            esperado << Legivel(QString::fromUtf16(texto));
        QTest::addRow("estilo %d quebra %d", caso.estilo, caso.quebra) << caso.estilo << caso.quebra << esperado;
    }
}

void TesteFormatador::quatroRegistros()
{
    QFETCH(int, referencia);
    QFETCH(int, quebra);
    QFETCH(QStringList, esperado);
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.QuebraLinha = qint16(quebra);
    // Aspas 2 gives the curly marks “ and ” that marcaAspas expects for style 2, which are the
    // quotes seen in the table.
    opcoes.Aspas = 2;
    EstadoPrograma estado;
    // Book 100 and chapter 1000 match no record, so the first call writes the full Gênesis 1
    // reference as a new group.
    estado.LivroAnterior = 100;
    estado.CapituloAnterior = 1000;
    QStringList obtido;
    // All four calls share one estado. The second record's ", 2" only appears because the first
    // call left book 1, chapter 1 in it, so the order of REGISTROS matters.
    for (const RegistroVersiculo &registro : REGISTROS)
        obtido << FormatarVersiculo(registro, opcoes, estado);
    QCOMPARE(obtido, esperado);
}

void TesteFormatador::casosAvulsos_data()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("aspas");
    QTest::addColumn<RegistroVersiculo>("anterior");
    QTest::addColumn<RegistroVersiculo>("registro");
    QTest::addColumn<QString>("esperado");
    // nenhum stands for having no previous verse; only its book 100 and chapter 1000 reach the
    // state.
    const RegistroVersiculo nenhum{100, 1000, 0, QString(), false};
    const RegistroVersiculo comBrancos{1, 1, 1, u"  T  "_s, false};
    const RegistroVersiculo nulo{1, 1, 1, QString(), true};
    // Style 1 keeps the two leading and two trailing blanks and adds its own separator, leaving
    // three at the end. Styles 4 and 5 trim the text first.
    QTest::newRow("brancos ficam no estilo 1") << 1 << 2 << nenhum << comBrancos << u"  T   "_s;
    QTest::newRow("brancos saem no estilo 5") << 5 << 2 << nenhum << comBrancos << u"Gênesis 1:1 “T” "_s;
    QTest::newRow("brancos saem no estilo 4") << 4 << 0 << nenhum << comBrancos << u"Gênesis 1: 1 T "_s;
    // A null text with the flag set still gets its pair of quote marks, with nothing between them.
    QTest::newRow("texto nulo, estilo 5") << 5 << 2 << nenhum << nulo << u"Gênesis 1:1 “” "_s;
    QTest::newRow("aspas 0, estilo 5") << 5 << 0 << nenhum << REGISTROS[0] << u"Gênesis 1:1 T1 "_s;
    // Aspas 9 adds no marks around the text, as style 5 does in marcaAspas.
    QTest::newRow("aspas 9, estilo 6") << 6 << 9 << nenhum << REGISTROS[0] << u"T1 Gênesis 1:1 "_s;
    QTest::newRow("aspas normais") << 6 << 1 << nenhum << REGISTROS[0] << u"\"T1\" Gênesis 1:1 "_s;
    // Verse 5 after verse 1 still continues the group with ", 5", because only book and chapter
    // are compared.
    QTest::newRow("versículos não seguidos, mesmo grupo") << 0 << 0 << RegistroVersiculo{1, 1, 1, QString(), false}
                                                          << RegistroVersiculo{1, 1, 5, QString(), false} << u", 5"_s;
    // The same chapter number in another book still opens a new group.
    QTest::newRow("troca de livro com o mesmo capítulo") << 0 << 0 << RegistroVersiculo{1, 3, 1, QString(), false}
                                                         << RegistroVersiculo{43, 3, 16, QString(), false}
                                                         << u"; João 3: 16"_s;
    QTest::newRow("livro de Bíblias católicas, estilo 5") << 5 << 0 << nenhum << RegistroVersiculo{71, 3, 1, u"x"_s, false}
                                                          << u"Eclesiástico 3:1 x "_s;
    QTest::newRow("livro de Bíblias católicas, estilo 0") << 0 << 0 << nenhum << RegistroVersiculo{77, 2, 15, QString(), false}
                                                          << u"; I Macabeus 2: 15"_s;
    // Book 99 has no name, so the result begins with the blank that follows the name.
    QTest::newRow("livro fora do catálogo") << 5 << 0 << nenhum << RegistroVersiculo{99, 1, 1, u"x"_s, false}
                                            << u" 1:1 x "_s;
}

void TesteFormatador::casosAvulsos()
{
    QFETCH(int, referencia);
    QFETCH(int, aspas);
    QFETCH(RegistroVersiculo, anterior);
    QFETCH(RegistroVersiculo, registro);
    QFETCH(QString, esperado);
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.Aspas = qint16(aspas);
    EstadoPrograma estado;
    // Only the previous record's book and chapter reach the state. QuebraLinha keeps its default,
    // which ends each result with a blank.
    estado.LivroAnterior = anterior.Livro;
    estado.CapituloAnterior = anterior.Capitulo;
    QCOMPARE(FormatarVersiculo(registro, opcoes, estado), esperado);
}

QTEST_APPLESS_MAIN(TesteFormatador)
#include "tst_formatador.moc"
