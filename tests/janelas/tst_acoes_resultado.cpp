// What a reader does with the result: the context menu and its shortcuts, saving the text as a
// UTF-8 file with LF line ends under a name made from the reference, printing it to a PDF file, a
// letter size that is remembered, finding a word with or without its accents; and a
// paste elsewhere that keeps the colours: the clipboard holds the plain text exactly as before
// and an HTML version beside it, whether a search or the reader made the copy.
#include "apoio_janelas.h"
#include "apoio/fecho_teste.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/acoes_resultado.h"
#include "janelas/dados_resultado.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Shorthand for the application clipboard, which the copy tests read and init() resets.
QClipboard *Clipboard()
{
    return QGuiApplication::clipboard();
}

// With the default negrito of -1 the mark sets no weight of its own; the crossing-marks row in
// html_data shows such a mark keeps the bold of an earlier mark beneath it.
MarcaResultado Marca(qsizetype inicio, qsizetype fim, const QColor &cor, int negrito = -1)
{
    return MarcaResultado{inicio, fim, cor, negrito};
}

// The body of the HTML, between the fragment comments.
QString Corpo(const QString &html)
{
    const QString abre = u"<!--StartFragment-->"_s;
    // The body starts right after the opening fragment comment, and mid() takes everything up to
    // the closing comment, so the comparisons ignore the HTML head and wrapper.
    const qsizetype inicio = html.indexOf(abre) + abre.size();
    return html.mid(inicio, html.indexOf(u"<!--EndFragment-->"_s) - inicio);
}

} // namespace

// Tests for the reader's actions on a result window (VisuRap and AcoesResultado), and for the HTML
// that MarcasResultado builds from coloured marks.
class TesteAcoesResultado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void html_data();
    void html();
    void ajustarMarcas();
    void menuEAtalhos();
    void salvarTexto_data();
    void salvarTexto();
    void salvarEmPastaQueNaoExiste();
    void nomeArquivoResultado_data();
    void nomeArquivoResultado();
    void caminhoProposto_data();
    void caminhoProposto();
    void imprimirEmPdf();
    void zoomLembrado();
    void localizar();
    void localizarSemAcentos_data();
    void localizarSemAcentos();
    void copiaDaPesquisaLevaCores();
    void copiaAMaoLevaCores();
    void copiaDeOutroTextoNaoMuda();

private:
    std::unique_ptr<QLTR> PesquisarMarcando(AmbienteJanelas &ambiente, const QString &referencia,
                                            const QString &palavras);

    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
};

// The test Bible is built once for all tests, and its hash is kept so cleanupTestCase can prove
// that no test wrote to it.
void TesteAcoesResultado::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteAcoesResultado::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

// Runs before each test, so each one starts from a clipboard that holds plain text and no HTML.
void TesteAcoesResultado::init()
{
    Clipboard()->setText(u"antes"_s);
}

