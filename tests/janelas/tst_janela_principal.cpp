// The main window as a user drives it: typing in the boxes, Enter, the Alt keys, the result in the
// result window and on the clipboard, the option controls and their handlers, always on top,
// cancelling a whole-Bible search, and what closing saves.
#include "apoio_janelas.h"
#include "apoio/fecho_teste.h"
#include "apoio/configuracao_memoria.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Swaps every ¶ for "\r\n" so a table row can show line breaks on one line; for example "Gênesis
// 1: 1¶Gênesis 2: 1" becomes two lines joined by CR LF. The parameter is taken by value, so the
// replacement works on a copy and the caller's string stays as it was.
QString Legivel(QString texto)
{
    return texto.replace(u"¶"_s, u"\r\n"_s);
}

// Counts the key presses a widget itself gets (after the window's own preview).
class ContadorTeclas : public QObject {
public:
    // Installing itself as the target's event filter means every event sent to that widget passes
    // through eventFilter first. Qt removes the filter when this object is destroyed, so a counter
    // on the stack lasts only as long as its test.
    explicit ContadorTeclas(QObject *alvo) { alvo->installEventFilter(this); }
    // Counts Return and Enter presses that reach the widget; it starts at zero, so a test can
    // check for exactly 0 or 1.
    int enter = 0;

protected:
    // The watched object is not needed: each counter watches a single widget.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                ++enter;
        }
        // Returning false passes the event on to the widget, so counting never changes what the
        // box does with the key.
        return false;
    }
};

} // namespace

// Qt Test case: each private slot is one test, and each _data slot feeds rows to the slot of the
// same name. The Bible files and their hashes are built once in initTestCase and shared by every
// test.
class TesteJanelaPrincipal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pesquisaPeloTeclado_data();
    void pesquisaPeloTeclado();
    void enterComCaixasVazias();
    void teclasAlt_data();
    void teclasAlt();
    void teclasAltUnicas();
    void teclasAltDuranteAPesquisa();
    void soBrancosHabilitamOBotao();
    void caixasDeEntrada();
    void cancelarBibliaInteira_data();
    void cancelarBibliaInteira();
    void escSemPesquisa();
    void defineOpcoesExecutaTratadores_data();
    void defineOpcoesExecutaTratadores();
    void defineOpcoesParaNoPrimeiroErro();
    void sempreVisivelGravaNaHora();
    void redimensionarSegueOValorGravado();
    void resultadoAbreNoComeco_data();
    void resultadoAbreNoComeco();
    void fecharSalvaEEncerra();
    void resultadoGuardaSeuLugarSoAoFechar();
    void fecharDuranteAPesquisa();

private:
    // Holds the test Bible files for the whole run; QTemporaryDir deletes the folder when the test
    // object is destroyed.
    QTemporaryDir m_pasta;
    // Small Bible built from QuatroVersiculos; the expected texts in the tests come from these few
    // verses.
    QString m_biblia;
    // The larger Bible that BibliaLivre puts in the same folder; the tests use it when a search
    // must run long enough to press keys or cancel partway.
    QString m_livre;
    // Hashes taken before any test runs, so cleanupTestCase can prove that no test wrote to either
    // file.
    QByteArray m_hash;
    QByteArray m_hashLivre;
};

void TesteJanelaPrincipal::initTestCase()
{
    // If the folder could not be made, QVERIFY ends the whole case here, before anything tries to
    // write into it.
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hash = biblia_teste::Hash(m_biblia);
    m_hashLivre = biblia_teste::Hash(m_livre);
}

void TesteJanelaPrincipal::cleanupTestCase()
{
    // Searching must only read the Bible files; a changed hash means some test modified one of
    // them.
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    QCOMPARE(biblia_teste::Hash(m_livre), m_hashLivre);
}

