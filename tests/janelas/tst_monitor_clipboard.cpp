// The clipboard monitor in the window, with the program's own clipboard: a copied reference is
// answered on the clipboard and in the result window, the same reference copied again is
// answered again, and text that is no request (too short, too long, a sentence that only starts
// like a book) changes nothing and shows nothing. The status line says what the monitor last saw,
// and a minimised window leaves a tray icon (where the desktop has a tray) to pause it or quit.
#include "apoio_janelas.h"
#include "apoio/fecho_teste.h"
#include "apoio/configuracao_memoria.h"
#include "referencia/utilitarios_texto.h"
#include "referencia/leitor_referencia.h"
#include "janelas/monitor_clipboard.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QClipboard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString JOAO_3_16 =
    fecho_teste::ComFecho(u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s, u"teste.BBL"_s);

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
    void referenciaDuranteAPesquisa_data();
    void referenciaDuranteAPesquisa();
    void desligar();
    void situacao_data();
    void situacao();
    void situacaoNaoEntendida_data();
    void situacaoNaoEntendida();
    void situacaoEBarraSeRevezam();
    void bandeja();
    void semBandeja();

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
    QVERIFY(janela->CaixaMonitor()->isChecked());
    QVERIFY(janela->TemporizadorMonitor()->isActive());
    QCOMPARE(janela->TemporizadorMonitor()->interval(), 500);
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
        QVERIFY(janela->TemporizadorMonitor()->isActive());
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QVERIFY(ambiente.mensagens.Lista.isEmpty());

    // An abbreviation with its dot is a book too.
    Clipboard()->setText(u"Gn. 2:1"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(atendidos.count(), 3);
    QCOMPARE(Clipboard()->text(),
             fecho_teste::ComFecho(u"Gênesis 2:1 Assim os céus, a terra e todo o seu exército foram acabados. "_s, u"teste.BBL"_s));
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
    QVERIFY(EsperarPesquisa(*janela));
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(atendidos.count(), 0);
    QCOMPARE(Clipboard()->text(), texto);
    QVERIFY(!janela->Resultado().Existente());
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, Aparar(texto));
    QVERIFY(janela->TemporizadorMonitor()->isActive());
    QCOMPARE(janela->windowTitle(), u" Quiltora - Versão 3.0 Free"_s);
}

// Switching the monitor on takes what is on the clipboard as seen; only a new copy counts.
void TesteMonitorClipboard::ligarComReferenciaJaCopiada()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente, false);
    QVERIFY(!janela->TemporizadorMonitor()->isActive());
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);
    Clipboard()->setText(u"Jo 3:16"_s);
    m_config.LimparAcessos();
    QTest::mouseClick(janela->CaixaMonitor(), Qt::LeftButton);
    QCOMPARE(m_config.Gravacoes(), QStringList{u"PESQUISA/AT=1"_s});
    QVERIFY(janela->TemporizadorMonitor()->isActive());
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(atendidos.count(), 0);
    QCOMPARE(Clipboard()->text(), u"Jo 3:16"_s);

    Clipboard()->setText(u"Jo 3:16 "_s);   // the same once trimmed: still nothing new
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(atendidos.count(), 0);
    Clipboard()->setText(u"Gn 1:1"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(atendidos.count(), 1);
}

// A well-formed reference that finds nothing is answered with the message and an empty window;
// the clipboard keeps the reference.
void TesteMonitorClipboard::referenciaSemVersiculos()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    // A book this small Bible does not have: the reader takes the reference, the search finds nothing.
    Clipboard()->setText(u"Rm 5:8"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    // No box waits for an OK: the result window says it, and the monitor goes on.
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado && resultado->isVisible());
    QCOMPARE(resultado->Controle().Texto(), QString());
    QCOMPARE(resultado->Aviso(), u"«Rm 5:8»: Nenhum versículo foi encontrado em «teste.BBL»!"_s);
    QVERIFY(resultado->windowTitle().startsWith(u"Resultado da Quiltora..."_s));
    QVERIFY(resultado->windowTitle().contains(u"Nenhum versículo foi encontrado em «teste.BBL»!"_s));
    QCOMPARE(resultado->CaixaTexto()->placeholderText(), resultado->Aviso());
    QCOMPARE(Clipboard()->text(), u"Rm 5:8"_s);
    QVERIFY(janela->TemporizadorMonitor()->isActive());
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(resultado->Controle().Texto(), QString());   // seen once, answered once

    // The next reference is answered, and the notice gives way to it.
    Clipboard()->setText(u"Jo 3:16"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    QCOMPARE(resultado->Aviso(), QString());
    QCOMPARE(resultado->windowTitle(), u"Resultado da Quiltora..."_s);
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
}

