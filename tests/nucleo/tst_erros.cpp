// Every error number the program can raise has its Portuguese description, and the general
// message has its fixed shape.
#include "nucleo/erros.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteErros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void descricoes_data();
    void descricoes();
    void numerosDaTabela();
    void mensagemGeral();
};

// Each row is named by its error number through "%d", so a failing row reports as, for example,
// "3075", and the string must match character for character, accents and punctuation included.
void TesteErros::descricoes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("descricao");
    const auto linha = [](int numero, const char16_t *descricao) {
        QTest::addRow("%d", numero) << numero << QString::fromUtf16(descricao);
    };
    linha(5, u"Chamada de procedimento ou argumento inválido.");
    linha(6, u"Estouro de capacidade: o número está fora do intervalo permitido.");
    linha(7, u"Memória insuficiente.");
    linha(13, u"Tipos incompatíveis: o valor não é um número.");
    linha(75, u"Erro de acesso ao caminho ou arquivo: verifique se a pasta existe e se pode ser lida e gravada.");
    linha(91, u"Nenhum arquivo da Bíblia está aberto. Verifique o campo \"Arquivo da Bíblia\" e escolha um arquivo válido.");
    linha(380, u"Valor de propriedade inválido.");
    linha(3021, u"Nenhum registro atual.");
    linha(3024, u"Não foi possível encontrar o arquivo da Bíblia.");
    linha(3028, u"Não é possível iniciar o mecanismo de banco de dados: as informações do grupo de trabalho estão ausentes ou inacessíveis.");
    linha(3029, u"Conta inválida: nome de usuário ou senha incorretos.");
    linha(3043, u"Erro de disco ou de leitura do arquivo da Bíblia.");
    linha(3049, u"O arquivo da Bíblia está corrompido ou danificado.");
    linha(3051, u"Não foi possível abrir o arquivo da Bíblia: acesso negado ou arquivo em uso.");
    linha(3075, u"A expressão da consulta não é válida: verifique a referência e as palavras digitadas.");
    linha(3078, u"O arquivo não contém a tabela 'Versículos': não é um arquivo da Bíblia.");
    linha(3265, u"Item não encontrado nesta coleção: o campo pedido não existe no arquivo da Bíblia.");
    linha(3343, u"Formato de banco de dados não reconhecido: o arquivo não é um arquivo da Bíblia.");
}

void TesteErros::descricoes()
{
    // QFETCH pulls the current row's columns by the names given to addColumn; a name or type that
    // differs from the data function fails the test at run time.
    QFETCH(int, numero);
    QFETCH(QString, descricao);
    QCOMPARE(DescricaoErro(numero), descricao);
}

// The list must come back in ascending order with no repeats, since QCOMPARE on QList checks order
// and size as well as members.
void TesteErros::numerosDaTabela()
{
    // The table names exactly the numbers described above, each once, and none other.
    QCOMPARE(NumerosDeErro(), (QList<int>{5, 6, 7, 13, 75, 91, 380, 3021, 3024, 3028, 3029, 3043, 3049,
                                          3051, 3059, 3075, 3078, 3265, 3343}));
    // The neighbours of known numbers (92, 3022, 3076), zero, one and a negated known number all
    // give an empty string, so the lookup matches the exact number and does not take its absolute
    // value.
    for (int desconhecido : {0, 1, 92, 3022, 3076, -3075})
        QCOMPARE(DescricaoErro(desconhecido), QString());
}

// The shape is "Erro Durante a Pesquisa: N." then CR LF then the description. For a number with no
// description, such as 1, the message ends right after the CR LF.
void TesteErros::mensagemGeral()
{
    QCOMPARE(MensagemErroGeral(3075),
             u"Erro Durante a Pesquisa: 3075.\r\nA expressão da consulta não é válida: verifique a referência e as palavras digitadas."_s);
    QCOMPARE(MensagemErroGeral(1), u"Erro Durante a Pesquisa: 1.\r\n"_s);
}

// QTEST_APPLESS_MAIN builds main without an application object, because these lookups need no
// event loop.
QTEST_APPLESS_MAIN(TesteErros)
#include "tst_erros.moc"
