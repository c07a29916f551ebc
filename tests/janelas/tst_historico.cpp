// The history of the two input boxes: how an entry joins a list (trimmed, at the top, no
// duplicate in any letter case, at most 32), the ten stored items in both directions, and a box
// that keeps showing what the user typed.
#include "apoio/configuracao_memoria.h"
#include "janelas/historico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Collects every item text in index order, so each comparison checks the order of the list as well
// as what it holds.
QStringList Itens(const QComboBox &caixa)
{
    QStringList itens;
    for (int i = 0; i < caixa.count(); ++i)
        itens << caixa.itemText(i);
    return itens;
}

// Builds numbered texts from zero: ("r", 3) gives r0, r1, r2; the rows below use it to fill a list
// to 31 or 32 items.
QStringList Numerados(const QString &prefixo, int quantos)
{
    QStringList itens;
    for (int i = 0; i < quantos; ++i)
        itens << prefixo + QString::number(i);
    return itens;
}

// Makes the box editable but with NoInsert and no completer, so only the function under test adds
// items and no typed text is completed or inserted by the box itself.
void PrepararCaixa(QComboBox &caixa)
{
    caixa.setEditable(true);
    caixa.setInsertPolicy(QComboBox::NoInsert);
    caixa.setCompleter(nullptr);
}

} // namespace

class TesteHistorico : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void adicionarItem_data();
    void adicionarItem();
    void caixaMantemOTextoDigitado();
    void lerItensRefs();
    void gravarItensRefs();
    void selecionarTudo();
};

// Rules shown by the rows: a match ignoring letter case leaves the list as it was, the old entry
// is not moved to the top; accents still count, so GENESIS and gênesis are two entries. In the
// last row the 32 items r0..r31 are full and R5 matches r5, yet r31 is still dropped, leaving
// r0..r30 with nothing added.
void TesteHistorico::adicionarItem_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("novo vai para o topo") << QStringList{u"Gn 1"_s, u"Sl 23"_s} << u"Jo 3:16"_s
                                          << QStringList{u"Jo 3:16"_s, u"Gn 1"_s, u"Sl 23"_s};
    QTest::newRow("guardado sem os brancos") << QStringList{} << u"  Jo 3:16  "_s << QStringList{u"Jo 3:16"_s};
    QTest::newRow("só brancos não entra") << QStringList{u"a"_s} << u"   "_s << QStringList{u"a"_s};
    QTest::newRow("vazio não entra") << QStringList{u"a"_s} << QString() << QStringList{u"a"_s};
    QTest::newRow("repetido em outra caixa de letra não muda a ordem")
        << QStringList{u"Sl 23"_s, u"JO 3:16"_s, u"Gn 1"_s} << u"jo 3:16"_s
        << QStringList{u"Sl 23"_s, u"JO 3:16"_s, u"Gn 1"_s};
    QTest::newRow("maiúsculas acentuadas") << QStringList{u"GÊNESIS"_s} << u"gênesis"_s << QStringList{u"GÊNESIS"_s};
    QTest::newRow("acento faz diferença") << QStringList{u"GENESIS"_s} << u"gênesis"_s
                                          << QStringList{u"gênesis"_s, u"GENESIS"_s};
    QTest::newRow("31 itens: o novo é o 32º") << Numerados(u"r"_s, 31) << u"novo"_s
                                             << QStringList{u"novo"_s} + Numerados(u"r"_s, 31);
    QTest::newRow("cheia: perde o último e o novo entra")
        << Numerados(u"r"_s, 32) << u"novo"_s << QStringList{u"novo"_s} + Numerados(u"r"_s, 31);
    QTest::newRow("cheia: perde o último mesmo com um repetido")
        << Numerados(u"r"_s, 32) << u"R5"_s << Numerados(u"r"_s, 31);
}

// Each row starts from a fresh box holding the row's list, adds once and compares the whole list.
void TesteHistorico::adicionarItem()
{
    QFETCH(QStringList, antes);
    QFETCH(QString, texto);
    QFETCH(QStringList, depois);
    QComboBox caixa;
    PrepararCaixa(caixa);
    caixa.addItems(antes);
    AdicionarItem(&caixa, texto);
    QCOMPARE(Itens(caixa), depois);
}