void TesteJanelaPrincipal::pesquisaPeloTeclado_data()
{
    // The estilo, aspas and quebra columns go straight into the Referencia, Aspas and QuebraLinha
    // option fields; esperado uses ¶ where a line break is expected.
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("aspas");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<QString>("esperado");
    // Style 5 with only a reference gives the reference, the verse text and a trailing space:
    // "João 3:16 Porque Deus amou … ".
    QTest::newRow("versículo a versículo") << u"Jo 3:16"_s << QString() << 5 << 0 << 0
        << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s;
    QTest::newRow("palavras, sem referência, aspas inglesas") << u"Gn 1"_s << u"terra"_s << 1 << 2 << 0
        << u"“No princípio criou Deus os céus e a terra. E a terra era sem forma e vazia.”"_s;
    QTest::newRow("nome com acento, só referência") << u"Gênesis 1:1"_s << QString() << 0 << 0 << 0
        << u"Gênesis 1: 1"_s;
    // With no reference, the word "céus" matches Gênesis 1:1 and 2:1, and quebra 1 puts a line
    // break between the two references.
    QTest::newRow("só palavras, com quebras") << QString() << u"céus"_s << 0 << 0 << 1
        << u"Gênesis 1: 1¶Gênesis 2: 1"_s;
    QTest::newRow("referência geral com quebras") << u"Gn"_s << QString() << 2 << 1 << 1
        << u"Gn¶\"No princípio criou Deus os céus e a terra.¶E a terra era sem forma e vazia.¶"
           u"Assim os céus, a terra e todo o seu exército foram acabados.\""_s;
    QTest::newRow("referência depois, parênteses") << QString() << u"Deus"_s << 6 << 3 << 0
        << u"(No princípio criou Deus os céus e a terra.) Gênesis 1:1 "
           u"(Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito.) João 3:16 "_s;
}

void TesteJanelaPrincipal::pesquisaPeloTeclado()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(int, estilo);
    QFETCH(int, aspas);
    QFETCH(int, quebra);
    QFETCH(QString, esperado);
    // Turns the ¶ marks into real line breaks before the expected text is wrapped with ComFecho
    // below.
    esperado = Legivel(esperado);

    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    opcoes.Referencia = qint16(estilo);
    opcoes.Aspas = qint16(aspas);
    opcoes.QuebraLinha = qint16(quebra);
    // The options are set before the window opens, so the window reads them on opening; the radio
    // button for estilo must already be checked, and the button stays disabled while both boxes
    // are empty.
    auto janela = ambiente.AbrirJanela();
    QVERIFY(janela->OpcaoReferencia(estilo)->isChecked());
    QVERIFY(!janela->BotaoPesquisar()->isEnabled());

    Digitar(Editor(janela->CaixaReferencia()), referencia);
    Digitar(Editor(janela->CaixaPalavras()), palavras);
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
    // Installed only now, after the typing, so the single Return below is the only press it can
    // count.
    ContadorTeclas contador(Editor(janela->CaixaReferencia()));
    // Counts PesquisaConcluida emissions; exactly one must arrive for one Enter.
    QSignalSpy concluida(janela.get(), &QLTR::PesquisaConcluida);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    // QVERIFY fails the test as soon as EsperarPesquisa returns false.
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(concluida.count(), 1);
    QCOMPARE(contador.enter, 0);   // the key went to the search, not to the box

    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY(resultado->isVisible());
    // The same closed text, meaning ComFecho with the file name, must appear in three places: the
    // result window, the system clipboard and UltimoTextoClipboard.
    QCOMPARE(resultado->Controle().Texto(), fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
    // The title must return to its resting caption once the search is over.
    QCOMPARE(janela->windowTitle(), u" Quiltora - Versão 3.0 Free"_s);
    QVERIFY(janela->BarraAndamento()->isHidden());
    // Only a box that held text gets a history entry; an empty box leaves its list empty.
    QCOMPARE(Itens(janela->CaixaReferencia()), referencia.isEmpty() ? QStringList() : QStringList{referencia});
    QCOMPARE(Itens(janela->CaixaPalavras()), palavras.isEmpty() ? QStringList() : QStringList{palavras});
    QCOMPARE(Editor(janela->CaixaReferencia())->text(), referencia);   // the box keeps what was typed
}