// The window's own search leaves the monitor watching, and its result, put on the clipboard, is
// no request.
void TesteMonitorClipboard::pesquisaDaJanelaParaOMonitor()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QSignalSpy atendidos(&janela->Monitor(), &MonitorClipboard::PedidoAtendido);
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);   // (a search this short ends at once)
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(janela->TemporizadorMonitor()->isActive());
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QTest::qWait(3 * MonitorClipboard::INTERVALO_MS);
    QCOMPARE(atendidos.count(), 0);
}

void TesteMonitorClipboard::referenciaDuranteAPesquisa_data()
{
    QTest::addColumn<bool>("cancelar");
    QTest::newRow("a pesquisa vai até o fim") << false;
    QTest::newRow("a pesquisa é cancelada") << true;
}

// A reference copied while the window searches the whole Bible is answered once that search has
// ended (or been stopped), after the search's own copy: the clipboard ends up with the verse the
// user asked for last.
void TesteMonitorClipboard::referenciaDuranteAPesquisa()
{
    QFETCH(bool, cancelar);
    AmbienteJanelas ambiente(m_config);
    m_config.Definir(u"PESQUISA"_s, u"AT"_s, u"1"_s);
    ambiente.estado.OpcoesPesquisa.Arquivo = biblia_teste::BibliaLivre(m_pasta.path());
    ambiente.estado.OpcoesPesquisa.Referencia = 5;
    auto janela = ambiente.AbrirJanela();
    QStringList ordem;
    connect(janela.get(), &QLTR::PesquisaConcluida, this, [&] { ordem << u"pesquisa"_s; });
    connect(&janela->Monitor(), &MonitorClipboard::PedidoAtendido, this, [&] { ordem << u"monitor"_s; });
    Digitar(Editor(janela->CaixaReferencia()), u"Bíblia"_s);
    Digitar(Editor(janela->CaixaPalavras()), u"e"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(janela->Pesquisando());
    Clipboard()->setText(u"Jo 3:16"_s);
    janela->Monitor().Verificar();
    QVERIFY(janela->Pesquisando());
    QVERIFY(!janela->Monitor().Pesquisando());
    QVERIFY(janela->Monitor().Situacao().contains(u"aguardando"_s));
    if (cancelar)
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(ordem, (QStringList{u"pesquisa"_s, u"monitor"_s}), 60000);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY2(Clipboard()->text().contains(u"amou ao mundo"_s), qPrintable(Clipboard()->text().left(200)));
    QVERIFY(janela->Resultado().Existente()->Controle().Texto().contains(u"amou ao mundo"_s));
    QCOMPARE(janela->Monitor().Situacao(), SituacaoPesquisa(u"Jo 3:16"_s, QString()));
}

void TesteMonitorClipboard::desligar()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QTest::mouseClick(janela->CaixaMonitor(), Qt::LeftButton);
    QVERIFY(!janela->TemporizadorMonitor()->isActive());
    QCOMPARE(m_config.Valor(u"PESQUISA"_s, u"AT"_s), u"0"_s);
}

void TesteMonitorClipboard::situacao_data()
{
    QTest::addColumn<QString>("copiado");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("referência atendida") << u"Jo 3:16"_s << SituacaoPesquisa(u"Jo 3:16"_s, QString());
    QTest::newRow("nada encontrado") << u"Rm 5:8"_s << u"Monitor: «Rm 5:8»: Nenhum versículo foi encontrado em «teste.BBL»!"_s;
    // A verse past the chapter's end is refused by the reader, with the reason.
    QTest::newRow("versículo que o capítulo não tem") << u"Jo 3:99"_s
        << u"Monitor: não entendi «Jo 3:99»: "_s + LerReferencia(u"Jo 3:99"_s, Notacao::Automatica, 0).Mensagem.simplified();
    QTest::newRow("capítulo que o livro não tem") << u"Ap 99"_s
        << u"Monitor: não entendi «Ap 99»: "_s + LerReferencia(u"Ap 99"_s, Notacao::Automatica, 0).Mensagem.simplified();
    QTest::newRow("frase que não é referência") << u"Bom dia a todos"_s << SituacaoLigado();
    const QString longa = u"Gn 1:1 "_s + QString(60, u'x');
    // Read in part: the reference with a word after it is a sentence, no request; the note says
    // what was left aside.
    QTest::newRow("longa, citada até o 40º caractere") << longa
        << u"Monitor: não entendi «Gn 1:1 "_s + QString(33, u'x') + u"…»: "_s
               + LerReferencia(longa, Notacao::Automatica, 0).Notas.last().simplified();
}

