// Marking and counting the expressions found: colours, bold, overlaps, summaries, cancellation.
#include "apoio/ambiente_pesquisa.h"
#include "pesquisa/marcacao.h"
#include "pesquisa/controle_memoria.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ambiente = AmbientePesquisa;

} // namespace

// Each slot builds its own AmbientePesquisa, so no text, marks or progress carry from one test to
// the next.
class TesteMarcacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textoVezes_data();
    void textoVezes();
    void coresDasExpressoes();
    void umaExpressao();
    void duasExpressoes();
    void quinzeExpressoes();
    void sobrepostas();
    void expressaoVazia();
    void contarUmaExpressao();
    void contarVarias();
    void cancelarMarcacao();
    void ponteiroRestaurado();
};

void TesteMarcacao::textoVezes_data()
{
    QTest::addColumn<qint64>("contagem");
    QTest::addColumn<QString>("texto");
    // Only a count of 1 takes the singular "vez". The number is printed with no digit grouping.
    QTest::newRow("zero") << qint64(0) << u"0 vezes."_s;
    QTest::newRow("uma") << qint64(1) << u"1 vez."_s;
    QTest::newRow("duas") << qint64(2) << u"2 vezes."_s;
    QTest::newRow("muitas") << qint64(417720) << u"417720 vezes."_s;
}

void TesteMarcacao::textoVezes()
{
    QFETCH(qint64, contagem);
    QFETCH(QString, texto);
    QCOMPARE(TextoVezes(contagem), texto);
}

void TesteMarcacao::coresDasExpressoes()
{
    // CorDeMarcacao is indexed from 1, so index i must equal esperadas[i - 1].
    const Cor esperadas[] = {0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
                             0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00};
    for (int i = 1; i <= 14; ++i)
        QCOMPARE(CorDeMarcacao(i), esperadas[i - 1]);
}

void TesteMarcacao::umaExpressao()
{
    Ambiente ambiente;
    // "AMOR" starts at 2, "amor" at 21, and "amor" inside "clamores" at 39. The default mode also
    // matches inside words, so the count is 3.
    ambiente.controle.DefinirTexto(u"O AMOR é paciente; o amor é bondoso; clamores."_s);
    QString palavras = u"amor"_s;
    const QString resumo = MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle);
    QCOMPARE(resumo, u"\r\nA expressão “amor” foi encontrada 3 vezes."_s);
    for (qsizetype posicao : {2, 22, 40}) {
        // With a single expression, every occurrence gets CorRgb(0, 128, 0), the second table
        // colour, not the first.
        QCOMPARE(ambiente.controle.CorEm(posicao), std::optional(CorRgb(0, 128, 0)));
        QVERIFY(ambiente.controle.NegritoEm(posicao));
    }
    // Position 0 is outside every occurrence, so it stays plain.
    QVERIFY(!ambiente.controle.NegritoEm(0));
    // The status first shows the expression being marked and then a fixed closing text.
    QCOMPARE(ambiente.andamento.Status, (QStringList{u"Marcando Expressão: amor..."_s, u"Quiltora - Versão 3.0 Free"_s}));
}

void TesteMarcacao::duasExpressoes()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"amor e fé, fé e amor"_s);
    QString palavras = u"amor;fé"_s;
    const QString resumo = MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle);
    QCOMPARE(resumo, u"\r\nA expressão “amor” foi encontrada 2 vezes.\r\nA expressão “fé” foi encontrada 2 vezes."_s);
    // With two expressions, the first is drawn in the first table colour and "fé" at 7 in the
    // second.
    QCOMPARE(ambiente.controle.CorEm(0), std::optional(CorRgb(0, 0, 128)));
    QCOMPARE(ambiente.controle.CorEm(7), std::optional(CorRgb(0, 128, 0)));
}

void TesteMarcacao::quinzeExpressoes()
{
    Ambiente ambiente;
    QStringList expressoes;
    QString texto;
    // The expressions run "xby" to "xpy", each followed by a blank in the text.
    for (int i = 1; i <= 15; ++i) {
        expressoes << u"x%1y"_s.arg(QChar(u'a' + i));
        texto += expressoes.last() + u' ';
    }
    ambiente.controle.DefinirTexto(texto);
    QString palavras = expressoes.join(u';');
    MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle);
    // Only 14 colours exist, so the fifteenth expression wraps back to colour 1 while the
    // fourteenth keeps colour 14.
    QCOMPARE(ambiente.controle.CorEm(texto.indexOf(expressoes[14])), std::optional(CorDeMarcacao(1)));
    QCOMPARE(ambiente.controle.CorEm(texto.indexOf(expressoes[13])), std::optional(CorDeMarcacao(14)));
}

