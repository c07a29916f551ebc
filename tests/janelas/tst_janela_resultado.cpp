// The result window: its design place, the place it remembers and a stored place that would
// lose it, the control filling it with its margins and wrapping short of its edge, always on
// top, what its close saves, and a window busy with a search that will not close.
#include "apoio/configuracao_memoria.h"
#include "nucleo/configuracoes.h"
#include "janelas/janela_resultado.h"
#include "janelas/janelas_comuns.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

class TesteJanelaResultado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void projeto();
    void lugarGuardado_data();
    void lugarGuardado();
    void controleOcupaAJanela();
    void janelaMinuscula();
    void fecharGuarda();
    void ocupadaNaoFecha();
    void escFecha();
    void modal();
};

void TesteJanelaResultado::projeto()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    QCOMPARE(janela.windowTitle(), u"Resultado da Quiltora..."_s);
    QVERIFY(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!janela.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!janela.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The offscreen screen has 96 DPI: 15 twips a pixel.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    QCOMPARE(janela.pos(), QPoint(18, 44));      // 270 and 660 twips
    QCOMPARE(janela.size(), QSize(600, 450));    // a size for reading a chapter; the screen has room for it
    QCOMPARE(janela.Largura(), float(VisuRap::LARGURA_PROJETO));
    QCOMPARE(janela.CaixaTexto()->font().family(), u"Tahoma"_s);
    QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 11.25);
    QVERIFY(janela.CaixaTexto()->isReadOnly());
    QCOMPARE(janela.CaixaTexto()->palette().color(QPalette::Base), janela.palette().color(QPalette::Window));
    QCOMPARE(config.Leituras(), (QStringList{u"VISUALIZATEXTO/GEOMETRIA"_s, u"VISUALIZATEXTO/TOPO"_s, u"VISUALIZATEXTO/ESQUERDA"_s,
                                             u"VISUALIZATEXTO/ALTURA"_s, u"VISUALIZATEXTO/LARGURA"_s,
                                             u"VISUALIZATEXTO/ZOOM"_s}));
}

void TesteJanelaResultado::lugarGuardado_data()
{
    QTest::addColumn<QString>("topo");
    QTest::addColumn<QString>("esquerda");
    QTest::addColumn<QString>("altura");
    QTest::addColumn<QString>("largura");
    QTest::addColumn<bool>("noLugarGuardado");
    QTest::addColumn<bool>("noTamanhoGuardado");
    QTest::newRow("guardado") << u" 1500"_s << u" 3000"_s << u" 3600"_s << u" 4800"_s << true << true;
    QTest::newRow("fora da tela, à direita") << u" 1500"_s << u" 900000"_s << u" 3600"_s << u" 4800"_s << false << true;
    QTest::newRow("acima da tela") << u"-90000"_s << u" 3000"_s << u" 3600"_s << u" 4800"_s << false << true;
    QTest::newRow("tamanho em letras") << u" 1500"_s << u" 3000"_s << u"abc"_s << u"abc"_s << true << false;
}

// A place that no screen shows goes back to the design place; a size nobody could take hold of
// goes back to the design size.
void TesteJanelaResultado::lugarGuardado()
{
    QFETCH(QString, topo);
    QFETCH(QString, esquerda);
    QFETCH(QString, altura);
    QFETCH(QString, largura);
    QFETCH(bool, noLugarGuardado);
    QFETCH(bool, noTamanhoGuardado);
    ConfiguracaoMemoria config;
    const QString secao = u"VISUALIZATEXTO"_s;
    config.Definir(secao, u"TOPO"_s, topo);
    config.Definir(secao, u"ESQUERDA"_s, esquerda);
    config.Definir(secao, u"ALTURA"_s, altura);
    config.Definir(secao, u"LARGURA"_s, largura);
    VisuRap janela(config);
    const QPoint guardado(TwipsParaPixelsX(ConverterPosicao(esquerda)), TwipsParaPixelsY(ConverterPosicao(topo)));
    QCOMPARE(janela.pos(), noLugarGuardado ? guardado : QPoint(TwipsParaPixelsX(270), TwipsParaPixelsY(660)));
    const QSize tamanho = noTamanhoGuardado
        ? QSize(TwipsParaPixelsX(ConverterPosicao(largura) - VisuRap::MOLDURA_LARGURA),
                TwipsParaPixelsY(ConverterPosicao(altura) - VisuRap::MOLDURA_ALTURA))
        : QSize(TwipsParaPixelsX(VisuRap::LARGURA_PROJETO - VisuRap::MOLDURA_LARGURA),
                TwipsParaPixelsY(VisuRap::ALTURA_PROJETO - VisuRap::MOLDURA_ALTURA));
    QCOMPARE(janela.size(), tamanho);
}

