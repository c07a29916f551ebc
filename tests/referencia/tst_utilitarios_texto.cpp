// Text utilities: the edge behaviour the reference parser depends on.
#include "referencia/utilitarios_texto.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteUtilitariosTexto : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contarOcorrencias_data();
    void contarOcorrencias();
    void contarOcorrenciasAlemDe16Bits();
    void cortarAntes_data();
    void cortarAntes();
    void campo_data();
    void campo();
    void substituirTudo_data();
    void substituirTudo();
    void temLetras_data();
    void temLetras();
    void maiusculasPreservaTamanho();
    void entradasHostis();
};

void TesteUtilitariosTexto::contarOcorrencias_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<int>("esperado");
    QTest::addColumn<QString>("procuradoDepois");
    QTest::newRow("ignora maiúsculas") << u"Amor e amor"_s << u"amor"_s << 2 << u"AMOR"_s;
    QTest::newRow("texto vazio") << QString() << u";"_s << 0 << u";"_s;
    QTest::newRow("sem sobreposição") << u"AAA"_s << u"aa"_s << 1 << u"AA"_s;
    QTest::newRow("aa em aaaa") << u"aaaa"_s << u"aa"_s << 2 << u"AA"_s;
    QTest::newRow("acentos maiúsculos") << u"É é e"_s << u"é"_s << 2 << u"É"_s;
    QTest::newRow("procurado vazio termina") << u"abc"_s << QString() << 0 << QString();
    QTest::newRow("pontos e vírgulas") << u"amor;fé;"_s << u";"_s << 2 << u";"_s;
}

void TesteUtilitariosTexto::contarOcorrencias()
{
    QFETCH(QString, texto);
    QFETCH(QString, procurado);
    QFETCH(int, esperado);
    QFETCH(QString, procuradoDepois);
    QCOMPARE(ContarOcorrencias(texto, procurado), esperado);
    QCOMPARE(procurado, procuradoDepois);
}

void TesteUtilitariosTexto::contarOcorrenciasAlemDe16Bits()
{
    // More than 32767 occurrences are simply counted.
    const QString texto = u"e "_s.repeated(100000);
    QString procurado = u"e"_s;
    QCOMPARE(ContarOcorrencias(texto, procurado), 100000);
}

void TesteUtilitariosTexto::cortarAntes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("restoDepois");
    QTest::newRow("livro e capítulo") << u"Gn 1:1"_s << u" "_s << u"Gn"_s << u"1:1"_s;
    QTest::newRow("sem separador") << u"Gn"_s << u" "_s << QString() << u"Gn"_s;
    QTest::newRow("vazio") << QString() << u" "_s << QString() << QString();
    QTest::newRow("separador na posição 1") << u";Ex 2"_s << u";"_s << QString() << u"Ex 2"_s;
    QTest::newRow("apara os dois lados") << u" a  ; b "_s << u";"_s << u"a"_s << u"b"_s;
    QTest::newRow("só a primeira ocorrência") << u"a;b;c"_s << u";"_s << u"a"_s << u"b;c"_s;
    QTest::newRow("tabulação fica") << u"\ta\t;x"_s << u";"_s << u"\ta\t"_s << u"x"_s;
    QTest::newRow("separador vazio") << u"abc"_s << QString() << QString() << u"abc"_s;
}

void TesteUtilitariosTexto::cortarAntes()
{
    QFETCH(QString, texto);
    QFETCH(QString, separador);
    QFETCH(QString, resultado);
    QFETCH(QString, restoDepois);
    QCOMPARE(CortarAntes(texto, separador), resultado);
    QCOMPARE(texto, restoDepois);
}

void TesteUtilitariosTexto::campo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("marcador campo 1") << u"12!5"_s << u"!"_s << qint64(1) << u"12"_s;
    QTest::newRow("marcador campo 2") << u"12!5"_s << u"!"_s << qint64(2) << u"5"_s;
    QTest::newRow("campo que falta") << u"12!5"_s << u"!"_s << qint64(3) << QString();
    QTest::newRow("campo 0") << u"12!5"_s << u"!"_s << qint64(0) << u"12!5"_s;
    QTest::newRow("campo negativo") << u"12!5"_s << u"!"_s << qint64(-1) << u"12!5"_s;
    QTest::newRow("sem separador, campo 1") << u"abc"_s << u";"_s << qint64(1) << u"abc"_s;
    QTest::newRow("sem separador, campo 2") << u"abc"_s << u";"_s << qint64(2) << u"abc"_s;
    QTest::newRow("último campo") << u"a;b;c"_s << u";"_s << qint64(3) << u"c"_s;
    QTest::newRow("último campo vazio") << u"a;b;"_s << u";"_s << qint64(3) << QString();
    QTest::newRow("espaços ficam") << u"a; b"_s << u";"_s << qint64(2) << u" b"_s;
    QTest::newRow("campo do meio") << u"a;b;c"_s << u";"_s << qint64(2) << u"b"_s;
    QTest::newRow("primeiro campo vazio") << u"@amor"_s << u"@"_s << qint64(1) << QString();
    QTest::newRow("arroba duas vezes") << u"Jo 3@amor@x"_s << u"@"_s << qint64(2) << u"amor"_s;
    QTest::newRow("campo muito além") << u"a;b"_s << u";"_s << qint64(1) << u"a"_s;
    QTest::newRow("número enorme") << u"a;b"_s << u";"_s << qint64(5000000000) << QString();
}

