// The text progress bar: its "total!position" state and its run of letters.
#include "apoio/duplos.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteAndamento : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barraSobreDuzentos();
    void passoNegativoEPosicaoAbsoluta();
    void esconderMantemEstado();
    void totalZeroNaoDivide();
    void servirEventos();
};

// A full bar is 78 letters, and the count scales with position over total: 100 of 200 gives
// 78·100/200 = 39, and 200 of 200 gives 78. The bar stays empty until the first step, though it is
// already visible.
void TesteAndamento::barraSobreDuzentos()
{
    EstadoPrograma estado;
    AndamentoMemoria andamento(estado);
    andamento.IniciarMarcador(200);
    QCOMPARE(andamento.Tag(), u"200!0"_s);
    QCOMPARE(andamento.Barra(), QString());
    QVERIFY(andamento.BarraVisivel());
    for (int passo = 1; passo <= 100; ++passo)
        andamento.AvancarMarcador(1);
    QCOMPARE(andamento.Barra(), QString(39, u'I'));
    QCOMPARE(andamento.Tag(), u"200!100"_s);
    for (int passo = 1; passo <= 100; ++passo)
        andamento.AvancarMarcador(1);
    QCOMPARE(andamento.Barra(), QString(78, u'I'));
}

// A negative step sets the position to its absolute value rather than moving back, so −150 puts it
// at 150. A zero step leaves it unchanged.
void TesteAndamento::passoNegativoEPosicaoAbsoluta()
{
    EstadoPrograma estado;
    AndamentoMemoria andamento(estado);
    andamento.IniciarMarcador(300);
    andamento.AvancarMarcador(-150);
    QCOMPARE(andamento.Tag(), u"300!150"_s);
    QCOMPARE(andamento.Barra(), QString(39, u'I'));
    andamento.AvancarMarcador(0);
    QCOMPARE(andamento.Tag(), u"300!150"_s);
    andamento.IniciarMarcador(7);
    andamento.AvancarMarcador(-3.5);
    QCOMPARE(andamento.Tag(), u"7!3.5"_s);
    QCOMPARE(andamento.Barra(), QString(39, u'I'));   // 273 / 7
}

// A negative total only hides the bar; the earlier "10!5" state and its 39 letters (78·5/10) stay.
void TesteAndamento::esconderMantemEstado()
{
    EstadoPrograma estado;
    AndamentoMemoria andamento(estado);
    andamento.IniciarMarcador(10);
    andamento.AvancarMarcador(5);
    andamento.IniciarMarcador(-1);
    QVERIFY(!andamento.BarraVisivel());
    QCOMPARE(andamento.Tag(), u"10!5"_s);
    QCOMPARE(andamento.Barra(), QString(39, u'I'));
}

// With a total of zero, a step leaves the bar empty instead of dividing. A large total prints in
// plain digits in the tag and still fills 78 letters.
void TesteAndamento::totalZeroNaoDivide()
{
    EstadoPrograma estado;
    AndamentoMemoria andamento(estado);
    andamento.IniciarMarcador(0);
    andamento.AvancarMarcador(1);
    QCOMPARE(andamento.Barra(), QString());
    andamento.IniciarMarcador(4000000);
    andamento.AvancarMarcador(-4000000);
    QCOMPARE(andamento.Tag(), u"4000000!4000000"_s);
    QCOMPARE(andamento.Barra(), QString(78, u'I'));
}

// These three calls serve pending events twice, so not every call serves them.
void TesteAndamento::servirEventos()
{
    EstadoPrograma estado;
    AndamentoMemoria andamento(estado);
    andamento.IniciarMarcador(2);
    andamento.AvancarMarcador(1);
    andamento.MostrarStatus(u"x"_s);
    QCOMPARE(andamento.EventosServidos, 2);
}

QTEST_APPLESS_MAIN(TesteAndamento)
#include "tst_andamento.moc"
