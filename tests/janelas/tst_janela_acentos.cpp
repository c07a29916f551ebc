// «Ignorar Acentos» in the main window: the check box and its option, and the marks a search
// leaves in the result window on the verse's accented words.
#include "apoio/configuracao_memoria.h"
#include "apoio_janelas.h"
#include "janelas/janela_resultado.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// Selects the single character at posicaoDocumento by anchoring there and extending one step;
// charFormat() then gives the format of the character just before the cursor, which is that
// selected character.
QTextCharFormat FormatoEm(const QPlainTextEdit &editor, int posicaoDocumento)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(posicaoDocumento);
    cursor.setPosition(posicaoDocumento + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

// Where the word stands alone in the text (no letter on either side), -1 when it never does.
qsizetype PalavraSozinha(const QString &texto, const QString &palavra)
{
    // Each search restarts one past the last hit, so a word found inside a longer one is skipped.
    // Example: in "Efésios fala da fé", "fé" is first found at 1 after the letter 'E', so it is
    // rejected and the next hit, the standalone "fé", is returned.
    for (qsizetype i = texto.indexOf(palavra); i >= 0; i = texto.indexOf(palavra, i + 1)) {
        const qsizetype fim = i + palavra.size();
        // Only letters break the check, so punctuation such as the curly quotes around “CORAÇÃO”
        // still counts as standing alone. The comparison is case-sensitive.
        if ((i == 0 || !texto[i - 1].isLetter()) && (fim == texto.size() || !texto[fim].isLetter()))
            return i;
    }
    return -1;
}

} // namespace

// The Bible file is built once in initTestCase and shared by every row; each test opens its own
// window over it.
class TesteJanelaAcentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void caixaSegueAOpcao_data();
    void caixaSegueAOpcao();
    void marcasNoTextoAcentuado_data();
    void marcasNoTextoAcentuado();

private:
    // m_biblia is a path inside this folder, so the folder must live as long as the test object.
    QTemporaryDir m_pasta;
    QString m_biblia;
};

void TesteJanelaAcentos::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The second verse puts the word in quotes and capitals and also begins a longer word with it;
    // the third hides "fé" inside "Efésios".
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"acentos.BBL"_s), {
        {20, 4, 23, u"guarda o teu coração"_s, false},
        {20, 4, 24, u"“CORAÇÃO” e coraçãozinho"_s, false},
        {49, 1, 1, u"Efésios fala da fé"_s, false},
    });
}

void TesteJanelaAcentos::caixaSegueAOpcao_data()
{
    QTest::addColumn<int>("valor");
    QTest::newRow("ligada") << 1;
    QTest::newRow("desligada") << 0;
}

void TesteJanelaAcentos::caixaSegueAOpcao()
{
    QFETCH(int, valor);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    // The option is set before the window opens, so the check box must take its state from it on
    // opening.
    opcoes.IgnorarAcentos = qint16(valor);
    auto janela = ambiente.AbrirJanela();
    auto *caixa = janela->findChild<QCheckBox *>(u"IA"_s);
    QVERIFY(caixa);
    QCOMPARE(caixa->text(), u"Ignorar Acentos"_s);
    QCOMPARE(caixa->parentWidget(), janela->GrupoConfiguracoes());
    QVERIFY2(caixa->sizeHint().width() <= caixa->width(), qPrintable(u"%1 > %2"_s.arg(caixa->sizeHint().width()).arg(caixa->width())));   // the caption is not cut
    // geometry() is in the parent's coordinates, which is what the group's own rect() uses.
    QVERIFY(janela->GrupoConfiguracoes()->rect().contains(caixa->geometry()));
    QCOMPARE(caixa->isChecked(), valor != 0);
    // Cleared first so that the -1 read after the click can only come from the click.
    opcoes.RefazerConsulta = 0;
    QTest::mouseClick(caixa, Qt::LeftButton);
    // A click flips the option: 1 becomes 0 and 0 becomes 1.
    QCOMPARE(opcoes.IgnorarAcentos, qint16(valor == 0 ? 1 : 0));
    QCOMPARE(opcoes.RefazerConsulta, qint16(-1));   // the query must be built again
}

void TesteJanelaAcentos::marcasNoTextoAcentuado_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("ignorar");
    QTest::addColumn<QStringList>("marcadas");
    QTest::addColumn<QStringList>("naoMarcadas");
    // An unaccented query must still mark both accented forms, while "coraçãozinho" stays
    // unmarked, so matching is by whole word.
    QTest::newRow("coracao, sem acentos") << u"coracao"_s << 1 << QStringList{u"coração"_s, u"CORAÇÃO"_s}
                                          << QStringList{u"coraçãozinho"_s};
    // With accents kept, upper case is still marked, so case is ignored either way.
    QTest::newRow("coração, com acentos") << u"coração"_s << 0 << QStringList{u"coração"_s, u"CORAÇÃO"_s}
                                          << QStringList{u"coraçãozinho"_s};
    QTest::newRow("fe: não dentro de Efésios") << u"fe"_s << 1 << QStringList{u"fé"_s} << QStringList{u"Efésios"_s};
}

// The search from the window: the marked characters are exactly the accented words found.
void TesteJanelaAcentos::marcasNoTextoAcentuado()
{
    QFETCH(QString, palavras);
    QFETCH(int, ignorar);
    QFETCH(QStringList, marcadas);
    QFETCH(QStringList, naoMarcadas);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    opcoes.Referencia = 5;
    // Without this option the search would leave no bold marks to check.
    opcoes.MarcarPalavras = 1;
    opcoes.IgnorarAcentos = qint16(ignorar);
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaPalavras()), palavras);
    QTest::keyClick(Editor(janela->CaixaPalavras()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));

    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const ControleResultadoQt &controle = resultado->Controle();
    // Indices into this text are mapped to editor positions through PosicaoDocumento, since the
    // two can differ.
    const QString texto = controle.Texto();
    const auto negrito = [&](qsizetype i) {
        return FormatoEm(*resultado->CaixaTexto(), int(controle.PosicaoDocumento(i))).fontWeight() == QFont::Bold;
    };
    for (const QString &palavra : marcadas) {
        const qsizetype inicio = PalavraSozinha(texto, palavra);
        QVERIFY2(inicio >= 0, qPrintable(palavra));
        for (qsizetype i = inicio; i < inicio + palavra.size(); ++i) {
            QVERIFY2(negrito(i), qPrintable(palavra));
            // Every marked character is also green, not just bold.
            QCOMPARE(FormatoEm(*resultado->CaixaTexto(), int(controle.PosicaoDocumento(i))).foreground().color(), QColor(0, 128, 0));
        }
        // The characters just before and after must be plain, so the mark covers the word exactly;
        // the inicio == 0 test avoids reading index -1.
        QVERIFY(inicio == 0 || !negrito(inicio - 1));
        QVERIFY(!negrito(inicio + palavra.size()));
    }
    for (const QString &palavra : naoMarcadas) {
        const qsizetype inicio = PalavraSozinha(texto, palavra);
        QVERIFY2(inicio >= 0, qPrintable(palavra));
        // No character of an unmarked word may be bold, not just its first one.
        for (qsizetype i = inicio; i < inicio + palavra.size(); ++i)
            QVERIFY2(!negrito(i), qPrintable(palavra));
    }
}

QTEST_MAIN(TesteJanelaAcentos)
#include "tst_janela_acentos.moc"