void TesteUtilitariosTexto::campo()
{
    QFETCH(QString, texto);
    QFETCH(QString, separador);
    QFETCH(qint64, n);
    QFETCH(QString, esperado);
    QCOMPARE(Campo(texto, separador, n), esperado);
}

void TesteUtilitariosTexto::substituirTudo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<QString>("substituto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("remove ponto") << u"Gn."_s << u"."_s << QString() << u"Gn"_s;
    QTest::newRow("ss vira intervalo") << u"3ss"_s << u"3ss"_s << u"3-200"_s << u"3-200"_s;
    QTest::newRow("ocorrência logo após a retirada") << u"CfCf"_s << u"Cf"_s << QString() << u"Cf"_s;
    QTest::newRow("dois parênteses") << u"((Gn 1:1))"_s << u"("_s << QString() << u"(Gn 1:1))"_s;
    QTest::newRow("quatro espaços") << u"a    b"_s << u"  "_s << u" "_s << u"a   b"_s;
    QTest::newRow("três espaços") << u"a   b"_s << u"  "_s << u" "_s << u"a  b"_s;
    QTest::newRow("todas separadas") << u"a.b.c"_s << u"."_s << u"-"_s << u"a-b-c"_s;
    QTest::newRow("retoma um depois") << u"aXXb"_s << u"X"_s << u"YY"_s << u"aYYXb"_s;
    QTest::newRow("nada a trocar") << u"abc"_s << u"z"_s << u"y"_s << u"abc"_s;
    QTest::newRow("procurado vazio") << u"abc"_s << QString() << u"y"_s << u"abc"_s;
    QTest::newRow("no fim") << u"ab."_s << u"."_s << u"!"_s << u"ab!"_s;
}

void TesteUtilitariosTexto::substituirTudo()
{
    QFETCH(QString, texto);
    QFETCH(QString, procurado);
    QFETCH(QString, substituto);
    QFETCH(QString, esperado);
    const QString original = texto;
    QCOMPARE(SubstituirTudo(texto, procurado, substituto), esperado);
    QCOMPARE(texto, original);
}

void TesteUtilitariosTexto::temLetras_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("esperado");
    QTest::newRow("números") << u"3:16"_s << 0;
    QTest::newRow("minúsculas") << u"gn"_s << 1;
    QTest::newRow("sublinhado") << u"1_"_s << 1;
    QTest::newRow("acento") << u"ê"_s << 1;
    QTest::newRow("vazio") << QString() << 0;
    QTest::newRow("crase grave") << u"`"_s << 1;
    QTest::newRow("colchete") << u"["_s << 1;
    QTest::newRow("arroba não") << u"@"_s << 0;
    QTest::newRow("chave não") << u"{"_s << 0;
    QTest::newRow("vezes") << u"×"_s << 1;
    QTest::newRow("ý minúsculo") << u"ý"_s << 1;
    QTest::newRow("Þ fora") << u"Þ"_s << 0;
    QTest::newRow("ÿ fora") << u"ÿ"_s << 0;
    QTest::newRow("divisão fora") << u"÷"_s << 0;
    QTest::newRow("grego fora") << u"λ"_s << 0;
    QTest::newRow("pontuação") << u".,;-: "_s << 0;
}

void TesteUtilitariosTexto::temLetras()
{
    QFETCH(QString, texto);
    QFETCH(int, esperado);
    QCOMPARE(int(TemLetras(texto)), esperado);
}

void TesteUtilitariosTexto::maiusculasPreservaTamanho()
{
    QCOMPARE(Maiusculas(u"gênesis çã ß"_s), u"GÊNESIS ÇÃ ß"_s);
    const QString astral = u"a\U0001D41Ab"_s;   // a mathematical bold letter outside the BMP
    QCOMPARE(Maiusculas(astral).size(), astral.size());
}

void TesteUtilitariosTexto::entradasHostis()
{
    // Every code unit, lone surrogates included, passes through without harm.
    QString todos;
    for (int c = 0; c <= 0xFFFF; ++c)
        todos.append(QChar(char16_t(c)));
    QCOMPARE(Maiusculas(todos).size(), todos.size());
    QString procurado(QChar(char16_t(0xD800)));
    QCOMPARE(ContarOcorrencias(todos, procurado), 1);
    QCOMPARE(TemLetras(todos), qint16(1));
    QCOMPARE(SubstituirTudo(todos, u"\0"_s, QString()).size(), todos.size() - 1);
    QString copia = todos;
    QCOMPARE(CortarAntes(copia, u";"_s), Aparar(todos.first(';')));
    QCOMPARE(Campo(todos, u";"_s, 2), todos.sliced(';' + 1));

    // Long texts stay linear: 100,000 separators are cut and counted quickly.
    const QString longo = u";"_s.repeated(100000);
    QString separador = u";"_s;
    QCOMPARE(ContarOcorrencias(longo, separador), 100000);
    QCOMPARE(Campo(longo, u";"_s, 100001), QString());
    QCOMPARE(SubstituirTudo(longo, u";;"_s, u";"_s).size(), 66667);
}

QTEST_APPLESS_MAIN(TesteUtilitariosTexto)
#include "tst_utilitarios_texto.moc"