void TesteJanelaResultado::controleOcupaAJanela()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.show();
    janela.resize(500, 400);
    // A margin of 50 twips on every side; the reading tool bar sits on top of the text, inside it.
    const int margem = TwipsParaPixelsX(50);
    const int barra = janela.BarraFerramentas()->sizeHint().height();
    QVERIFY(barra > 0);
    QTRY_COMPARE(janela.BarraFerramentas()->geometry(),
                 QRect(margem, margem, janela.width() - 2 * margem, barra));
    // (The text sits in a splitter beside the per-book chart, hidden without statistics.)
    const auto noQuadro = [&janela] {
        return QRect(janela.CaixaTexto()->mapTo(&janela, QPoint(0, 0)), janela.CaixaTexto()->size());
    };
    QTRY_COMPARE(noQuadro(), janela.rect().adjusted(margem, margem + barra, -margem, -margem));
    // The text wraps about 300 twips short of the control's right edge.
    janela.CaixaTexto()->setPlainText(QString(2000, u'x').replace(u"xxxxx"_s, u"xxxx "_s));
    const int larguraTexto = janela.CaixaTexto()->viewport()->width();
    QVERIFY(janela.CaixaTexto()->MargemDireita() >= 0);
    QVERIFY(qAbs(janela.CaixaTexto()->width() - larguraTexto - TwipsParaPixelsX(300))
            <= 2 * janela.CaixaTexto()->frameWidth() + 2);
}

// A window made as small as it goes keeps a control that still shows a few words, inside it.
void TesteJanelaResultado::janelaMinuscula()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.show();
    janela.resize(3, 3);
    QCoreApplication::processEvents();
    QVERIFY(janela.width() >= janela.minimumWidth() && janela.height() >= janela.minimumHeight());
    QVERIFY(janela.minimumWidth() > 48 && janela.minimumHeight() > 24);
    QVERIFY(janela.rect().contains(janela.CaixaTexto()->geometry()));
    QVERIFY(janela.CaixaTexto()->viewport()->width() > 0 && janela.CaixaTexto()->viewport()->height() > 0);
}

void TesteJanelaResultado::fecharGuarda()
{
    ConfiguracaoMemoria config;
    auto *janela = new VisuRap(config);
    QPointer<VisuRap> vigia(janela);
    janela->show();
    janela->move(120, 90);
    janela->resize(420, 310);
    const QString geometria = TextoGeometria(*janela);
    config.LimparAcessos();
    janela->close();
    QCOMPARE(config.Gravacoes(),
             (QStringList{u"VISUALIZATEXTO/TOPO="_s + FormatarPosicao(float(PixelsParaTwipsY(90))),
                          u"VISUALIZATEXTO/ESQUERDA="_s + FormatarPosicao(float(PixelsParaTwipsX(120))),
                          u"VISUALIZATEXTO/ALTURA="_s + FormatarPosicao(float(PixelsParaTwipsY(310) + VisuRap::MOLDURA_ALTURA)),
                          u"VISUALIZATEXTO/LARGURA="_s + FormatarPosicao(float(PixelsParaTwipsX(420) + VisuRap::MOLDURA_LARGURA)),
                          u"VISUALIZATEXTO/GEOMETRIA="_s + geometria}));
    QTRY_VERIFY(!vigia);   // closing destroys it

    // A failing store is no error either.
    config.FalharGravacoes(75);
    auto *outra = new VisuRap(config);
    outra->show();
    QPointer<VisuRap> outraVigia(outra);
    outra->close();
    QTRY_VERIFY(!outraVigia);
}

void TesteJanelaResultado::ocupadaNaoFecha()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.show();
    janela.DefinirOcupada(true);
    QVERIFY(!janela.close());
    QVERIFY(janela.isVisible());
    QVERIFY(config.Gravacoes().isEmpty());
    janela.DefinirOcupada(false);
    janela.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(janela.close());
}

// Esc closes the window, unless a search is writing into it.
void TesteJanelaResultado::escFecha()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.setAttribute(Qt::WA_DeleteOnClose, false);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    janela.DefinirOcupada(true);
    QTest::keyClick(janela.CaixaTexto(), Qt::Key_Escape);
    QVERIFY(janela.isVisible());
    janela.DefinirOcupada(false);
    QTest::keyClick(janela.CaixaTexto(), Qt::Key_Escape);
    QVERIFY(!janela.isVisible());
}

void TesteJanelaResultado::modal()
{
    ConfiguracaoMemoria config;
    auto *janela = new VisuRap(config);
    janela->Controle().DefinirTexto(u"João 3: 16"_s);
    bool eraModal = false;
    QTimer::singleShot(50, janela, [janela, &eraModal] {
        eraModal = janela->isModal() && janela->isVisible();
        janela->close();
    });
    janela->MostrarModal();   // returns once the window is closed
    QVERIFY(eraModal);
    QVERIFY(config.Contem(u"VISUALIZATEXTO"_s, u"TOPO"_s));
}

QTEST_MAIN(TesteJanelaResultado)
#include "tst_janela_resultado.moc"
