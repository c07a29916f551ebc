// Counting a result by book: the values a chart can draw and the lines the statistics print.
#include "apoio/biblia_teste.h"
#include "pesquisa/distribuicao.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteDistribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void contarPorLivro_data();
    void contarPorLivro();
    void textoDosRegistros();
    void textoPorLivro();

private:
    // Members are destroyed in reverse order, so the Bible held by m_banco is closed before
    // m_pasta removes its folder and file.
    QTemporaryDir m_pasta;
    BancoBiblia m_banco;
};

// The Bible is built and opened once for all the tests; each test's Pesquisar replaces the current
// query. The expected rows imply three Genesis verses and one John verse from QuatroVersiculos,
// before the verse added here.
void TesteDistribuicao::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
    // This verse has «mundo» twice. With one more in the other John verse, that makes the 3 of the
    // «uma palavra» row.
    versiculos.append({43, 3, 17, u"Deus enviou o seu Filho ao mundo, não para condenar o mundo."_s, false});
    m_banco.Abrir(biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), versiculos));
}

void TesteDistribuicao::contarPorLivro_data()
{
    QTest::addColumn<bool>("ordemDigitada");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<bool>("exata");
    QTest::addColumn<QString>("esperado");   // «livro:versículos:ocorrências» in order
    QTest::newRow("sem palavras") << false << QString() << true << u"1:3:0 43:2:0"_s;
    QTest::newRow("uma palavra") << false << u"mundo"_s << true << u"1:3:0 43:2:3"_s;
    // A semicolon separates expressions, and their counts add per book: here Genesis gets 4 and
    // John 2.
    QTest::newRow("duas expressões somadas") << false << u"terra;Deus"_s << true << u"1:3:4 43:2:2"_s;
    // With exata false, «ter» is found inside longer words, giving Genesis 3.
    QTest::newRow("minuciosa acha dentro de palavras") << false << u"ter"_s << false << u"1:3:3 43:2:0"_s;
    QTest::newRow("exata não acha dentro de palavras") << false << u"ter"_s << true << u"1:3:0 43:2:0"_s;
    // The passages are typed John first, yet the counts still come out in Bible order.
    QTest::newRow("ordem digitada: livros na ordem da Bíblia") << true << QString() << true << u"1:3:0 43:2:0"_s;
}

// The query is left on its second record before counting, and the check at the end shows that
// ContarPorLivro puts it back there.
void TesteDistribuicao::contarPorLivro()
{
    QFETCH(bool, ordemDigitada);
    QFETCH(QString, palavras);
    QFETCH(bool, exata);
    QFETCH(QString, esperado);
    PedidoPesquisa pedido;
    if (ordemDigitada) {
        Passagem joao;
        joao.LivroInicial = joao.LivroFinal = 43;
        Passagem genesis;
        genesis.LivroInicial = genesis.LivroFinal = 1;
        genesis.Peca = 1;
        pedido.Passagens = {joao, genesis};
        pedido.OrdemDigitada = true;
    }
    m_banco.Pesquisar(pedido);
    Consulta &consulta = *m_banco.ConsultaAtual();
    consulta.MoverParaPrimeiro();
    // Only in typed order does the first record come from John.
    if (ordemDigitada)
        QCOMPARE(consulta.Atual().Livro, qint64(43));
    // The second record is Genesis 1:2 in Bible order and John 3:17 in typed order, which are the
    // verse numbers checked below.
    consulta.MoverParaProximo();
    QStringList obtido;
    for (const ContagemLivro &contagem : ContarPorLivro(consulta, palavras, ModoLocalizacao{exata, false}))
        obtido << u"%1:%2:%3"_s.arg(contagem.Livro).arg(contagem.Versiculos).arg(contagem.Ocorrencias);
    QCOMPARE(obtido.join(u' '), esperado);
    // The caller's place in the result stays where it was.
    QCOMPARE(consulta.Atual().Versiculo, qint64(ordemDigitada ? 17 : 2));
}

// Two verses joined by CRLF with no trailing break, and an empty query gives an empty string.
void TesteDistribuicao::textoDosRegistros()
{
    PedidoPesquisa pedido;
    Passagem genesis2;
    genesis2.LivroInicial = genesis2.LivroFinal = 1;
    genesis2.Abrange = Passagem::Alcance::Capitulos;
    genesis2.CapituloInicial = 1;
    genesis2.CapituloFinal = 1;
    pedido.Passagens = {genesis2};
    m_banco.Pesquisar(pedido);
    QCOMPARE(TextoDosRegistros(*m_banco.ConsultaAtual()),
             u"No princípio criou Deus os céus e a terra.\r\nE a terra era sem forma e vazia."_s);
    QCOMPARE(TextoDosRegistros(Consulta()), QString());
}

void TesteDistribuicao::textoPorLivro()
{
    const std::vector<ContagemLivro> contagens{{1, 1, 0}, {45, 12, 1}, {99, 2, 5}};
    QCOMPARE(TextoPorLivro(contagens, false),
             u"Por livro:\r\nGênesis: 1 versículo.\r\nRomanos: 12 versículos.\r\nLivro 99: 2 versículos."_s);
    // The singular is used only for a count of 1; zero takes the plural («0 ocorrências»).
    QCOMPARE(TextoPorLivro(contagens, true),
             u"Por livro:\r\nGênesis: 1 versículo, 0 ocorrências.\r\nRomanos: 12 versículos, 1 ocorrência.\r\n"
             u"Livro 99: 2 versículos, 5 ocorrências."_s);
    // An empty list gives no heading at all.
    QCOMPARE(TextoPorLivro({}, true), QString());
}

// Runs under a core application with no GUI.
QTEST_GUILESS_MAIN(TesteDistribuicao)
#include "tst_distribuicao.moc"
