// The result control on the text widget: the text read back is the text written, line breaks as
// CR LF, whatever pieces it came in; positions and marks land on the same characters as in the
// in-memory control; marks live in the document and survive; undo stays off.
#include "pesquisa/controle_memoria.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/controle_resultado_qt.h"
#include "janelas/janela_resultado.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The document's own plain text, with everything appended brought in: one "\n" per paragraph
// break.
QString TextoDoDocumento(ControleResultadoQt &controle, const QPlainTextEdit &editor)
{
    // Sincronizar comes first so that text appended but not yet in the document is counted;
    // without it the comparison could see a shorter document.
    controle.Sincronizar();
    return editor.document()->toPlainText();
}

// CR LF is replaced before lone CR; the other order would turn every pair into two breaks.
// Example: "a\r\r\nb" becomes "a\r\nb", then "a\n\nb": one break for the lone CR and one for the
// pair.
QString ComoDocumento(QString texto)
{
    texto.replace(u"\r\n"_s, u"\n"_s);
    texto.replace(u'\r', u'\n');
    return texto;
}

// The position is a document position, not an index into Texto(); callers convert with
// PosicaoDocumento.
QTextCharFormat FormatoEm(const QPlainTextEdit &editor, int posicaoDocumento)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(posicaoDocumento);
    cursor.setPosition(posicaoDocumento + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();   // the format of the character just selected
}

// The length runs from 0 to maximo inclusive. The pool has CR, LF, adjacent CR LF pairs, accented
// letters, a blank and a semicolon, so random cuts often fall inside a pair.
QString TextoAleatorio(QRandomGenerator &sorteio, int maximo)
{
    static const QString letras = u"ab eÉé\r\n\r\nX;"_s;
    QString texto;
    const int tamanho = int(sorteio.bounded(maximo + 1));
    for (int i = 0; i < tamanho; ++i)
        texto += letras[sorteio.bounded(int(letras.size()))];
    return texto;
}

// The result window's own text widget, whose copy goes through the control.
struct VisuRapDeTeste {
    ConfiguracaoMemoria configuracao;
    VisuRap janela{configuracao};
    CaixaResultado *CaixaTexto() { return janela.CaixaTexto(); }
    ControleResultadoQt &Controle() { return janela.Controle(); }
};

} // namespace

class TesteControleResultadoQt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pedacos_data();
    void pedacos();
    void removerInicio_data();
    void removerInicio();
    void igualAoControleEmMemoria();
    void marcasFicamNoDocumento();
    void textoInseridoNaoHerdaMarca();
    void cursorVisivel();
    void semDesfazer();
    void paragrafoLongo();
    void copiaDoUsuario();
};

void TesteControleResultadoQt::pedacos_data()
{
    QTest::addColumn<QStringList>("pedacos");
    QTest::newRow("um pedaço") << QStringList{u"Gênesis 1:1\r\nGênesis 1:2"_s};
    QTest::newRow("CR LF dividido entre pedaços") << QStringList{u"a\r"_s, u"\nb"_s};
    QTest::newRow("CR solto e LF solto") << QStringList{u"a\rb\nc"_s};
    QTest::newRow("CR antes de um par") << QStringList{u"a\r\r\nb"_s};
    QTest::newRow("pedaços vazios") << QStringList{QString(), u"x"_s, QString(), u"\r\n"_s};
    QTest::newRow("só quebras") << QStringList{u"\r\n\r\n"_s, u"\r"_s, u"\n\r\n"_s};
    QTest::newRow("LF e depois CR") << QStringList{u"a\n"_s, u"\rb"_s};
}

// Appending never rewrites what is there, and the two copies count the same breaks.
void TesteControleResultadoQt::pedacos()
{
    QFETCH(QStringList, pedacos);
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(QString());
    QString esperado;
    for (const QString &pedaco : pedacos) {
        controle.Acrescentar(pedaco);
        esperado += pedaco;
        // Texto() keeps the breaks as written, and Tamanho() counts CR LF as two. The document is
        // checked after every piece: with "a\r" then "\nb" it must read "a\n" and then "a\nb", so
        // a pair split across pieces becomes one break, not two.
        QCOMPARE(controle.Texto(), esperado);
        QCOMPARE(controle.Tamanho(), esperado.size());
        QCOMPARE(TextoDoDocumento(controle, editor), ComoDocumento(esperado));
    }
    // The index one past the end maps to characterCount() - 1, because QTextDocument counts a
    // trailing paragraph separator.
    QCOMPARE(controle.PosicaoDocumento(esperado.size()), editor.document()->characterCount() - 1);
}

