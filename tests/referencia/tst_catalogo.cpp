// Book catalogue: the prefix rule over the ordered alias table, and the display names.
#include "referencia/nomes_usuais.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteCatalogo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numeroDoLivro_data();
    void numeroDoLivro();
    void nomeDoLivro_data();
    void nomeDoLivro();
    void nomesVoltamAoProprioNumero();
    void capitulosDoLivro_data();
    void capitulosDoLivro();
    void textoHostil();
};

void TesteCatalogo::numeroDoLivro_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("livroPadrao");
    QTest::addColumn<int>("esperado");
    const struct { const char16_t *texto; int padrao; int livro; } casos[] = {
        {u"gn", 0, 1}, {u" Gn ", 0, 1}, {u"GN", 0, 1}, {u"GÊNESIS", 0, 1}, {u"GENESIS", 0, 1},
        {u"gênesis", 0, 1}, {u"GÊNESIS 1", 0, 0}, {u"GENESISX", 0, 0},
        {u"1 JO", 0, 62}, {u"I JO", 0, 62}, {u"1JO", 0, 62}, {u"IJO", 0, 62},
        {u"II CRONICAS", 0, 14}, {u"2 CRÔNICAS", 0, 14}, {u"APOCALÍPSE", 0, 66},
        {u"J", 0, 43}, {u"JO", 0, 43}, {u"JÓ", 0, 18}, {u"jó", 0, 18},
        {u"JOS", 0, 6}, {u"JOE", 0, 29}, {u"JON", 0, 32}, {u"JU", 0, 7}, {u"JUD", 0, 65},
        {u"E", 0, 17}, {u"ES", 0, 17}, {u"ET", 0, 17}, {u"ESD", 0, 15}, {u"EX", 0, 2},
        {u"I", 0, 23}, {u"IS", 0, 23}, {u"ISA", 0, 23}, {u"ISAM", 0, 9},
        {u"1", 0, 9}, {u"2", 0, 10}, {u"3", 0, 64}, {u"II", 0, 10}, {u"III", 0, 64},
        {u"M", 0, 33}, {u"MI", 0, 33}, {u"MA", 0, 39}, {u"MAT", 0, 40}, {u"MAR", 0, 41},
        {u"NM", 0, 4},
        {u"L", 0, 3}, {u"S", 0, 19}, {u"C", 0, 22}, {u"A", 0, 30}, {u"D", 0, 5}, {u"G", 0, 1},
        {u"H", 0, 35}, {u"R", 0, 8}, {u"T", 0, 56}, {u"F", 0, 50}, {u"O", 0, 28}, {u"P", 0, 20},
        {u"Z", 0, 38},
        {u"CAP", 19, 19}, {u"CAPS", 19, 19}, {u"CAPÍTULOS", 19, 19}, {u"CAPÍTULOS", 0, 0},
        {u"caps", 7, 7},
        {u"FILEM", 0, 57}, {u"FILEMON", 0, 57}, {u"FM", 0, 57}, {u"FILEMOM", 0, 0},
        // An empty text begins every name: it names none (it once named João, so «Gn-» ran to João).
        {u"", 0, 0}, {u"  ", 0, 0},
        {u"B", 0, 0}, {u"V", 0, 0}, {u"K", 0, 0}, {u"U", 0, 0}, {u"X", 0, 0},
        {u"E", 0, 17}, {u"Ê", 0, 2}, {u"O", 0, 28}, {u"Ô", 0, 0},
        {u"CÂNTICOS DOS CÂNTICOS", 0, 22}, {u"LAMENTAÇÕES DE JEREMIAS", 0, 25},
        {u"3 joão", 0, 64}, {u"iiijoao", 0, 64},
    };
    for (const auto &caso : casos) {
        const QString texto = QString::fromUtf16(caso.texto);
        QTest::addRow("«%s» padrão %d", qPrintable(texto), caso.padrao) << texto << caso.padrao << caso.livro;
    }
}

void TesteCatalogo::numeroDoLivro()
{
    QFETCH(QString, digitado);
    QFETCH(int, livroPadrao);
    QFETCH(int, esperado);
    QCOMPARE(NumeroDoLivro(digitado, qint16(livroPadrao)), esperado);
}

void TesteCatalogo::nomeDoLivro_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nome");
    QTest::newRow("1") << 1 << u"Gênesis"_s;
    QTest::newRow("18") << 18 << u"Jó"_s;
    QTest::newRow("43") << 43 << u"João"_s;
    QTest::newRow("57") << 57 << u"Filemom"_s;
    QTest::newRow("64") << 64 << u"III João"_s;
    QTest::newRow("66") << 66 << u"Apocalipse"_s;
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("67") << 67 << u"Tobias"_s;
    QTest::newRow("69") << 69 << u"Ester (grego)"_s;
    QTest::newRow("71") << 71 << u"Eclesiástico"_s;
    QTest::newRow("72") << 72 << u"Baruc"_s;
    QTest::newRow("77") << 77 << u"I Macabeus"_s;
    QTest::newRow("78") << 78 << u"II Macabeus"_s;
    QTest::newRow("79") << 79 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TesteCatalogo::nomeDoLivro()
{
    QFETCH(int, numero);
    QFETCH(QString, nome);
    QCOMPARE(NomeDoLivro(numero), nome);
}

void TesteCatalogo::nomesVoltamAoProprioNumero()
{
    for (int livro = 1; livro <= 66; ++livro) {
        QString nome = NomeDoLivro(livro);
        QCOMPARE(NumeroDoLivro(nome, 0), livro == 57 ? 0 : livro);
    }
}

void TesteCatalogo::capitulosDoLivro_data()
{
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulos");
    QTest::addColumn<bool>("umSo");
    QTest::newRow("Ester, com os capítulos gregos") << 17 << 16 << false;
    QTest::newRow("Daniel, com Susana e Bel") << 27 << 14 << false;
    QTest::newRow("Judas") << 65 << 1 << true;
    QTest::newRow("Tobias") << 67 << 14 << false;
    QTest::newRow("Ester (grego)") << 69 << 16 << false;
    QTest::newRow("Eclesiástico") << 71 << 51 << false;
    QTest::newRow("Baruc, com a Carta de Jeremias") << 72 << 6 << false;
    QTest::newRow("Carta de Jeremias à parte") << 73 << 1 << true;
    QTest::newRow("Bel e o dragão") << 76 << 1 << true;
    QTest::newRow("II Macabeus") << 78 << 15 << false;
    QTest::newRow("79") << 79 << 0 << false;
    QTest::newRow("0") << 0 << 0 << false;
}

void TesteCatalogo::capitulosDoLivro()
{
    QFETCH(int, livro);
    QFETCH(int, capitulos);
    QFETCH(bool, umSo);
    QCOMPARE(CapitulosDoLivro(livro), capitulos);
    QCOMPARE(TemUmSoCapitulo(livro), umSo);
    QCOMPARE(LivroConhecido(livro), capitulos > 0);
    QCOMPARE(Deuterocanonico(livro), livro >= 67 && livro <= 78);
}

void TesteCatalogo::textoHostil()
{
    QCOMPARE(NumeroDoLivro(u"J"_s.repeated(100000), 0), 0);
    const QString controle = QString(QChar(0)) + QChar(1) + QChar(char16_t(0xD800));
    QCOMPARE(NumeroDoLivro(controle, 0), 0);
}

QTEST_APPLESS_MAIN(TesteCatalogo)
#include "tst_catalogo.moc"