// Each row gives a piece of text, where that piece starts in the whole text, the marks in
// whole-text positions, and the expected body of the HTML.
void TesteAcoesResultado::html_data()
{
    QTest::addColumn<QString>("trecho");
    QTest::addColumn<qsizetype>("deslocamento");
    QTest::addColumn<QList<MarcaResultado>>("marcas");
    QTest::addColumn<QString>("esperado");
    const QColor vermelho(255, 0, 0), azul(0, 0, 255);
    // The HTML special characters <, &, " and > come out as entities.
    QTest::newRow("sem marcas, com escapes") << u"a<b & \"c\">"_s << qsizetype(0) << QList<MarcaResultado>{}
                                             << u"a&lt;b &amp; &quot;c&quot;&gt;"_s;
    // Both CR LF and a lone LF become <br>. The two spaces that open a line become &nbsp;, while
    // the single space inside the line stays plain.
    QTest::newRow("quebras e brancos") << u"Gn 1\r\n  1 luz\nfim"_s << qsizetype(0) << QList<MarcaResultado>{}
                                       << u"Gn 1<br>&nbsp;&nbsp;1 luz<br>fim"_s;
    QTest::newRow("uma marca colorida e em negrito") << u"No Deus dos"_s << qsizetype(0)
        << QList<MarcaResultado>{Marca(3, 7, vermelho, 1)}
        << u"No <span style=\"color:#ff0000;font-weight:bold;\">Deus</span> dos"_s;
    QTest::newRow("marca no fim do trecho") << u"Deus"_s << qsizetype(0) << QList<MarcaResultado>{Marca(0, 4, azul)}
                                            << u"<span style=\"color:#0000ff;\">Deus</span>"_s;
    // The piece covers whole-text positions 5..13. The first mark, 4..8, is cut to 5..8, which
    // gives "eus" in red and bold. The second, 9..13, gives "amou" in blue.
    QTest::newRow("trecho no meio do texto") << u"eus amou"_s << qsizetype(5)
        << QList<MarcaResultado>{Marca(4, 8, vermelho, 1), Marca(9, 13, azul)}
        << u"<span style=\"color:#ff0000;font-weight:bold;\">eus</span> <span style=\"color:#0000ff;\">amou</span>"_s;
    // Over 2..4 the later blue mark sets the colour, but since its negrito is -1 the bold of the
    // first mark stays. Over 4..6 only the blue mark applies.
    QTest::newRow("marcas que se cruzam: a última vale") << u"abcdef"_s << qsizetype(0)
        << QList<MarcaResultado>{Marca(0, 4, vermelho, 1), Marca(2, 6, azul)}
        << u"<span style=\"color:#ff0000;font-weight:bold;\">ab</span>"
           u"<span style=\"color:#0000ff;font-weight:bold;\">cd</span>"
           u"<span style=\"color:#0000ff;\">ef</span>"_s;
    // The mark ends at 5, before the piece begins at 10, so nothing is wrapped.
    QTest::newRow("marca fora do trecho") << u"xyz"_s << qsizetype(10) << QList<MarcaResultado>{Marca(0, 5, vermelho)}
                                          << u"xyz"_s;
}

void TesteAcoesResultado::html()
{
    QFETCH(QString, trecho);
    QFETCH(qsizetype, deslocamento);
    QFETCH(QList<MarcaResultado>, marcas);
    QFETCH(QString, esperado);
    MarcasResultado conjunto;
    for (const MarcaResultado &marca : marcas)
        conjunto.Acrescentar(marca);
    // Html() returns a whole document; only the checks on its start and charset look outside the
    // fragment.
    const QString html = conjunto.Html(trecho, deslocamento);
    QVERIFY(html.startsWith(u"<html>"_s));
    QVERIFY(html.contains(u"charset=\"utf-8\""_s));
    QCOMPARE(Corpo(html), esperado);
}

// Text inserted or removed before a mark moves it; a mark the change touches keeps what is left.
void TesteAcoesResultado::ajustarMarcas()
{
    const QColor vermelho(255, 0, 0);
    MarcasResultado conjunto;
    conjunto.Acrescentar(Marca(10, 14, vermelho));
    conjunto.Acrescentar(Marca(20, 30, vermelho));
    // Replacing 0..2 with five characters moves both marks by 3, to 13..17 and 23..33.
    conjunto.Ajustar(0, 2, 5);     // two characters become five: +3
    // Removing 25..27 shrinks the second mark to 23..31.
    conjunto.Ajustar(25, 27, 0);   // inside the second mark, which is now 23..33
    // The expected body: 13 plain x, the first mark (4), 6 plain, the second mark as two adjacent
    // spans (23..25 and 25..31) that meet where the text was removed, then 9 plain; 13+4+6+2+6+9 =
    // 40.
    QCOMPARE(Corpo(conjunto.Html(QString(40, u'x'), 0)),
             QString(13, u'x') + u"<span style=\"color:#ff0000;\">xxxx</span>"_s + QString(6, u'x')
                 + u"<span style=\"color:#ff0000;\">xx</span><span style=\"color:#ff0000;\">xxxxxx</span>"_s
                 + QString(9, u'x'));
}