void TesteControleResultadoQt::removerInicio_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("quantidade");
    QTest::newRow("separador de grupo CR LF") << u"\r\nJoão 3: 16"_s << 2;
    QTest::newRow("separador de grupo ponto e vírgula") << u"; João 3: 16"_s << 2;
    QTest::newRow("no meio de um par") << u"a\r\nb"_s << 2;
    QTest::newRow("deixa CR diante de LF") << u"ab\r\nc"_s << 1;
    QTest::newRow("tudo") << u"ab"_s << 5;
    QTest::newRow("nada") << u"ab"_s << 0;
}

void TesteControleResultadoQt::removerInicio()
{
    QFETCH(QString, texto);
    QFETCH(int, quantidade);
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(texto);
    controle.RemoverInicio(quantidade);
    // The expected text is clamped, so removing 5 from "ab" leaves it empty. Removing 2 from
    // "a\r\nb" leaves "\nb", whose lone LF must become a single break in the document.
    const QString esperado = texto.mid(qMin<qsizetype>(quantidade, texto.size()));
    QCOMPARE(controle.Texto(), esperado);
    QCOMPARE(TextoDoDocumento(controle, editor), ComoDocumento(esperado));
}

// The same operations on both controls: the same text and positions, and, once marked, the
// same colour and weight on every character.
void TesteControleResultadoQt::igualAoControleEmMemoria()
{
    // Fixed seeds make each failure reproducible; each seed runs 40 random steps, then 30 random
    // marks.
    for (quint32 semente = 1; semente <= 60; ++semente) {
        QRandomGenerator sorteio(semente);
        QPlainTextEdit editor;
        ControleResultadoQt qt(editor);
        ControleResultadoMemoria memoria;
        const QString inicial = TextoAleatorio(sorteio, 30);
        qt.DefinirTexto(inicial);
        memoria.DefinirTexto(inicial);
        for (int passo = 0; passo < 40; ++passo) {
            // bounded(4) gives 0 to 3: 0 appends, 1 removes from the start, and both 2 and 3 fall
            // to the default, so selection replacement is drawn half the time.
            switch (sorteio.bounded(4)) {
            case 0: {
                const QString pedaco = TextoAleatorio(sorteio, 12);
                qt.Acrescentar(pedaco);
                memoria.Acrescentar(pedaco);
                break;
            }
            case 1: {
                const int quantidade = int(sorteio.bounded(4));
                qt.RemoverInicio(quantidade);
                memoria.RemoverInicio(quantidade);
                break;
            }
            default: {
                // The start may equal the length, so a selection can begin at the very end; a
                // length of up to 3 may run past it.
                const qsizetype inicio = sorteio.bounded(int(memoria.Tamanho()) + 1);
                const qsizetype tamanho = sorteio.bounded(4);
                const QString novo = TextoAleatorio(sorteio, 5);
                qt.DefinirSelInicio(inicio);
                memoria.DefinirSelInicio(inicio);
                qt.DefinirSelTamanho(tamanho);
                memoria.DefinirSelTamanho(tamanho);
                qt.SubstituirSelecao(novo);
                memoria.SubstituirSelecao(novo);
                // After a replacement both controls must leave the selection start on the same
                // index.
                QCOMPARE(qt.SelInicio(), memoria.SelInicio());
                break;
            }
            }
            QCOMPARE(qt.Texto(), memoria.Texto());
            // Now and then the document is looked at, so appended text also piles up unseen.
            if (sorteio.bounded(3) == 0)
                QCOMPARE(TextoDoDocumento(qt, editor), ComoDocumento(memoria.Texto()));
        }
        QCOMPARE(TextoDoDocumento(qt, editor), ComoDocumento(memoria.Texto()));

        // Marks are set between IniciarMarcacao and TerminarMarcacao; the same calls go to both
        // controls through the base ControleResultado pointer.
        qt.IniciarMarcacao();
        for (int marca = 0; marca < 30; ++marca) {
            const QString procurado = QStringList{u"e"_s, u"É"_s, u"a b"_s, u"X"_s}[sorteio.bounded(4)];
            const qsizetype inicio = sorteio.bounded(int(memoria.Tamanho()) + 1);
            const qsizetype achado = memoria.Localizar(procurado, inicio);
            QCOMPARE(qt.Localizar(procurado, inicio), achado);
            if (achado < 0)
                continue;
            // Masking to 24 bits keeps the colour comparable with QColor::fromRgb below.
            const Cor cor = sorteio.generate() & 0xffffffu;
            const bool negrito = sorteio.bounded(2) == 1;
            for (ControleResultado *controle : std::initializer_list<ControleResultado *>{&qt, &memoria}) {
                controle->DefinirSelInicio(achado);
                controle->DefinirSelTamanho(procurado.size());
                controle->DefinirSelCor(cor);
                controle->DefinirSelNegrito(negrito);
            }
        }
        qt.TerminarMarcacao();
        const QString texto = memoria.Texto();
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (texto[i] == u'\r' || texto[i] == u'\n')
                continue;   // a break's format is nothing anyone sees
            const QTextCharFormat formato = FormatoEm(editor, qt.PosicaoDocumento(i));
            const std::optional<Cor> cor = memoria.CorEm(i);
            // A character carries a foreground brush exactly when the memory control reports a
            // colour there, and is bold exactly when it reports bold.
            QCOMPARE(formato.foreground().style() != Qt::NoBrush, cor.has_value());
            if (cor)
                QCOMPARE(formato.foreground().color(), QColor::fromRgb(*cor));
            QCOMPARE(formato.fontWeight() == QFont::Bold, memoria.NegritoEm(i));
        }
    }
}

