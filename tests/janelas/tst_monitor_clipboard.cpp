// The clipboard monitor in the window, with the program's own clipboard: a copied reference is
// answered on the clipboard and in the result window, the same reference copied again is
// answered again, and text that is no request (too short, too long, a sentence that only starts
// like a book) changes nothing and shows nothing.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "referencia/utilitarios_texto.h"
#include "janelas/monitor_clipboard.h"

#include <QCheckBox>
#include <QClipboard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString JOAO_3_16 = u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s;

QClipboard *Clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

class TesteMonitorClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void referenciaCopiadaEAtendida();
    void naoSaoPedidos_data();
    void naoSaoPedidos();
    void ligarComReferenciaJaCopiada();
    void referenciaSemVersiculos();
    void pesquisaDaJanelaParaOMonitor();
    void desligar();

private:
    std::unique_ptr<QLTR> Abrir(AmbienteJanelas &ambiente, bool ligado = true);

    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
    ConfiguracaoMemoria m_config;
};

void TesteMonitorClipboard::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteMonitorClipboard::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TesteMonitorClipboard::init()
{
    Clipboard()->setText(u"texto que já estava lá"_s);
}

std::unique_ptr<QLTR> TesteMonitorClipboard::Abrir(AmbienteJanelas &ambiente, bool ligado)
{
    m_config.Definir(u"PESQUISA"_s, u"AT"_s, ligado ? u"1"_s : u"0"_s);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    ambiente.estado.OpcoesPesquisa.Referencia = 5;
    return ambiente.AbrirJanela();
}

// Through the real timer: the verses take the reference's place within a few ticks.
void TesteMonitorClipboard::referenciaCopiadaEAtendida()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QVERIFY(janela->CAT->isChecked());
    QVERIFY(janela->AT->isActive());
    QCOMPARE(janela->AT->interval(), 500);
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);

    for (int vez = 1; vez <= 2; ++vez) {
        Clipboard()->setText(u"  Jo 3:16 "_s);
        QVERIFY(atendidos.wait(5000));
        QCOMPARE(atendidos.count(), vez);
        QCOMPARE(Clipboard()->text(), JOAO_3_16);
        VisuRap *resultado = janela->Resultado().Existente();
        QVERIFY(resultado && resultado->isVisible());
        QCOMPARE(resultado->Controle().Texto(), JOAO_3_16);
        QCOMPARE(ambiente.estado.UltimoTextoClipboard, Aparar(JOAO_3_16));
        QCOMPARE(janela->windowTitle(), u"Quiltora - Versão 3.0 Free"_s);
        QVERIFY(janela->AT->isActive());
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QVERIFY(ambiente.mensagens.Lista.isEmpty());

    // An abbreviation with its dot is a book too.
    Clipboard()->setText(u"Gn. 2:1"_s);
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 3);
    QCOMPARE(Clipboard()->text(), u"Gênesis 2:1 Assim os céus, a terra e todo o seu exército foram acabados. "_s);
}

void TesteMonitorClipboard::naoSaoPedidos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("um caractere") << u"J"_s;
    QTest::newRow("501 caracteres") << u"Jo 3:16 "_s + QString(493, u'a');
    QTest::newRow("frase que começa como um livro") << u"O Senhor é o meu pastor"_s;
    QTest::newRow("outra frase que começa como um livro") << u"E disse Deus: haja luz"_s;
    QTest::newRow("frase que não começa com um livro") << u"Xadrez é um jogo de tabuleiro"_s;
    QTest::newRow("só brancos") << u"     "_s;
}

// Each tick sees the text once: nothing is looked up, no window, no message, the clipboard as
// it was, and the monitor goes on watching.
void TesteMonitorClipboard::naoSaoPedidos()
{
    QFETCH(QString, texto);
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);
    Clipboard()->setText(texto);
    janela->Monitor().Verificar();
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 0);
    QCOMPARE(Clipboard()->text(), texto);
    QVERIFY(!janela->Resultado().Existente());
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, Aparar(texto));
    QVERIFY(janela->AT->isActive());
    QCOMPARE(janela->windowTitle(), u" Quiltora - Versão 3.0 Free"_s);
}

// Switching the monitor on takes what is on the clipboard as seen; only a new copy counts.
void TesteMonitorClipboard::ligarComReferenciaJaCopiada()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente, false);
    QVERIFY(!janela->AT->isActive());
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);
    Clipboard()->setText(u"Jo 3:16"_s);
    m_config.LimparAcessos();
    QTest::mouseClick(janela->CAT, Qt::LeftButton);
    QCOMPARE(m_config.Gravacoes(), QStringList{u"PESQUISA/AT=1"_s});
    QVERIFY(janela->AT->isActive());
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 0);
    QCOMPARE(Clipboard()->text(), u"Jo 3:16"_s);

    Clipboard()->setText(u"Jo 3:16 "_s);   // the same once trimmed: still nothing new
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 0);
    Clipboard()->setText(u"Gn 1:1"_s);
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 1);
}

// A well-formed reference that finds nothing is answered with the message and an empty window;
// the clipboard keeps the reference.
void TesteMonitorClipboard::referenciaSemVersiculos()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    Clipboard()->setText(u"Jo 3:99"_s);
    janela->Monitor().Verificar();
    // No box waits for an OK: the result window says it, and the monitor goes on.
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado && resultado->isVisible());
    QCOMPARE(resultado->Controle().Texto(), QString());
    QCOMPARE(resultado->Aviso(), u"«Jo 3:99»: Nenhum versículo foi encontrado!"_s);
    QVERIFY(resultado->windowTitle().startsWith(u"Resultado da Quiltora..."_s));
    QVERIFY(resultado->windowTitle().contains(u"Nenhum versículo foi encontrado!"_s));
    QCOMPARE(resultado->VR->placeholderText(), resultado->Aviso());
    QCOMPARE(Clipboard()->text(), u"Jo 3:99"_s);
    QVERIFY(janela->AT->isActive());
    janela->Monitor().Verificar();
    QCOMPARE(resultado->Controle().Texto(), QString());   // seen once, answered once

    // The next reference is answered, and the notice gives way to it.
    Clipboard()->setText(u"Jo 3:16"_s);
    janela->Monitor().Verificar();
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    QCOMPARE(resultado->Aviso(), QString());
    QCOMPARE(resultado->windowTitle(), u"Resultado da Quiltora..."_s);
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
}

// The window's own search switches the monitor off while it runs and its result, put on the
// clipboard, is no request.
void TesteMonitorClipboard::pesquisaDaJanelaParaOMonitor()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);
    bool ativoDurante = true;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&] {
        if (janela->Pesquisando())
            ativoDurante = ativoDurante && janela->AT->isActive();
    });
    vigia.start(0);
    Digitar(Editor(janela->Ref[0]), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->Ref[0]), Qt::Key_Return);
    vigia.stop();
    QVERIFY(!ativoDurante);
    QVERIFY(janela->AT->isActive());
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    janela->Monitor().Verificar();
    QCOMPARE(atendidos.count(), 0);
}

void TesteMonitorClipboard::desligar()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QTest::mouseClick(janela->CAT, Qt::LeftButton);
    QVERIFY(!janela->AT->isActive());
    QCOMPARE(m_config.Valor(u"PESQUISA"_s, u"AT"_s), u"0"_s);
}

QTEST_MAIN(TesteMonitorClipboard)
#include "tst_monitor_clipboard.moc"