void TesteAcoesResultado::menuEAtalhos()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    AcoesResultado &acoes = janela.Acoes();
    // The text box asks for a custom context menu, so the right button gets the menu that
    // MontarMenu builds, not the editor's own.
    QCOMPARE(janela.CaixaTexto()->contextMenuPolicy(), Qt::CustomContextMenu);
    const QList<std::pair<QAction *, QKeySequence>> atalhos = {
        {acoes.Copiar, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {acoes.SelecionarTudo, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {acoes.SalvarComo, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {acoes.ImprimirTexto, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {acoes.Aumentar, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {acoes.Diminuir, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {acoes.TamanhoNormal, QKeySequence(Qt::CTRL | Qt::Key_0)},
        {acoes.LocalizarTexto, QKeySequence(Qt::CTRL | Qt::Key_F)},
    };
    for (const auto &[acao, atalho] : atalhos) {
        QVERIFY2(acao->shortcuts().contains(atalho), qPrintable(acao->text()));
        // Each action is also added to the window itself, which lets Qt fire its shortcut when the
        // window has focus, not only while the menu is open.
        QVERIFY(janela.actions().contains(acao));
    }

    // The right button's menu offers them all.
    std::unique_ptr<QMenu> menu(acoes.MontarMenu(&janela));
    // Separators are skipped, so the list compares only the texts, in menu order.
    QStringList itens;
    for (const QAction *acao : menu->actions())
        if (!acao->isSeparator())
            itens << acao->text();
    QCOMPARE(itens, (QStringList{u"&Copiar"_s, u"Selecionar &Tudo"_s, u"&Localizar..."_s, u"Localizar &Próxima"_s,
                                 u"&Salvar como Texto..."_s, u"&Imprimir..."_s, u"&Aumentar Letra"_s,
                                 u"&Diminuir Letra"_s, u"Letra &Normal"_s}));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    // Ctrl+S from the keyboard reaches the save action and its file choice.
    int perguntas = 0;
    // Replacing the file chooser keeps any real dialog from opening; the test only counts how many
    // times it is asked.
    acoes.EscolherArquivo = [&perguntas](QWidget *) {
        ++perguntas;
        return QString();
    };
    // Window shortcuts fire only in the active window, so it is activated before Ctrl+S is sent.
    janela.activateWindow();
    QTest::keyClick(janela.CaixaTexto(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(perguntas, 1);
}

void TesteAcoesResultado::salvarTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("gravado");
    QTest::newRow("CR LF do programa") << u"Gênesis 1:1 “No princípio”\r\nJoão 3:16 “Porque Deus amou”\r\n"_s
                                       << u"Gênesis 1:1 “No princípio”\nJoão 3:16 “Porque Deus amou”\n"_s.toUtf8();
    QTest::newRow("linhas em branco") << u"Gn 1\r\n\r\n1 luz\r\n"_s << QByteArray("Gn 1\n\n1 luz\n");
    // A lone CR becomes LF, and in CR CR LF the CR LF pair counts as one line end, which gives
    // "b\n\nc".
    QTest::newRow("CR sozinho") << u"a\rb\r\r\nc"_s << QByteArray("a\nb\n\nc");
    // No line end is added when the text has none.
    QTest::newRow("uma linha só") << u"João 3:16"_s << u"João 3:16"_s.toUtf8();
}

// The file holds the text as the program has it, in UTF-8, with the line ends of the system (LF).
void TesteAcoesResultado::salvarTexto()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, gravado);
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(texto);
    const QString caminho = m_pasta.filePath(u"resultado.txt"_s);
    // The chooser answers with a fixed path, so triggering the action writes straight to it.
    janela.Acoes().EscolherArquivo = [&caminho](QWidget *) { return caminho; };
    janela.Acoes().SalvarComo->trigger();
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll(), gravado);
}

void TesteAcoesResultado::nomeArquivoResultado_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("nome");
    QTest::newRow("versículo") << u"Jo 3:16"_s << u"Jo 3-16.txt"_s;
    // Colons become hyphens.
    QTest::newRow("intervalo") << u"Jo 3:36-4:2"_s << u"Jo 3-36-4-2.txt"_s;
    QTest::newRow("lista") << u"1 Jo 2; Sl 23"_s << u"1 Jo 2; Sl 23.txt"_s;
    QTest::newRow("notação católica") << u"Jo 3,16"_s << u"Jo 3,16.txt"_s;
    QTest::newRow("acentos ficam") << u"Êxodo 20"_s << u"Êxodo 20.txt"_s;
    QTest::newRow("sem referência") << QString() << u"Resultado.txt"_s;
    QTest::newRow("só brancos") << u"   "_s << u"Resultado.txt"_s;
    // Dots at the end are dropped, as in "ponto no fim"; a name made only of dots ends empty and
    // falls back to "Resultado.txt".
    QTest::newRow("só pontos") << u".."_s << u"Resultado.txt"_s;
    QTest::newRow("barras e outros proibidos") << u"Gn 1/2 \\ a*b?c\"d<e>f|g"_s << u"Gn 1_2 _ a_b_c_d_e_f_g.txt"_s;
    // Tabs, line breaks and runs of spaces turn into one space, and the ends are trimmed.
    QTest::newRow("tabulação e quebra") << u"Jo\t3:16\nx"_s << u"Jo 3-16 x.txt"_s;
    QTest::newRow("brancos nas pontas e no meio") << u"  Jo   3:16  "_s << u"Jo 3-16.txt"_s;
    QTest::newRow("ponto no fim") << u"Jo 3:16."_s << u"Jo 3-16.txt"_s;
    QTest::newRow("caractere de controle") << u"Jo"_s + QChar(1) + u"3"_s << u"Jo_3.txt"_s;
    // The 203-character reference is cut to its first 120 characters, "Gn " plus 58 times "1,"
    // plus "1", before ".txt" is added.
    QTest::newRow("longa demais") << u"Gn "_s + u"1,"_s.repeated(100) << u"Gn "_s + u"1,"_s.repeated(58) + u"1.txt"_s;
}

void TesteAcoesResultado::nomeArquivoResultado()
{
    QFETCH(QString, referencia);
    QFETCH(QString, nome);
    QCOMPARE(NomeArquivoResultado(referencia), nome);
}

void TesteAcoesResultado::caminhoProposto_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<QString>("nome");
    QTest::newRow("referência") << u"Jo 3:16"_s << QString() << u"Jo 3-16.txt"_s;
    QTest::newRow("referência e palavras") << u"Gn 1"_s << u"terra"_s << u"Gn 1.txt"_s;
    QTest::newRow("só palavras") << QString() << u"amou"_s << u"Resultado.txt"_s;
}

// The save dialog opens in the documents folder with the name of the reference just searched.
void TesteAcoesResultado::caminhoProposto()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(QString, nome);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    // The search reads this file, so each row runs against the four-verse test Bible.
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), referencia);
    Digitar(Editor(janela->CaixaPalavras()), palavras);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // PastaDocumentos falls back to the home folder when the system names no documents folder.
    QCOMPARE(PastaDocumentos(), documentos.isEmpty() ? QDir::homePath() : documentos);
    // Only the reference names the file: with just words the name is "Resultado.txt", as the rows
    // show.
    QCOMPARE(resultado->Acoes().CaminhoProposto(), QDir(PastaDocumentos()).filePath(nome));
    janela->close();
    ambiente.banco.Fechar();
}