// Return with both boxes empty: no search runs, no result window opens, and the key goes on to the
// box.
void TesteJanelaPrincipal::enterComCaixasVazias()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    ContadorTeclas contador(Editor(janela->CaixaPalavras()));
    QSignalSpy concluida(janela.get(), &QLTR::PesquisaConcluida);
    QTest::keyClick(Editor(janela->CaixaPalavras()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    // No PesquisaConcluida emission, because no search was started.
    QCOMPARE(concluida.count(), 0);
    QCOMPARE(contador.enter, 1);   // a disabled button leaves the key to the box
    QVERIFY(!janela->Resultado().Existente());

    // Emptying the box again disables the button again.
    Digitar(Editor(janela->CaixaPalavras()), u"a"_s);
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
    // Backspace removes the single "a", so the box is empty again.
    QTest::keyClick(Editor(janela->CaixaPalavras()), Qt::Key_Backspace);
    QVERIFY(!janela->BotaoPesquisar()->isEnabled());
}

void TesteJanelaPrincipal::teclasAlt_data()
{
    // An efeito starting with "foco " names the object that should get the focus; any other efeito
    // names the outcome the press should cause.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("efeito");
    QTest::newRow("Alt+R: Ref. Bíblica") << int(Qt::Key_R) << u"foco Ref0"_s;
    QTest::newRow("Alt+E: Encontrar") << int(Qt::Key_E) << u"foco Ref1"_s;
    QTest::newRow("Alt+B: Arquivo da Bíblia") << int(Qt::Key_B) << u"foco ArqBiblia"_s;
    QTest::newRow("Alt+P: Executar Pesquisa") << int(Qt::Key_P) << u"pesquisa"_s;
    QTest::newRow("Alt+C: Configurações Gerais") << int(Qt::Key_C) << u"painel"_s;
    QTest::newRow("Alt+A: Ajuda") << int(Qt::Key_A) << u"ajuda"_s;
    QTest::newRow("Alt+S: Selecionar o arquivo") << int(Qt::Key_S) << u"dialogo"_s;
}

// Alt and a letter: a label's letter takes the focus to its box, a button's letter presses it
// (the way a button shows a press: a moment later).
void TesteJanelaPrincipal::teclasAlt()
{
    QFETCH(int, tecla);
    QFETCH(QString, efeito);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    janela->BotaoEscolherArquivo()->setFocus();   // somewhere else than where the keys lead
    // Only the search row needs a reference; without one, Alt+P would find the button disabled and
    // nothing to search.
    if (efeito == u"pesquisa"_s)
        Editor(janela->CaixaReferencia())->setText(u"Jo 3:16"_s);
    QSignalSpy concluida(janela.get(), &QLTR::PesquisaConcluida);
    // The key goes to whichever widget has the focus, as it would for a user's press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), Qt::AltModifier);
    if (efeito.startsWith(u"foco "_s)) {
        // mid(5) drops the five characters of "foco ", so "foco Ref0" leaves "Ref0".
        const QString nome = efeito.mid(5);
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        // The parent check accepts the line edit inside a combo box, whose parent carries the
        // expected name.
        QVERIFY2(foco->objectName() == nome || (foco->parentWidget() && foco->parentWidget()->objectName() == nome),
                 qPrintable(foco->objectName()));
    } else if (efeito == u"pesquisa"_s) {
        // QTRY_ waits, since the button shows its press a moment later and only then starts the
        // search.
        QTRY_COMPARE(concluida.count(), 1);
        QVERIFY(janela->Resultado().Existente()->Controle().Texto().contains(u"Porque Deus amou o mundo"_s));
    } else if (efeito == u"painel"_s) {
        // For the "painel" row, TagBTOp must become "0" and GrupoFormatacao must be hidden.
        QTRY_COMPARE(janela->TagBTOp(), u"0"_s);
        QVERIFY(!janela->GrupoFormatacao()->isVisible());
    } else if (efeito == u"ajuda"_s) {
        QTRY_VERIFY(janela->Ajuda() && janela->Ajuda()->isVisible());
    } else if (efeito == u"dialogo"_s) {
        // The dialog stub counts its calls; Alt+S must open it exactly once.
        QTRY_COMPARE(ambiente.dialogo.Chamadas, 1);
    }
    // Each row closes the window and the open Bible file, so the next row starts from nothing.
    janela->close();
    ambiente.banco.Fechar();
}

// Each Alt letter leads to one control of the window, every label with a letter has its box, and
// the captions read as they always did.
void TesteJanelaPrincipal::teclasAltUnicas()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    // Maps each upper-cased Alt letter to the name of the control that claimed it; a second claim
    // on the same letter fails the test and names both owners.
    QHash<QChar, QString> donos;
    const auto registrar = [&donos](const QString &texto, const QString &dono) {
        // Only the first '&' counts; no '&' at all, or one at the very end, gives no letter. A
        // caption such as "&Pesquisar" would register 'P'.
        const qsizetype e = texto.indexOf(u'&');
        if (e < 0 || e + 1 >= texto.size())
            return;
        const QChar letra = texto.at(e + 1).toUpper();
        QVERIFY2(!donos.contains(letra), qPrintable(u"Alt+%1: %2 e %3"_s.arg(letra, donos.value(letra), dono)));
        donos.insert(letra, dono);
    };
    for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
        if (!rotulo->text().contains(u'&'))
            continue;
        // A label with a letter but no buddy would lead Alt to nothing.
        QVERIFY2(rotulo->buddy(), qPrintable(rotulo->objectName()));
        registrar(rotulo->text(), rotulo->objectName());
    }
    for (QAbstractButton *botao : janela->findChildren<QAbstractButton *>())
        registrar(botao->text(), botao->objectName());
    // Six distinct letters come from the captions. S is not among them, because the file button's
    // caption is "..." and its Alt+S comes from shortcut().
    QCOMPARE(donos.size(), 6);
    QCOMPARE(janela->BotaoEscolherArquivo()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QVERIFY(!donos.contains(u'S'));
    QCOMPARE(janela->RotuloReferencia()->text().remove(u'&'), u"Ref. Bíblica:"_s);
    QCOMPARE(janela->RotuloPalavras()->text().remove(u'&'), u"Encontrar:"_s);
    QCOMPARE(janela->RotuloArquivoBiblia()->text().remove(u'&'), u"Arquivo da Bíblia:"_s);
    QCOMPARE(janela->BotaoEscolherArquivo()->text(), u"..."_s);
    QCOMPARE(janela->BotaoPesquisar()->toolTip(), u" Executar Pesquisa "_s);
    QCOMPARE(janela->BotaoPesquisar()->toolButtonStyle(), Qt::ToolButtonIconOnly);   // the text stays unseen
    janela->close();
    ambiente.banco.Fechar();
}