// The list grows under the box, but the box still shows the text as typed and no change
// handler hears about it.
void TesteHistorico::caixaMantemOTextoDigitado()
{
    QComboBox caixa;
    PrepararCaixa(caixa);
    caixa.setEditText(u"  Jo 3:16 "_s);
    QSignalSpy mudancas(&caixa, &QComboBox::editTextChanged);
    // The text passed still has its blanks; the item stored is trimmed, while the edit text below
    // keeps them.
    AdicionarItem(&caixa, caixa.currentText());
    AdicionarItem(&caixa, u"Gn 1"_s);
    QCOMPARE(Itens(caixa), (QStringList{u"Gn 1"_s, u"Jo 3:16"_s}));
    QCOMPARE(caixa.currentText(), u"  Jo 3:16 "_s);
    // An index of -1 shows that the typed text is not selected as one of the items even though an
    // equal item now exists.
    QCOMPARE(caixa.currentIndex(), -1);
    QCOMPARE(mudancas.count(), 0);
}

// The blank REFBIB1 is skipped, REFBIB9 is still read after the gap at 3..8, a text with a
// semicolon stays one item, and ENC10 is beyond the ten keys and never read.
void TesteHistorico::lerItensRefs()
{
    ConfiguracaoMemoria config;
    config.Definir(u"PESQUISA"_s, u"REFBIB0"_s, u"Jo 3:16"_s);
    config.Definir(u"PESQUISA"_s, u"REFBIB1"_s, QString());
    config.Definir(u"PESQUISA"_s, u"REFBIB2"_s, u"Sl 23"_s);
    config.Definir(u"PESQUISA"_s, u"REFBIB9"_s, u"Ap 22"_s);
    config.Definir(u"PESQUISA"_s, u"ENC3"_s, u"amor;fé"_s);
    config.Definir(u"PESQUISA"_s, u"ENC10"_s, u"além do décimo"_s);
    QComboBox referencias;
    QComboBox palavras;
    PrepararCaixa(referencias);
    PrepararCaixa(palavras);
    QSignalSpy mudancas(&referencias, &QComboBox::editTextChanged);
    LerItensRefs(config, &referencias, &palavras);
    QCOMPARE(Itens(referencias), (QStringList{u"Jo 3:16"_s, u"Sl 23"_s, u"Ap 22"_s}));
    QCOMPARE(Itens(palavras), QStringList{u"amor;fé"_s});
    QCOMPARE(referencias.currentText(), QString());
    QCOMPARE(palavras.currentText(), QString());
    QCOMPARE(mudancas.count(), 0);
    QStringList esperadas;
    for (int i = 0; i < 10; ++i)
        esperadas << u"PESQUISA/REFBIB%1"_s.arg(i) << u"PESQUISA/ENC%1"_s.arg(i);
    // Exactly the twenty keys, each once, interleaved REFBIB then ENC for each number from 0 to 9.
    QCOMPARE(config.Leituras(), esperadas);
}

// All twenty keys at every save, interleaved, the first ten items, "" where a list is shorter.
void TesteHistorico::gravarItensRefs()
{
    ConfiguracaoMemoria config;
    QComboBox referencias;
    QComboBox palavras;
    referencias.addItems(Numerados(u"ref"_s, 12));
    palavras.addItems({u"amor"_s, u"fé"_s});
    GravarItensRefs(config, &referencias, &palavras);
    QStringList esperadas;
    // For example i = 1 gives PESQUISA/ENC1=fé and i = 2 gives PESQUISA/ENC2= with nothing after
    // it; ref10 and ref11 are never written.
    for (int i = 0; i < 10; ++i)
        esperadas << u"PESQUISA/REFBIB%1=ref%1"_s.arg(i)
                  << u"PESQUISA/ENC%1=%2"_s.arg(i).arg(i < 2 ? palavras.itemText(i) : QString());
    QCOMPARE(config.Gravacoes(), esperadas);
}

void TesteHistorico::selecionarTudo()
{
    QComboBox caixa;
    PrepararCaixa(caixa);
    caixa.setEditText(u"Jo 3:16"_s);
    // The cursor is left in the middle so that the check proves the whole text is selected, not
    // just the part after the cursor.
    caixa.lineEdit()->setCursorPosition(2);
    SelecionarTudo(&caixa);
    QCOMPARE(caixa.lineEdit()->selectedText(), u"Jo 3:16"_s);
    QLineEdit editor(u"amor"_s);
    // The same call also accepts a plain line edit.
    SelecionarTudo(&editor);
    QCOMPARE(editor.selectedText(), u"amor"_s);
}

QTEST_MAIN(TesteHistorico)
#include "tst_historico.moc"
