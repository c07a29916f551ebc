// The clipboard monitor's decision: new text, length limits, the book test on the first word,
// and sentences that only look like references.
#include "pesquisa/pedido_clipboard.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PedidoClipboard)

class TestePedidoClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void avaliar_data();
    void avaliar();
    void mesmoTextoNaoENovidade();
    void comparaSoOsPrimeiros50();
    void naoMudaLivroPadrao();
    void textosHostis();
};

void TestePedidoClipboard::avaliar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<PedidoClipboard>("esperado");
    QTest::addColumn<QString>("ultimoDepois");
    const auto P = PedidoClipboard::Pesquisar;
    const auto N = PedidoClipboard::NaoEReferencia;
    const auto S = PedidoClipboard::SemNovidade;
    QTest::newRow("referência") << u"Jo 3:16"_s << P << u"Jo 3:16"_s;
    QTest::newRow("brancos em volta") << u"  Jo 3:16 \t"_s << P << u"Jo 3:16 \t"_s;
    QTest::newRow("abreviação com ponto") << u"Gn. 1:1"_s << P << u"Gn. 1:1"_s;
    QTest::newRow("só o livro") << u"Salmos"_s << P << u"Salmos"_s;
    QTest::newRow("Miquéias") << u"Mi 3"_s << P << u"Mi 3"_s;
    QTest::newRow("ordinal") << u"1 Jo 2; Sl 23"_s << P << u"1 Jo 2; Sl 23"_s;
    QTest::newRow("um caractere") << u"J"_s << S << u"J"_s;
    QTest::newRow("501 caracteres") << u"Jo "_s + QString(498, u'1') << S << u"Jo "_s + QString(498, u'1');
    QTest::newRow("500 caracteres") << u"Jo 1"_s + u",1"_s.repeated(248) << P << u"Jo 1"_s + u",1"_s.repeated(248);
    QTest::newRow("primeira palavra não é livro") << u"Bom dia a todos"_s << N << u"Bom dia a todos"_s;
    QTest::newRow("frase que começa como livro") << u"O Senhor é o meu pastor"_s << N << u"O Senhor é o meu pastor"_s;
    QTest::newRow("A casa de Davi") << u"A casa de Davi"_s << N << u"A casa de Davi"_s;
    QTest::newRow("E disse") << u"E disse"_s << N << u"E disse"_s;
    QTest::newRow("vazio") << QString() << S << QString();
    // A verse or chapter no Bible has: the reader refuses them (a verse once went to the query).
    QTest::newRow("versículo que nenhuma Bíblia tem") << u"Jo 3:99"_s << N << u"Jo 3:99"_s;
    QTest::newRow("capítulo que o livro não tem") << u"Ap 99"_s << N << u"Ap 99"_s;
    // A label before the reference, punctuation after it: still a request. Words after it: a
    // sentence, no request.
    QTest::newRow("rótulo antes") << u"Leitura: Is 55:6-9"_s << P << u"Leitura: Is 55:6-9"_s;
    QTest::newRow("entre parênteses, com ponto") << u"(cf. Rm 5:8)."_s << P << u"(cf. Rm 5:8)."_s;
    QTest::newRow("frase que cita um versículo") << u"Jo 3:16 diz que Deus amou o mundo"_s << N
                                                  << u"Jo 3:16 diz que Deus amou o mundo"_s;
    QTest::newRow("SQL depois da referência") << u"Gn 1:1 OR 1=1"_s << N << u"Gn 1:1 OR 1=1"_s;
    QTest::newRow("SQL recusado") << u"Gn 1:1 OR abs(1)"_s << N << u"Gn 1:1 OR abs(1)"_s;
}

void TestePedidoClipboard::avaliar()
{
    QFETCH(QString, texto);
    QFETCH(PedidoClipboard, esperado);
    QFETCH(QString, ultimoDepois);
    EstadoPrograma estado;
    estado.UltimoTextoClipboard = u"algo anterior"_s;
    QCOMPARE(AvaliarTextoClipboard(texto, estado), esperado);
    QCOMPARE(estado.UltimoTextoClipboard, ultimoDepois);
}

void TestePedidoClipboard::mesmoTextoNaoENovidade()
{
    EstadoPrograma estado;
    QCOMPARE(AvaliarTextoClipboard(u"Jo 3:16"_s, estado), PedidoClipboard::Pesquisar);
    QCOMPARE(AvaliarTextoClipboard(u" Jo 3:16 "_s, estado), PedidoClipboard::SemNovidade);
    QCOMPARE(AvaliarTextoClipboard(u"jo 3:16"_s, estado), PedidoClipboard::Pesquisar);   // letter case counts
}

void TestePedidoClipboard::comparaSoOsPrimeiros50()
{
    EstadoPrograma estado;
    const QString inicio = u"Jo 3:16; "_s + QString(41, u'1');
    estado.UltimoTextoClipboard = inicio + u"a"_s;
    QCOMPARE(AvaliarTextoClipboard(inicio + u"b"_s, estado), PedidoClipboard::SemNovidade);
    QCOMPARE(estado.UltimoTextoClipboard, inicio + u"a"_s);
}

void TestePedidoClipboard::naoMudaLivroPadrao()
{
    EstadoPrograma estado;
    estado.LivroPadrao = 19;
    AvaliarTextoClipboard(u"O Senhor é o meu pastor"_s, estado);
    QCOMPARE(estado.LivroPadrao, qint16(19));
}

void TestePedidoClipboard::textosHostis()
{
    EstadoPrograma estado;
    for (const QString &texto : {u"Gn '; DROP TABLE [Versículos]; --"_s, u"Gn 1:1;ATTACH DATABASE 'x' AS y"_s,
                                 u"Gn ((((((((((((("_s, u"Gn [[[[''''"_s, u"Gn ?"_s, u"Gn :x"_s, QString(2, QChar(0))})
        QVERIFY(AvaliarTextoClipboard(texto, estado) != PedidoClipboard::Pesquisar || texto == u"Gn :x"_s);
}

QTEST_APPLESS_MAIN(TestePedidoClipboard)
#include "tst_pedido_clipboard.moc"