// While a search runs an Alt key does nothing, as every other key but Esc.
void TesteJanelaPrincipal::teclasAltDuranteAPesquisa()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaPalavras()), u"e"_s);   // the whole Bible: long enough to press keys in it
    bool tentou = false;
    QTimer durante;
    // A zero-interval timer fires whenever the event loop runs, including while the search serves
    // events. tentou makes the keys go exactly once, and only while Pesquisando() is true.
    connect(&durante, &QTimer::timeout, this, [&] {
        if (!janela->Pesquisando() || tentou)
            return;
        tentou = true;
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_A, Qt::AltModifier);
        // Esc comes after the two Alt keys, so they are tried while the search is still running.
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Escape);
    });
    durante.start(0);
    QTest::keyClick(Editor(janela->CaixaPalavras()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    durante.stop();
    // Proves the timer caught the search while it ran; otherwise the checks below would prove
    // nothing.
    QVERIFY(tentou);
    QTest::qWait(300);   // longer than a button's press
    // TagBTOp still "1" and no help window: neither Alt+C nor Alt+A had any effect, even after a
    // button's delay.
    QCOMPARE(janela->TagBTOp(), u"1"_s);
    QVERIFY(!janela->Ajuda());
    janela->close();
    ambiente.banco.Fechar();
}

// Blanks count as text for the button, but nothing blank joins the history.
void TesteJanelaPrincipal::soBrancosHabilitamOBotao()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    ambiente.estado.OpcoesPesquisa.Referencia = 0;   // "Só Referência": the list of verses
    auto janela = ambiente.AbrirJanela();
    // Reset after opening, so the -1 below can only come from the typing.
    ambiente.estado.OpcoesPesquisa.RefazerConsulta = 0;
    // Typing anything, even three blanks, marks the query to be redone and enables the button.
    Digitar(Editor(janela->CaixaReferencia()), u"   "_s);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.RefazerConsulta, qint16(-1));
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
    QTest::mouseClick(janela->BotaoPesquisar(), Qt::LeftButton);
    QVERIFY(EsperarPesquisa(*janela));
    // The blank reference is not added to the history.
    QCOMPARE(janela->CaixaReferencia()->count(), 0);
    // With style 0 and a blank reference, the result lists every verse in the file: "Gênesis 1: 1,
    // 2; Gênesis 2: 1; João 3: 16".
    QCOMPARE(janela->Resultado().Existente()->Controle().Texto(),
             fecho_teste::ComFecho(u"Gênesis 1: 1, 2; Gênesis 2: 1; João 3: 16"_s, u"teste.BBL"_s));
}

// Leaving a box changes nothing; picking from its list counts as a change; entering a box
// selects its text, so typing replaces it.
void TesteJanelaPrincipal::caixasDeEntrada()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    janela->activateWindow();
    Digitar(Editor(janela->CaixaPalavras()), u"amou"_s);
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    // A finished search leaves RefazerConsulta at 0.
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));

    janela->activateWindow();
    QTRY_VERIFY(janela->isActiveWindow());   // back from the result window
    janela->CaixaReferencia()->setFocus();
    // The click both takes the focus away and turns line breaks on, yet RefazerConsulta stays 0:
    // leaving the box is not a change.
    QTest::mouseClick(janela->CaixaQuebraLinhas(), Qt::LeftButton);   // the focus leaves the box
    QCOMPARE(opcoes.QuebraLinha, qint16(1));
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));

    janela->CaixaReferencia()->setFocus();
    // Tab moves to the words box, whose whole text is then selected, so the next key typed would
    // replace it.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Tab);
    QVERIFY(Editor(janela->CaixaPalavras())->hasFocus());
    QCOMPARE(Editor(janela->CaixaPalavras())->selectedText(), u"amou"_s);

    // The list holds one entry, "Jo 3:16", from the search above; picking it counts as a change
    // even though the text is the same.
    janela->CaixaReferencia()->showPopup();
    QAbstractItemView *lista = janela->CaixaReferencia()->view();
    QVERIFY(QTest::qWaitForWindowExposed(lista->window()));
    const QModelIndex item = lista->model()->index(0, 0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(item).center());
    QCOMPARE(janela->CaixaReferencia()->currentText(), u"Jo 3:16"_s);
    QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
}