void TesteMarcacao::sobrepostas()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"aaaa"_s);
    // Marking counts the overlapping "aa" at 0, 1 and 2, giving 3. Counting skips overlaps, giving
    // 2, and capitalises the single expression in its summary.
    QCOMPARE(MarcarOcorrencias(ambiente.contexto, u"aa"_s, ambiente.controle, 2), 3);
    QString palavras = u"aa"_s;
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle),
             u"\r\nA expressão “AA” foi encontrada 2 vezes."_s);
    // The bar follows the positions found and is hidden at the end.
    QVERIFY(ambiente.andamento.Barras.contains(u"1|4!2|"_s + QString(39, u'I')));
    // The last progress entry starts with "0|", so the bar is left hidden after counting.
    QVERIFY(ambiente.andamento.Barras.last().startsWith(u"0|"_s));
}

void TesteMarcacao::expressaoVazia()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"amor"_s);
    // The trailing ';' adds an empty expression. It still gets a summary line, with 0, in both
    // marking and counting.
    QString palavras = u"amor;"_s;
    QCOMPARE(MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle),
             u"\r\nA expressão “amor” foi encontrada 1 vez.\r\nA expressão “” foi encontrada 0 vezes."_s);
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle),
             u"\r\nA expressão “amor” foi encontrada 1 vez.\r\nA expressão “” foi encontrada 0 vezes."_s);
    ambiente.controle.DefinirTexto(QString());
    QString nada = u"x"_s;
    // An empty text gives a count of 0 rather than no summary.
    QCOMPARE(MarcarExpressoes(ambiente.contexto, nada, ambiente.controle), u"\r\nA expressão “x” foi encontrada 0 vezes."_s);
}

void TesteMarcacao::contarUmaExpressao()
{
    Ambiente ambiente;
    // "amorável" contains "amor", so the default mode counts 4.
    ambiente.controle.DefinirTexto(u"Amor, amor, AMOR e amorável"_s);
    QString palavras = u"amor"_s;
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle),
             u"\r\nA expressão “AMOR” foi encontrada 4 vezes."_s);
    QCOMPARE(palavras, u"AMOR"_s);   // the caller's text is left in capitals
    // Counting adds no formats to the control.
    QVERIFY(ambiente.controle.Formatos().empty());
}

void TesteMarcacao::contarVarias()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"Amor e fé; FÉ"_s);
    // With a list, the summary keeps each expression as typed and palavras is not changed.
    QString palavras = u"amor;fé"_s;
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle),
             u"\r\nA expressão “amor” foi encontrada 1 vez.\r\nA expressão “fé” foi encontrada 2 vezes."_s);
    QCOMPARE(palavras, u"amor;fé"_s);
    // The status shows "Contando" while counting, where marking shows "Marcando".
    QCOMPARE(ambiente.andamento.Status.first(), u"Contando Expressão: amor..."_s);
}

void TesteMarcacao::cancelarMarcacao()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"a a a a a"_s);
    // The cancel flag is set before the call, so the run stops at the first check.
    ambiente.estado.PesquisaCancelada = -1;
    QString palavras = u"a;b"_s;
    // A cancelled run returns an empty summary rather than partial lines.
    QCOMPARE(MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle), QString());
    QCOMPARE(ambiente.controle.Formatos().size(), std::size_t(1));   // stopped after the first occurrence
    // Counting honours the same flag and also returns an empty summary.
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle), QString());
}

void TesteMarcacao::ponteiroRestaurado()
{
    Ambiente ambiente;
    ambiente.controle.DefinirTexto(u"amor"_s);
    // The pointer is false before marking and true before counting, so each check shows the state
    // being put back rather than fixed to one value.
    ambiente.andamento.DefinirAmpulheta(false);
    QString palavras = u"amor"_s;
    MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle);
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
    ambiente.andamento.DefinirAmpulheta(true);
    ContarExpressoes(ambiente.contexto, palavras, ambiente.controle);
    QCOMPARE(ambiente.andamento.Ampulheta(), true);
}

QTEST_GUILESS_MAIN(TesteMarcacao)
#include "tst_marcacao.moc"