void TesteAcoesResultado::salvarEmPastaQueNaoExiste()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(u"texto"_s);
    // The folders in the path do not exist, so SalvarEm reports failure and does not create them.
    QVERIFY(!janela.Acoes().SalvarEm(m_pasta.filePath(u"não/existe/resultado.txt"_s), false));
}

// A PDF printer needs no dialog and no print server; the file holds the text with its colours.
void TesteAcoesResultado::imprimirEmPdf()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(u"João 3:16 Porque Deus amou o mundo"_s);
    // Positions 17..21 of the text hold "Deus", which gets a red selection colour for the
    // printout.
    janela.Controle().DefinirSelInicio(17);
    janela.Controle().DefinirSelTamanho(4);
    janela.Controle().DefinirSelCor(CorRgb(255, 0, 0));
    const QString pdf = m_pasta.filePath(u"resultado.pdf"_s);
    janela.Acoes().EscolherImpressora = [&pdf](QPrinter &impressora, QWidget *) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        return true;
    };
    janela.Acoes().ImprimirTexto->trigger();
    QFile arquivo(pdf);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The size only shows that pages were written, not what they contain.
    QVERIFY(bytes.size() > 1000);

    // Cancelling the printer's dialog prints nothing.
    QFile::remove(pdf);
    // Returning false stands for a cancelled dialog. The file was removed beforehand, so its
    // absence proves nothing was printed.
    janela.Acoes().EscolherImpressora = [](QPrinter &, QWidget *) { return false; };
    janela.Acoes().ImprimirTexto->trigger();
    QVERIFY(!QFile::exists(pdf));
}