// The status line, and its tip whole, after the monitor saw a text: what the lookup gave, or why
// a text that looked like a reference was not read; a text that is no reference at all leaves it
// as it was (here: switched on).
void TesteMonitorClipboard::situacao()
{
    QFETCH(QString, copiado);
    QFETCH(QString, esperada);
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente, false);
    QVERIFY(janela->LinhaSituacao()->isHidden());   // never switched on: nothing to say
    QTest::mouseClick(janela->CaixaMonitor(), Qt::LeftButton);
    QCOMPARE(janela->Monitor().Situacao(), SituacaoLigado());
    QVERIFY(janela->LinhaSituacao()->isVisible());
    QSignalSpy mudou(&janela->Monitor(), &MonitorClipboard::SituacaoMudou);
    Clipboard()->setText(copiado);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(janela->Monitor().Situacao(), esperada);
    QCOMPARE(mudou.count(), esperada == SituacaoLigado() ? 0 : 1);
    QCOMPARE(janela->LinhaSituacao()->toolTip(), esperada);
    QVERIFY(janela->LinhaSituacao()->isVisible());
    const QString mostrado = janela->LinhaSituacao()->text();
    QVERIFY2(mostrado == esperada || (mostrado.endsWith(u'…') && esperada.startsWith(mostrado.chopped(1))),
             qPrintable(mostrado));
    QVERIFY(janela->LinhaSituacao()->fontMetrics().horizontalAdvance(mostrado) <= janela->LinhaSituacao()->width());
    QTest::mouseClick(janela->CaixaMonitor(), Qt::LeftButton);
    QCOMPARE(janela->Monitor().Situacao(), SituacaoDesligado());
}

void TesteMonitorClipboard::situacaoNaoEntendida_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("catolica");
    QTest::addColumn<bool>("pareceReferencia");
    QTest::newRow("capítulo que o livro não tem") << u"Ap 99"_s << 2 << true;
    QTest::newRow("SQL depois da referência") << u"Gn 1:1 OR abs(1)"_s << 2 << true;
    QTest::newRow("católica: versículo sem capítulo") << u"Jo ,16"_s << 1 << true;
    QTest::newRow("primeira palavra não é livro") << u"Bom dia a todos"_s << 2 << false;
    QTest::newRow("vazio") << QString() << 2 << false;
    QTest::newRow("uma letra") << u"J"_s << 2 << false;
}

// «não entendi» only for what the monitor itself took for a reference; the reader's reason, one
// line, when it gives one.
void TesteMonitorClipboard::situacaoNaoEntendida()
{
    QFETCH(QString, texto);
    QFETCH(int, catolica);
    QFETCH(bool, pareceReferencia);
    EstadoPrograma estado;
    estado.OpcoesPesquisa.Catolica = qint16(catolica);
    const QString situacao = SituacaoNaoEntendida(texto, estado);
    if (!pareceReferencia) {
        QCOMPARE(situacao, QString());
        return;
    }
    QVERIFY2(situacao.startsWith(u"Monitor: não entendi «"_s + texto + u"»"_s), qPrintable(situacao));
    const LeituraReferencia leitura = LerReferencia(texto, NotacaoDaOpcao(qint16(catolica)), 0);
    if (leitura.Resultado != ResultadoLeitura::Entendida && !leitura.Mensagem.isEmpty())
        QVERIFY2(situacao.endsWith(u": "_s + leitura.Mensagem.simplified()), qPrintable(situacao));
    QVERIFY(!situacao.contains(u'\n'));
}

