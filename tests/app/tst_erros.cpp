// Every error number the program can raise has its Portuguese description, and the general
// message has its fixed shape.
#include "app/erros.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteErros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void descricoes_data();
    void descricoes();
    void mensagemGeral();
};

void TesteErros::descricoes_data()
{
    QTest::addColumn<int>("numero");
    // Each listed number becomes a row named by that number, so a failing row shows which error
    // lacks a proper description.
    for (int numero : {5, 6, 7, 13, 75, 91, 380, 3021, 3024, 3028, 3029, 3043, 3049, 3051, 3075, 3078, 3265, 3343})
        QTest::addRow("%d", numero) << numero;
}

void TesteErros::descricoes()
{
    QFETCH(int, numero);
    const QString descricao = DescricaoErro(numero);
    QVERIFY(!descricao.isEmpty());
    // Only the shape is checked, a non-empty sentence ending in a period, not its wording.
    QVERIFY(descricao.endsWith(u'.'));
}

void TesteErros::mensagemGeral()
{
    QCOMPARE(MensagemErroGeral(3075),
             u"Erro Durante a Quiltora: 3075.\r\nA expressão da consulta não é válida: verifique a referência e as palavras digitadas."_s);
    // Number 1 has no description, so the expected message keeps the header and the CRLF with
    // nothing after them.
    QCOMPARE(MensagemErroGeral(1), u"Erro Durante a Quiltora: 1.\r\n"_s);
}

QTEST_APPLESS_MAIN(TesteErros)
#include "tst_erros.moc"