void TesteJanelaPrincipal::cancelarBibliaInteira_data()
{
    // marcar also types a word so the search has a marking phase; the double-click way is only
    // tried during the transfer.
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("marcar");
    QTest::newRow("Esc durante a transferência") << u"Esc"_s << false;
    QTest::newRow("duplo clique durante a transferência") << u"duplo clique"_s << false;
    QTest::newRow("botão parar durante a transferência") << u"botão"_s << false;
    QTest::newRow("Esc durante a marcação") << u"Esc"_s << true;
    QTest::newRow("botão parar durante a marcação") << u"botão"_s << true;
}

// The whole Bible is long enough to stop halfway: the result is the text so far, closed and
// copied; options clicked meanwhile do not change under the running search.
void TesteJanelaPrincipal::cancelarBibliaInteira()
{
    QFETCH(QString, como);
    QFETCH(bool, marcar);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_livre;
    // Style 5 is set here; after cancelling, the test checks that the click on option 3 did not
    // replace it.
    opcoes.Referencia = 5;
    opcoes.MarcarPalavras = marcar ? 1 : 0;
    auto janela = ambiente.AbrirJanela();
    // Together with m_livre, this reference gives a search long enough to stop partway.
    Digitar(Editor(janela->CaixaReferencia()), u"Bíblia"_s);
    if (marcar)
        Digitar(Editor(janela->CaixaPalavras()), u"e"_s);

    bool cancelou = false;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&] {
        // While marking, once the bar has moved; while transferring, as soon as the transfer
        // serves the event queue (the whole Bible may go by in a few of those).
        const bool pronto = marcar ? janela->windowTitle().contains(u"Marcando"_s) && !janela->BarraAndamento()->text().isEmpty()
                                   : janela->windowTitle().contains(u"Transferindo"_s) && janela->BarraAndamento()->isVisible();
        // cancelou makes the cancel happen once, at the first moment the search counts as ready.
        if (cancelou || !pronto)
            return;
        cancelou = true;
        QTest::mouseClick(janela->OpcaoReferencia(3), Qt::LeftButton);   // swallowed while searching
        // The three ways of stopping: a double click on the window, the button, or Esc in the
        // reference box.
        if (como == u"duplo clique")
            QTest::mouseDClick(janela.get(), Qt::LeftButton, {}, QPoint(3, 3));
        else if (como == u"botão") {
            // While a search runs, the search button's tooltip says it stops the search.
            QCOMPARE(janela->BotaoPesquisar()->toolTip(), u" Parar Pesquisa (Esc) "_s);
            QTest::mouseClick(janela->BotaoPesquisar(), Qt::LeftButton);
        } else
            QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Escape);
    });
    vigia.start(0);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    vigia.stop();

    QVERIFY(cancelou);
    // PesquisaCancelada at -1 records the stop; escSemPesquisa checks that it stays 0 when nothing
    // was stopped.
    QCOMPARE(ambiente.estado.PesquisaCancelada, qint16(-1));
    // Both the option value and its radio button keep 5: the click during the search changed
    // neither.
    QCOMPARE(opcoes.Referencia, qint16(5));
    QVERIFY(janela->OpcaoReferencia(5)->isChecked());
    const QString texto = janela->Resultado().Existente()->Controle().Texto();
    QVERIFY(!texto.isEmpty());
    // The partial text starts at the first verse, so what was gathered before the stop is kept.
    QVERIFY(texto.startsWith(u"Gênesis 1:1 No princípio"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), texto);
    if (!marcar)
        QVERIFY2(!texto.contains(u"Apocalipse 22:21"_s), "a pesquisa foi até o fim");
    // Stopped while transferring, the bar is hidden (stopped while marking, the search may have
    // marked everything by the time the window hears of it).
    if (!marcar)
        QVERIFY(janela->BarraAndamento()->isHidden());
    // After the stop, the wait cursor is gone and the button is back to starting a search.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(janela->BotaoPesquisar()->isEnabled());
    QCOMPARE(janela->BotaoPesquisar()->toolTip(), u" Executar Pesquisa "_s);
    QVERIFY(!janela->Pesquisando());
}