// Ctrl++ and Ctrl and the wheel make the letters larger, Ctrl+- smaller, Ctrl+0 normal; the size
// is stored at once and the next window opens with it. A stored size out of bounds is brought in.
void TesteAcoesResultado::zoomLembrado()
{
    ConfiguracaoMemoria config;
    {
        VisuRap janela(config);
        // 11.25 points is the normal size; each zoom step adds or takes one point.
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 11.25);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.activateWindow();
        QTest::keyClick(janela.CaixaTexto(), Qt::Key_Plus, Qt::ControlModifier);
        // Ctrl+= too, the same key without Shift on most keyboards.
        QTest::keyClick(janela.CaixaTexto(), Qt::Key_Equal, Qt::ControlModifier);
        // Two steps up, one from Ctrl++ and one from Ctrl+=.
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 13.25);
        QTest::keyClick(janela.CaixaTexto(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 12.25);
        // A Ctrl wheel turn of 120 upward, one notch, counts as one step up: 12.25 becomes 13.25.
        QWheelEvent roda(QPointF(20, 20), janela.CaixaTexto()->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                         QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(janela.CaixaTexto()->viewport(), &roda);
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 13.25);
        // The store keeps the number of steps away from normal, here 2, not the point size.
        QCOMPARE(config.Ler(u"VISUALIZATEXTO"_s, u"ZOOM"_s, QString()), u"2"_s);
        // The window lives on the stack, so only the end of its scope may destroy it.
        janela.setAttribute(Qt::WA_DeleteOnClose, false);
    }
    {
        VisuRap janela(config);
        // A new window reads the stored 2 steps and opens at 13.25.
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 13.25);
        janela.Acoes().TamanhoNormal->trigger();
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), 11.25);
        QCOMPARE(config.Ler(u"VISUALIZATEXTO"_s, u"ZOOM"_s, QString()), u"0"_s);
    }
    // A stored 900 or -50 is clamped to the largest or smallest step, and text that is not a
    // number gives the normal size.
    for (const auto &[guardado, pontos] : {std::pair{u"900"_s, 11.25 + AcoesResultado::PASSO_MAXIMO},
                                          std::pair{u"-50"_s, 11.25 + AcoesResultado::PASSO_MINIMO},
                                          std::pair{u"abc"_s, 11.25}}) {
        config.Definir(u"VISUALIZATEXTO"_s, u"ZOOM"_s, guardado);
        VisuRap janela(config);
        QCOMPARE(janela.CaixaTexto()->font().pointSizeF(), pontos);
    }
}

