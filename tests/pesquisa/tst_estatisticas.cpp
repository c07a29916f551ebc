// Statistics block: durations, the conditional pieces, the style line and the cancel notice.
#include "pesquisa/estatisticas.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Only text-building functions are tested here, with no Bible file and no application object.
class TesteEstatisticas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textoDuracao_data();
    void textoDuracao();
    void linhaEstilo_data();
    void linhaEstilo();
    void somenteReferencia();
    void canceladaComPalavras();
};

void TesteEstatisticas::textoDuracao_data()
{
    QTest::addColumn<int>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0 << u"00' 00''"_s;
    // 67 s is 1 minute and 7 seconds.
    QTest::newRow("67 s") << 67 << u"01' 07''"_s;
    QTest::newRow("75 s") << 75 << u"01' 15''"_s;
    // 3723 s is 1 h 2 min 3 s, and only the minutes and seconds are shown, so the hour is dropped.
    QTest::newRow("1 h 2 min 3 s") << 3723 << u"02' 03''"_s;
    // A negative span is shown as zero.
    QTest::newRow("relógio voltou") << -5 << u"00' 00''"_s;
}

void TesteEstatisticas::textoDuracao()
{
    QFETCH(int, segundos);
    QFETCH(QString, texto);
    // The start is at 23:59:00, so longer spans cross midnight; the text still follows elapsed
    // time.
    const QDateTime inicio(QDate(2026, 5, 1), QTime(23, 59, 0));
    QCOMPARE(TextoDuracao(inicio, inicio.addSecs(segundos)), texto);
    // Readings count to the second: fractions do not add up to an extra second.
    QCOMPARE(TextoDuracao(inicio.addMSecs(900), inicio.addSecs(segundos).addMSecs(100)), texto);
}

void TesteEstatisticas::linhaEstilo_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<QString>("linha");
    QTest::newRow("0") << 0 << u"Só Referência."_s;
    QTest::newRow("1") << 1 << u"Sem Referência."_s;
    QTest::newRow("2") << 2 << u"Referência Geral."_s;
    QTest::newRow("3") << 3 << u"Referência Final."_s;
    QTest::newRow("4") << 4 << u"Referência Capítulo e Versículos."_s;
    QTest::newRow("5") << 5 << u"Referência Versículo a Versículo (Antes)."_s;
    QTest::newRow("6") << 6 << u"Referência Versículo a Versículo (Depois)."_s;
    // -1 falls to the same line as style 6.
    QTest::newRow("-1") << -1 << u"Referência Versículo a Versículo (Depois)."_s;
}

void TesteEstatisticas::linhaEstilo()
{
    QFETCH(int, estilo);
    QFETCH(QString, linha);
    QCOMPARE(LinhaEstiloReferencia(qint16(estilo)), linha);
}

// The four middle times are phase marks; each duration line is the span between neighbouring
// marks, and the total runs from the start to the last argument: t to t+1 s gives 00' 01'', and t
// to t+75 s gives 01' 15''.
void TesteEstatisticas::somenteReferencia()
{
    const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5));
    Opcoes opcoes;
    opcoes.Arquivo = u"/x/BIBLIA.BBL"_s;
    opcoes.Referencia = 0;
    // An empty word list leaves out the «Encontrar ::» line. The count line is copied as given and
    // followed by a blank line. Default options print the «Exata» and «Mesmo Versículo» settings.
    const QString bloco = MontarEstatisticas(u"Jo 3:16"_s, QString(), t, t, t, t.addSecs(1),
                                             u"\r\nFoi encontrado 1 versículo."_s, opcoes, 0, t.addSecs(75));
    QCOMPARE(bloco, u"Data da Pesquisa :: 02/01/2026\r\n"
                    u"Início da Pesquisa :: 03:04:05\r\n"
                    u"Tempo de Montagem da Pesquisa :: 00' 00''\r\n"
                    u"Tempo de Transferência :: 00' 00''\r\n"
                    u"Tempo da Contagem :: 00' 01''\r\n"
                    u"Tempo Total da Pesquisa :: 01' 15''\r\n"
                    u"---------------------------------------------\r\n"
                    u"Referência Bíblica :: Jo 3:16\r\n"
                    u"Arquivo Pesquisado :: /x/BIBLIA.BBL\r\n"
                    u"\r\nFoi encontrado 1 versículo.\r\n\r\n"
                    u"Configurações:\r\n"
                    u"Utilizar Pesquisa Exata.\r\n"
                    u"Encontrar Palavras no Mesmo Versículo.\r\n"
                    u"Só Referência.\r\n"_s);
}

// An empty reference drops the «Referência Bíblica» line. Marking renames the counting time line,
// Minuciosa and Multipla switch both settings lines, and the -1 argument appends the cancel notice
// at the very end.
void TesteEstatisticas::canceladaComPalavras()
{
    const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5));
    Opcoes opcoes;
    opcoes.MarcarPalavras = 1;
    opcoes.Minuciosa = 1;
    opcoes.Multipla = 1;
    opcoes.Referencia = 6;
    const QString bloco = MontarEstatisticas(QString(), u"amor"_s, t, t, t, t, QString(), opcoes, -1, t);
    QVERIFY(!bloco.contains(u"Referência Bíblica"_s));
    QVERIFY(bloco.contains(u"\r\nEncontrar :: amor\r\n"_s));
    QVERIFY(bloco.contains(u"Tempo da Contagem e Marcação :: "_s));
    QVERIFY(bloco.contains(u"Utilizar Pesquisa Minuciosa.\r\nEncontrar Palavras em Múltiplos Versículos.\r\n"
                           u"Referência Versículo a Versículo (Depois).\r\n"_s));
    QVERIFY(bloco.endsWith(u"\r\n\r\nPESQUISA CANCELADA!\r\n"_s));
}

// No application object is created, since nothing here needs one.
QTEST_APPLESS_MAIN(TesteEstatisticas)
#include "tst_estatisticas.moc"