void TesteControleResultadoQt::marcasFicamNoDocumento()
{
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    // The search below uses "deus" in lower case yet must find both "Deus", which shows that
    // Localizar ignores case.
    controle.DefinirTexto(u"Gênesis 1:1 No princípio criou Deus\r\nJoão 3:16 Porque Deus amou"_s);
    controle.IniciarMarcacao();
    for (qsizetype posicao = controle.Localizar(u"deus"_s, 0); posicao >= 0;
         posicao = controle.Localizar(u"deus"_s, posicao + 1)) {
        controle.DefinirSelInicio(posicao);
        controle.DefinirSelTamanho(4);
        controle.DefinirSelCor(CorRgb(0, 128, 0));
        controle.DefinirSelNegrito(true);
    }
    controle.TerminarMarcacao();
    const qsizetype segundo = controle.Texto().lastIndexOf(u"Deus"_s);
    const QTextCharFormat formato = FormatoEm(editor, controle.PosicaoDocumento(segundo));
    QCOMPARE(formato.foreground().color(), QColor(0, 128, 0));
    QCOMPARE(formato.fontWeight(), int(QFont::Bold));
    // The character before the mark stays normal weight, so the mark does not spill backwards.
    QVERIFY(FormatoEm(editor, controle.PosicaoDocumento(segundo - 1)).fontWeight() != QFont::Bold);
    // The bold weight shows up in the document's HTML, so the mark is stored in the document's own
    // formats.
    QVERIFY(editor.document()->toHtml().contains(u"font-weight:"_s));
}

// The statistics go in at the end after the marks: plain black, even after a bold last word.
void TesteControleResultadoQt::textoInseridoNaoHerdaMarca()
{
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(QString());
    // Black and not bold are set before any text exists, then the last word is marked red and
    // bold. The insertion at the end must not inherit that last character's format.
    controle.DefinirSelNegrito(false);
    controle.DefinirSelCor(CorRgb(0, 0, 0));
    controle.Acrescentar(u"amou Deus"_s);
    controle.DefinirSelInicio(5);
    controle.DefinirSelTamanho(4);
    controle.DefinirSelCor(CorRgb(255, 0, 0));
    controle.DefinirSelNegrito(true);
    controle.DefinirSelInicio(controle.Tamanho());
    controle.SubstituirSelecao(u"\r\n=====\r\nFim"_s);
    QCOMPARE(controle.Texto(), u"amou Deus\r\n=====\r\nFim"_s);
    const QTextCharFormat inserido = FormatoEm(editor, controle.PosicaoDocumento(controle.Tamanho() - 1));
    QCOMPARE(inserido.fontWeight() == QFont::Bold, false);
    QCOMPARE(inserido.foreground().color(), QColor(Qt::black));
    QCOMPARE(FormatoEm(editor, 0).foreground().color(), QColor(Qt::black));
}