void TesteJanelaPrincipal::escSemPesquisa()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    ambiente.estado.OpcoesPesquisa.Referencia = 0;   // "Só Referência": the list of verses
    auto janela = ambiente.AbrirJanela();
    // Esc here must not leave any cancel behind for the next search.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Escape);   // nothing to stop
    QVERIFY(!janela->Pesquisando());
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    // PesquisaCancelada stays 0: the earlier Esc did not cancel this search.
    QCOMPARE(ambiente.estado.PesquisaCancelada, qint16(0));
    QVERIFY(janela->Resultado().Existente()->Controle().Texto().startsWith(u"João 3: 16"_s));
}

void TesteJanelaPrincipal::defineOpcoesExecutaTratadores_data()
{
    // opcao is either an Opcoes field or a PESQUISA key; controle is the objectName of the button
    // that must end up checked; refazer tells whether RefazerConsulta must become -1; gravado is a
    // "key=value" string that must be written.
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("refazer");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("aspas inglesas") << u"Aspas"_s << 2 << u"ASPAS2"_s << false << QString();
    // Aspas 4 leaves ASPAS0 checked; the value check below skips it because it is above 3.
    QTest::newRow("aspas 4 não marca nenhuma") << u"Aspas"_s << 4 << u"ASPAS0"_s << false << QString();
    QTest::newRow("referência sem legenda") << u"Referencia"_s << 6 << u"REFER6"_s << false << QString();
    QTest::newRow("quebra de linhas") << u"QuebraLinha"_s << 1 << u"QLIN"_s << false << QString();
    QTest::newRow("marcar palavras") << u"MarcarPalavras"_s << 1 << u"MP"_s << false << QString();
    QTest::newRow("minuciosa refaz a consulta") << u"Minuciosa"_s << 1 << u"PM"_s << true << QString();
    QTest::newRow("múltipla refaz a consulta") << u"Multipla"_s << 1 << u"POV"_s << true << QString();
    QTest::newRow("estatísticas") << u"Estatisticas"_s << 1 << u"VE"_s << false << QString();
    QTest::newRow("notação católica refaz a consulta") << u"Catolica"_s << 1 << u"NC"_s << true << QString();
    // AT and SempreVisível are not Opcoes fields, so these rows store them in config instead.
    QTest::newRow("monitor grava AT e liga o timer") << u"AT"_s << 1 << u"CAT"_s << false << u"PESQUISA/AT=1"_s;
    QTest::newRow("sempre visível grava e põe por cima") << u"SempreVisível"_s << 1 << u"SV"_s << false
                                                         << u"PESQUISA/SempreVisível=1"_s;
}

// Setting a control from code runs its handler, exactly as a click would.
void TesteJanelaPrincipal::defineOpcoesExecutaTratadores()
{
    QFETCH(QString, opcao);
    QFETCH(int, valor);
    QFETCH(QString, controle);
    QFETCH(bool, refazer);
    QFETCH(QString, gravado);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QCOMPARE(ambiente.banco.Caminho(), m_biblia);   // the first activation opened the file
    // Both are cleared after opening, so the checks below see only what DefineOpções does.
    opcoes.RefazerConsulta = 0;
    config.LimparAcessos();

    // Maps each option name to its Opcoes field through a pointer; names not in this map are
    // stored in config under PESQUISA.
    const QHash<QString, qint16 *> campos = {
        {u"Aspas"_s, &opcoes.Aspas}, {u"Referencia"_s, &opcoes.Referencia}, {u"QuebraLinha"_s, &opcoes.QuebraLinha},
        {u"MarcarPalavras"_s, &opcoes.MarcarPalavras}, {u"Minuciosa"_s, &opcoes.Minuciosa},
        {u"Multipla"_s, &opcoes.Multipla}, {u"Estatisticas"_s, &opcoes.Estatisticas}, {u"Catolica"_s, &opcoes.Catolica}};
    if (campos.contains(opcao))
        *campos[opcao] = qint16(valor);
    else
        config.Definir(u"PESQUISA"_s, opcao, QString::number(valor));
    // A single call sets every control from the stored options, and each control's handler runs as
    // on a click.
    janela->DefineOpções();

    auto *botao = janela->findChild<QAbstractButton *>(controle);
    QVERIFY(botao);
    QVERIFY(botao->isChecked());
    QCOMPARE(opcoes.RefazerConsulta, qint16(refazer ? -1 : 0));
    // Values 0 to 3 must stay as they were set; the rows with 4 and 6 are left out of this check.
    if (campos.contains(opcao) && valor <= 3)
        QCOMPARE(*campos[opcao], qint16(valor));
    if (!gravado.isEmpty())
        QVERIFY2(config.Gravacoes().contains(gravado), qPrintable(config.Gravacoes().join(u", "_s)));
    // Only the AT row starts the monitor timer, and only the SempreVisível row sets the
    // stays-on-top hint. Changing window flags hides a widget in Qt, so the window must be shown
    // again afterwards.
    QCOMPARE(janela->TemporizadorMonitor()->isActive(), opcao == u"AT"_s);
    QCOMPARE(janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint), opcao == u"SempreVisível"_s);
    QVERIFY(janela->isVisible());
}