void TesteAcoesResultado::localizar()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(u"No princípio criou Deus\r\nPorque Deus amou o mundo"_s);
    AcoesResultado &acoes = janela.Acoes();
    // The search ignores case: "deus" finds "Deus".
    QVERIFY(acoes.Localizar(u"deus"_s));
    QCOMPARE(janela.CaixaTexto()->textCursor().selectedText(), u"Deus"_s);
    const int primeiro = janela.CaixaTexto()->textCursor().selectionStart();
    QVERIFY(acoes.Localizar(u"deus"_s));
    QVERIFY(janela.CaixaTexto()->textCursor().selectionStart() > primeiro);
    // After the last match the search wraps to the top and finds the first one again.
    QVERIFY(acoes.Localizar(u"deus"_s));   // from the top again
    QCOMPARE(janela.CaixaTexto()->textCursor().selectionStart(), primeiro);
    // A word that is not in the text returns false and leaves the current selection where it was.
    QVERIFY(!acoes.Localizar(u"Moisés"_s));
    QCOMPARE(janela.CaixaTexto()->textCursor().selectionStart(), primeiro);
}

void TesteAcoesResultado::localizarSemAcentos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<QStringList>("achados");   // what is selected at each F3, from the top
    const QString oracao = u"Senhor, ouve a minha oração.\r\nE a ORAÇÃO do justo\r\nsem oracao"_s;
    // Four presses over three matches: the fourth wraps back to the first.
    QTest::newRow("sem acentos acha com acentos") << oracao << u"oracao"_s
                                                  << QStringList{u"oração"_s, u"ORAÇÃO"_s, u"oracao"_s, u"oração"_s};
    QTest::newRow("com acentos acha sem acentos") << oracao << u"Oração"_s
                                                  << QStringList{u"oração"_s, u"ORAÇÃO"_s, u"oracao"_s};
    // «oração» with the accents as combining marks: the selection takes the marks too.
    QTest::newRow("marcas combinantes") << u"uma orac\u0327a\u0303o e outra"_s << u"ORACAO"_s
                                        << QStringList{u"orac\u0327a\u0303o"_s, u"orac\u0327a\u0303o"_s};
    QTest::newRow("cedilha") << u"Açaí"_s << u"acai"_s << QStringList{u"Açaí"_s};
}

// Ctrl+F forgives accents and case as the search does, and selects the text as it is written.
void TesteAcoesResultado::localizarSemAcentos()
{
    QFETCH(QString, texto);
    QFETCH(QString, procurado);
    QFETCH(QStringList, achados);
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(texto);
    AcoesResultado &acoes = janela.Acoes();
    for (const QString &achado : achados) {
        QVERIFY(acoes.Localizar(procurado));
        QCOMPARE(janela.CaixaTexto()->textCursor().selectedText(), achado);
    }
    // The accents are forgiven, but the words must still all be there, so this search fails.
    QVERIFY(!acoes.Localizar(u"oracão de Moisés"_s));
}

std::unique_ptr<QLTR> TesteAcoesResultado::PesquisarMarcando(AmbienteJanelas &ambiente, const QString &referencia,
                                                             const QString &palavras)
{
    // The options go into the shared state before the window opens. Statistics are on so the copy
    // tests can show they reach the window but not the clipboard.
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    opcoes.Referencia = 5;
    opcoes.MarcarPalavras = 1;
    opcoes.Estatisticas = 1;
    auto janela = ambiente.AbrirJanela();
    // A search that does not end only warns; the checks that follow then fail in the test that
    // called this.
    if (!PesquisarDigitando(*janela, referencia, palavras))
        qWarning("a pesquisa não terminou");
    return janela;
}