void TesteControleResultadoQt::cursorVisivel()
{
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(u"linha 1\r\nlinha 2\r\nlinha 3"_s);
    controle.DefinirSelInicio(controle.Tamanho());
    // The index at the end of the text puts the caret at characterCount() - 1.
    QCOMPARE(editor.textCursor().position(), editor.document()->characterCount() - 1);
    controle.DefinirSelInicio(0);
    QCOMPARE(editor.textCursor().position(), 0);
    // Marking moves no caret: the view stays where the user left it.
    controle.IniciarMarcacao();
    // Index 9 is the start of "linha 2": "linha 1" has 7 characters plus 2 for CR LF.
    controle.DefinirSelInicio(9);
    controle.DefinirSelTamanho(5);
    controle.DefinirSelCor(CorRgb(0, 0, 255));
    controle.TerminarMarcacao();
    QCOMPARE(editor.textCursor().position(), 0);
}

void TesteControleResultadoQt::semDesfazer()
{
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(u"amor"_s);
    controle.DefinirSelInicio(0);
    controle.DefinirSelTamanho(4);
    controle.DefinirSelNegrito(true);
    // Undo is disabled, and the bold set above has left nothing to undo.
    QVERIFY(!editor.document()->isUndoRedoEnabled());
    QVERIFY(!editor.document()->isUndoAvailable());
}

// A result without line breaks is one paragraph; the document gets it in pieces at blanks,
// while the text, the positions and a copy keep the blanks.
void TesteControleResultadoQt::paragrafoLongo()
{
    QString texto;
    // 3000 repetitions of 10 characters make 30000 characters with no break. Index 12345 falls on
    // the "a" of "amou", so the second piece starts mid-repetition.
    for (int i = 0; i < 3000; ++i)
        texto += u"Deus amou "_s;
    QPlainTextEdit editor;
    ControleResultadoQt controle(editor);
    controle.DefinirTexto(QString());
    controle.Acrescentar(texto.left(12345));
    controle.Acrescentar(texto.mid(12345));
    // Removing 5 characters drops the first "Deus ".
    controle.RemoverInicio(5);
    texto.remove(0, 5);
    controle.Sincronizar();
    QCOMPARE(controle.Texto(), texto);
    // The paragraph is split into at least 9 blocks, each at most LIMITE_PARAGRAFO + 12 long. The
    // document still has exactly texto.size() characters, so the splits add no characters.
    QVERIFY(editor.document()->blockCount() >= 9);
    for (QTextBlock bloco = editor.document()->begin(); bloco.isValid(); bloco = bloco.next())
        QVERIFY(bloco.length() <= ControleResultadoQt::LIMITE_PARAGRAFO + 12);
    QCOMPARE(editor.document()->characterCount() - 1, texto.size());

    const qsizetype ultimo = texto.lastIndexOf(u"Deus"_s);
    controle.IniciarMarcacao();
    controle.DefinirSelInicio(ultimo);
    controle.DefinirSelTamanho(4);
    controle.DefinirSelNegrito(true);
    controle.TerminarMarcacao();
    // The last "Deus" sits in a later block; PosicaoDocumento must map across the splits so the
    // bold lands on it and not on the next character.
    QCOMPARE(FormatoEm(editor, controle.PosicaoDocumento(ultimo)).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatoEm(editor, controle.PosicaoDocumento(ultimo + 4)).fontWeight() == QFont::Bold, false);
}

void TesteControleResultadoQt::copiaDoUsuario()
{
    VisuRapDeTeste janela;
    ControleResultadoQt &controle = janela.Controle();
    QString longo;
    // 700 repetitions give 7000 characters in one paragraph, long enough to be split in the
    // document; the copy must still give back the original blanks and CR LF.
    for (int i = 0; i < 700; ++i)
        longo += u"amor e fé "_s;
    const QString texto = u"João 3:16 Porque Deus\r\nGênesis 1:1 "_s + longo;
    controle.DefinirTexto(QString());
    controle.Acrescentar(texto);
    controle.Sincronizar();
    janela.CaixaTexto()->selectAll();
    janela.CaixaTexto()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), texto);
    QTextCursor parte(janela.CaixaTexto()->document());
    // "João 3:16 " is 10 characters, so 10 to 29 selects 19: "Porque Deus" (11), the CR LF (2) and
    // "Gênesi" (6). The copy must contain CR LF, not the document's single break.
    parte.setPosition(controle.PosicaoDocumento(10));
    parte.setPosition(controle.PosicaoDocumento(29), QTextCursor::KeepAnchor);
    janela.CaixaTexto()->setTextCursor(parte);
    janela.CaixaTexto()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), texto.mid(10, 19));
}

QTEST_MAIN(TesteControleResultadoQt)
#include "tst_controle_resultado_qt.moc"