// A stored "AT" that is no number ends the option setup there: "SempreVisível" is not reached.
void TesteJanelaPrincipal::defineOpcoesParaNoPrimeiroErro()
{
    ConfiguracaoMemoria config;
    // "x" is not a number, so reading AT fails.
    config.Definir(u"PESQUISA"_s, u"AT"_s, u"x"_s);
    config.Definir(u"PESQUISA"_s, u"SempreVisível"_s, u"1"_s);
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    // Statistics come before AT in the setup and are still applied, while AT and SempreVisível are
    // not.
    ambiente.estado.OpcoesPesquisa.Estatisticas = 1;
    auto janela = ambiente.AbrirJanela();
    QVERIFY(janela->CaixaEstatisticas()->isChecked());
    QVERIFY(!janela->CaixaMonitor()->isChecked());
    QVERIFY(!janela->CaixaSempreVisivel()->isChecked());
    QVERIFY(!janela->TemporizadorMonitor()->isActive());
}

void TesteJanelaPrincipal::sempreVisivelGravaNaHora()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QVERIFY(!janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Each click writes the new value to config at once ("1", then "0") and toggles the
    // stays-on-top hint, leaving the window visible.
    QTest::mouseClick(janela->CaixaSempreVisivel(), Qt::LeftButton);
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"SempreVisível"_s), u"1"_s);
    QVERIFY(janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(janela->isVisible());
    QTest::mouseClick(janela->CaixaSempreVisivel(), Qt::LeftButton);
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"SempreVisível"_s), u"0"_s);
    QVERIFY(!janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(janela->isVisible());
}

// Every change of size follows the stored value, whatever the box shows.
void TesteJanelaPrincipal::redimensionarSegueOValorGravado()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    // The stored value changes behind the check box, which still shows it unchecked.
    config.Definir(u"PESQUISA"_s, u"SempreVisível"_s, u"1"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
    // After F2 the window follows the stored "1", while the box stays unchecked.
    QTRY_VERIFY(janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!janela->CaixaSempreVisivel()->isChecked());
}

void TesteJanelaPrincipal::resultadoAbreNoComeco_data()
{
    QTest::addColumn<int>("estatisticas");
    QTest::newRow("sem estatísticas") << 0;
    QTest::newRow("com estatísticas, que ficam no fim") << 1;
}

// The reader meets the first verse, with or without the statistics at the end.
void TesteJanelaPrincipal::resultadoAbreNoComeco()
{
    QFETCH(int, estatisticas);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    ambiente.estado.OpcoesPesquisa.Estatisticas = qint16(estatisticas);
    // Style 5 with line breaks over Sl 119 gives a text taller than the result window, so the
    // scroll position can be checked.
    ambiente.estado.OpcoesPesquisa.Referencia = 5;
    ambiente.estado.OpcoesPesquisa.QuebraLinha = 1;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), u"Sl 119"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(QTest::qWaitForWindowExposed(resultado));
    QCOMPARE(resultado->CaixaTexto()->textCursor().position(), 0);
    // Lets any pending layout work settle before the scroll bar is read.
    QCoreApplication::processEvents();
    QCOMPARE(resultado->CaixaTexto()->verticalScrollBar()->value(), 0);
    QVERIFY(resultado->CaixaTexto()->verticalScrollBar()->maximum() > 0);   // the text is longer than the window
    // The count line appears only when statistics are on.
    QCOMPARE(resultado->Controle().Texto().contains(u"Foram encontrados 176 versículos."_s), estatisticas == 1);
}