// The search's bar and the status line share their place: the bar while it runs, then the line.
void TesteMonitorClipboard::situacaoEBarraSeRevezam()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    QCOMPARE(janela->Monitor().Situacao(), SituacaoLigado());
    QVERIFY(janela->LinhaSituacao()->isVisible());
    QCOMPARE(janela->LinhaSituacao()->geometry(), janela->BarraAndamento()->geometry());
    janela->BarraAndamento()->show();
    QVERIFY(!janela->LinhaSituacao()->isVisible());
    janela->BarraAndamento()->hide();
    QVERIFY(janela->LinhaSituacao()->isVisible());
    // Through a real search too.
    bool juntos = false;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&] {
        juntos = juntos || (janela->BarraAndamento()->isVisible() && janela->LinhaSituacao()->isVisible());
    });
    vigia.start(0);
    Digitar(Editor(janela->CaixaPalavras()), u"Deus"_s);
    QTest::keyClick(Editor(janela->CaixaPalavras()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    vigia.stop();
    QVERIFY(!juntos);
    QVERIFY(janela->BarraAndamento()->isHidden());
    QVERIFY(janela->LinhaSituacao()->isVisible());
}

// A desktop with a tray: minimised, the window leaves an icon whose tip is the status line, with
// a menu that pauses and resumes the monitor (as its check box does, stored too), shows the
// window again and quits; shown again, the icon goes.
void TesteMonitorClipboard::bandeja()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    janela->BandejaDisponivel = [] { return true; };
    QVERIFY(!janela->Bandeja());
    janela->showMinimized();
    QSystemTrayIcon *bandeja = janela->Bandeja();
    QVERIFY(bandeja);
    QVERIFY(bandeja->isVisible());
    QCOMPARE(bandeja->toolTip(), u"Quiltora\n"_s + SituacaoLigado());
    QCOMPARE(bandeja->contextMenu()->actions().first(), janela->AcaoMostrar());
    QVERIFY(bandeja->contextMenu()->actions().contains(janela->AcaoSair()));

    // The monitor goes on listening while the window is away, and the tip follows it.
    Clipboard()->setText(u"Jo 3:16"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    QCOMPARE(bandeja->toolTip(), u"Quiltora\n"_s + SituacaoPesquisa(u"Jo 3:16"_s, QString()));

    QCOMPARE(janela->AcaoPausarMonitor()->text(), u"Pausar o Monitor"_s);
    janela->AcaoPausarMonitor()->trigger();
    QVERIFY(!janela->CaixaMonitor()->isChecked());
    QVERIFY(!janela->TemporizadorMonitor()->isActive());
    QCOMPARE(m_config.Valor(u"PESQUISA"_s, u"AT"_s), u"0"_s);
    QCOMPARE(bandeja->toolTip(), u"Quiltora\n"_s + SituacaoDesligado());
    QCOMPARE(janela->AcaoPausarMonitor()->text(), u"Ligar o Monitor"_s);
    janela->AcaoPausarMonitor()->trigger();
    QVERIFY(janela->CaixaMonitor()->isChecked());
    QVERIFY(janela->TemporizadorMonitor()->isActive());

    janela->AcaoMostrar()->trigger();
    QVERIFY(!janela->isMinimized());
    QVERIFY(!bandeja->isVisible());
    janela->showMinimized();
    QVERIFY(bandeja->isVisible());
    QCOMPARE(janela->Bandeja(), bandeja);   // one icon for the whole run
    janela->AcaoSair()->trigger();
    QCOMPARE(ambiente.encerramentos, 1);
    QVERIFY(!bandeja->isVisible());
}

// Without a tray nothing is made, and a minimised window's monitor still answers.
void TesteMonitorClipboard::semBandeja()
{
    AmbienteJanelas ambiente(m_config);
    auto janela = Abrir(ambiente);
    janela->BandejaDisponivel = [] { return false; };
    janela->showMinimized();
    QVERIFY(!janela->Bandeja());
    Clipboard()->setText(u"Jo 3:16"_s);
    janela->Monitor().Verificar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(Clipboard()->text(), JOAO_3_16);
    janela->showNormal();
    QVERIFY(!janela->Bandeja());
    janela->close();
    QCOMPARE(ambiente.encerramentos, 1);
}

QTEST_MAIN(TesteMonitorClipboard)
#include "tst_monitor_clipboard.moc"