// The copy a search makes: the plain text byte for byte what the search copied (without the
// statistics the window shows after it), and HTML with the marked words in colour and bold.
void TesteAcoesResultado::copiaDaPesquisaLevaCores()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = PesquisarMarcando(ambiente, u"Gn 1:1; Jo 3:16"_s, u"Deus"_s);
    // The expected text is the verses as the search copies them, passed through
    // fecho_teste::ComFecho with the Bible's file name.
    const QString esperado = fecho_teste::ComFecho(u"Gênesis 1:1 No princípio criou Deus os céus e a terra. "
                                                   u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu "
                                                   u"Filho unigênito. "_s,
                                                   u"teste.BBL"_s);
    const QMimeData *dados = Clipboard()->mimeData();
    QVERIFY(dados);
    QCOMPARE(dados->text(), esperado);
    // The state keeps the text the search put on the clipboard, byte for byte the same as the
    // clipboard's plain text.
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, esperado);
    QVERIFY(dados->hasHtml());
    QVERIFY(dados->formats().contains(u"text/plain"_s));
    const QString html = dados->html();
    // "Deus" is marked in both verses, so two bold spans are expected.
    QCOMPARE(html.count(u"font-weight:bold;\">Deus</span>"_s), 2);
    QVERIFY(html.contains(u"color:#"_s));
    QVERIFY(!html.contains(u"Foram encontrados"_s));
    QVERIFY(!html.contains(u"Foi encontrado"_s));
    QVERIFY(janela->Resultado().Existente()->Controle().Texto().contains(u"Foram encontrados 2 versículos."_s));
    // The raw text/html data is the UTF-8 encoding of the same HTML.
    QCOMPARE(dados->data(u"text/html"_s), html.toUtf8());
}

// Selecting part of the result and copying it by hand: the same plain text as the selection,
// and HTML whose marks fall where the words are, also when the selection starts mid-text.
void TesteAcoesResultado::copiaAMaoLevaCores()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = PesquisarMarcando(ambiente, u"Jo 3:16"_s, u"Deus;mundo"_s);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const QString texto = resultado->Controle().Texto();
    // The indexes come from the control's text, which the editor's document may count differently.
    // Each one goes through PosicaoDocumento before the cursor is placed.
    const int inicio = int(texto.indexOf(u"Porque"_s));
    const int fim = int(texto.indexOf(u" de tal"_s));
    QTextCursor cursor(resultado->CaixaTexto()->document());
    cursor.setPosition(resultado->Controle().PosicaoDocumento(inicio));
    cursor.setPosition(resultado->Controle().PosicaoDocumento(fim), QTextCursor::KeepAnchor);
    resultado->CaixaTexto()->setTextCursor(cursor);
    resultado->Acoes().Copiar->trigger();
    const QMimeData *dados = Clipboard()->mimeData();
    // The plain text on the clipboard is exactly the selected span.
    QCOMPARE(dados->text(), u"Porque Deus amou o mundo"_s);
    QVERIFY(dados->hasHtml());
    const QString corpo = Corpo(dados->html());
    // The translation heads the piece (the file's name: the test Bible has no «Nome»).
    QVERIFY2(corpo.startsWith(u"<h3>teste.BBL</h3>Porque <span style=\"color:#"_s), qPrintable(corpo));
    QVERIFY(corpo.contains(u"font-weight:bold;\">Deus</span> amou o <span"_s));
    QVERIFY(corpo.endsWith(u"font-weight:bold;\">mundo</span>"_s));
}

// Colours are offered only for the text the search itself put on the clipboard.
void TesteAcoesResultado::copiaDeOutroTextoNaoMuda()
{
    ConfiguracaoMemoria config;
    VisuRap janela(config);
    janela.Controle().DefinirTexto(u"João 3:16"_s);
    // Another program's text now sits on the clipboard, different from the text passed to
    // OferecerCores.
    Clipboard()->setText(u"outro programa"_s);
    janela.OferecerCores(u"João 3:16"_s);
    // The clipboard is left as it was: the same text and no HTML beside it.
    QCOMPARE(Clipboard()->text(), u"outro programa"_s);
    QVERIFY(!Clipboard()->mimeData()->hasHtml());
}

// Creates the application and runs each private slot in order, calling init() before each test.
QTEST_MAIN(TesteAcoesResultado)
#include "tst_acoes_resultado.moc"