// Position and size, history and options are saved, in that order, the result window goes without saving
// its own place, and the program ends.
void TesteJanelaPrincipal::fecharSalvaEEncerra()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    Digitar(Editor(janela->CaixaPalavras()), u"amou"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(janela->Resultado().Existente());
    // Gives ESQUERDA a known value: 90 pixels, stored in twips.
    janela->move(90, 60);
    // Clears the record of accesses, so only what closing writes is listed.
    config.LimparAcessos();
    janela->close();

    // Closing ends the program exactly once and closes the result window as well.
    QCOMPARE(ambiente.encerramentos, 1);
    QVERIFY(!janela->isVisible());
    QVERIFY(!janela->Resultado().Existente());
    QStringList chaves;
    for (const QString &gravacao : config.Gravacoes())
        chaves << gravacao.section(u'=', 0, 0);
    QStringList esperadas = {u"PESQUISA/TOPO"_s, u"PESQUISA/ESQUERDA"_s, u"PESQUISA/ALTURA"_s,
                             u"PESQUISA/LARGURA"_s, u"PESQUISA/GEOMETRIA"_s};
    // Ten history slots are written as REFBIB0, ENC0, REFBIB1, ENC1 and so on, including slots
    // with nothing in them.
    for (int i = 0; i < 10; ++i)
        esperadas << u"PESQUISA/REFBIB%1"_s.arg(i) << u"PESQUISA/ENC%1"_s.arg(i);
    esperadas << u"PESQUISA/ARQUIVO"_s << u"PESQUISA/MINUCIOSA"_s << u"PESQUISA/MULTIPLA"_s
              << u"PESQUISA/ESTATISTICAS"_s << u"PESQUISA/ASPAS"_s << u"PESQUISA/REFERENCIA"_s
              << u"PESQUISA/MARCARPALAVRAS"_s << u"PESQUISA/QUEBRALINHA"_s << u"PESQUISA/LIVROPADRÃO"_s
              << u"PESQUISA/ORDEMDIGITADA"_s << u"PESQUISA/CATOLICA"_s << u"PESQUISA/IGNORARACENTOS"_s;
    // The exact order is compared. No VISUALIZATEXTO key is in the list, so the result window
    // saved nothing when it closed with the main one.
    QCOMPARE(chaves, esperadas);
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"REFBIB0"_s), u"Jo 3:16"_s);
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"ENC0"_s), u"amou"_s);
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"LIVROPADRÃO"_s), u"43"_s);
    // The left edge is stored in twips: the test compares it with PixelsParaTwipsX(90).
    QCOMPARE(ConverterPosicao(config.Valor(u"PESQUISA"_s, u"ESQUERDA"_s)), float(PixelsParaTwipsX(90)));
}

void TesteJanelaPrincipal::resultadoGuardaSeuLugarSoAoFechar()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    // The result window stays on top.
    QVERIFY(resultado->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    resultado->move(140, 110);
    resultado->resize(300, 200);
    // Moving and resizing store nothing yet; saving waits for the close.
    QVERIFY(!config.Contem(u"VISUALIZATEXTO"_s, u"TOPO"_s));
    resultado->close();
    QTRY_VERIFY(!janela->Resultado().Existente());
    // On close, TOPO holds 110 pixels in twips, and LARGURA holds 300 pixels in twips plus
    // MOLDURA_LARGURA.
    QCOMPARE(ConverterPosicao(config.Valor(u"VISUALIZATEXTO"_s, u"TOPO"_s)), float(PixelsParaTwipsY(110)));
    QCOMPARE(ConverterPosicao(config.Valor(u"VISUALIZATEXTO"_s, u"LARGURA"_s)),
             float(PixelsParaTwipsX(300) + VisuRap::MOLDURA_LARGURA));

    // The reference box still holds "Jo 3:16", so Return runs the same search again and opens a
    // new result window.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    // The new window converts the stored twips back to exactly 140,110 and 300×200.
    QCOMPARE(resultado->pos(), QPoint(140, 110));
    QCOMPARE(resultado->size(), QSize(300, 200));
}

// Closing while the whole Bible is being transferred stops the search first, then saves and ends.
void TesteJanelaPrincipal::fecharDuranteAPesquisa()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), u"Bíblia"_s);
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&] {
        // The caption says the transfer has begun; how far it gets by the next served event
        // depends on the machine's speed.
        if (janela->BarraAndamento()->isVisible() && janela->windowTitle() == u" Transferindo..."_s) {
            // Stopping the timer first means close is called only once.
            vigia.stop();
            janela->close();
        }
    });
    vigia.start(0);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    // Closing stopped the search, which records the cancel.
    QCOMPARE(ambiente.estado.PesquisaCancelada, qint16(-1));
    // QTRY_ waits, since ending follows only after the stopped search has finished.
    QTRY_COMPARE(ambiente.encerramentos, 1);
    QVERIFY(!janela->isVisible());
    // The typed reference was still saved to history while the search was stopping.
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"REFBIB0"_s), u"Bíblia"_s);
}

// QTEST_MAIN creates the application and runs every test slot in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteJanelaPrincipal)
#include "tst_janela_principal.moc"
