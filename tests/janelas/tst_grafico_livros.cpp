// The chart of the result per book: its numbers are the statistics' numbers, a click on a bar
// searches that book with the same words, and without the statistics there is no chart.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "apoio/duplos.h"

#include "janelas/grafico_livros.h"
#include "janelas/janela_resultado.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/distribuicao.h"
#include "pesquisa/localizador.h"
#include "referencia/nomes_usuais.h"

#include <QScrollArea>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

QString Descrever(const std::vector<ContagemLivro> &contagens)
{
    QStringList partes;
    for (const ContagemLivro &contagem : contagens)
        partes << u"%1:%2:%3"_s.arg(contagem.Livro).arg(contagem.Versiculos).arg(contagem.Ocorrencias);
    return partes.join(u' ');
}

} // namespace

class TesteGraficoLivros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void numerosDaEstatistica_data();
    void numerosDaEstatistica();
    void cliqueNumaBarraPesquisaOLivro_data();
    void cliqueNumaBarraPesquisaOLivro();
    void semEstatisticasSemGrafico();
    void dicas_data();
    void dicas();
    void barrasNaOrdemEProporcionais();

private:
    // What the statistics count for this search, on a connection of the test's own.
    std::vector<ContagemLivro> Esperado(const QString &referencia, const QString &palavras);
    std::unique_ptr<QLTR> Pesquisar(AmbienteJanelas &ambiente, const QString &referencia, const QString &palavras,
                                    bool estatisticas);

    QTemporaryDir m_pasta;
    QString m_livre;
    QByteArray m_hash;
};

void TesteGraficoLivros::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hash = biblia_teste::Hash(m_livre);
}

void TesteGraficoLivros::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_livre), m_hash);
}

std::vector<ContagemLivro> TesteGraficoLivros::Esperado(const QString &referencia, const QString &palavras)
{
    EstadoPrograma estado;
    estado.OpcoesPesquisa.Arquivo = m_livre;
    BancoBiblia banco;
    banco.Abrir(m_livre);
    MensagensMemoria mensagens;
    AndamentoMemoria andamento(estado);
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    Opcoes opcoes = estado.OpcoesPesquisa;
    AbrirConsulta(contexto, opcoes, referencia, palavras);
    if (!banco.ConsultaAtual())
        return {};
    return ContarPorLivro(*banco.ConsultaAtual(), palavras, ModoDasOpcoes(opcoes));
}

std::unique_ptr<QLTR> TesteGraficoLivros::Pesquisar(AmbienteJanelas &ambiente, const QString &referencia,
                                                    const QString &palavras, bool estatisticas)
{
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    ambiente.estado.OpcoesPesquisa.Estatisticas = estatisticas ? 1 : 0;
    auto janela = ambiente.AbrirJanela();
    if (!PesquisarDigitando(*janela, referencia, palavras))
        qWarning("a pesquisa não terminou");
    return janela;
}

void TesteGraficoLivros::numerosDaEstatistica_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::newRow("Bíblia@Deus") << u"Bíblia"_s << u"Deus"_s;
    QTest::newRow("duas expressões") << u"Bíblia"_s << u"mundo;luz"_s;
    QTest::newRow("Novo Testamento") << u"Novo Testamento"_s << u"Deus"_s;
    QTest::newRow("sem palavras: versículos") << u"Sl 119"_s << QString();
}

void TesteGraficoLivros::numerosDaEstatistica()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    const std::vector<ContagemLivro> esperado = Esperado(referencia, palavras);
    QVERIFY(!esperado.empty());
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = Pesquisar(ambiente, referencia, palavras, true);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY(resultado->GraficoVisivel());
    GraficoLivros *grafico = resultado->Grafico();
    QCOMPARE(Descrever(grafico->Contagens()), Descrever(esperado));
    QCOMPARE(grafico->ComPalavras(), !palavras.isEmpty());
    // Each bar measures what the statistics say of its book.
    for (std::size_t i = 0; i < esperado.size(); ++i)
        QCOMPARE(grafico->Valor(i), palavras.isEmpty() ? esperado[i].Versiculos : esperado[i].Ocorrencias);
    // The statistics block lists the same books.
    QVERIFY(resultado->Controle().Texto().contains(u"Por livro:"_s));
}

// Names a reference could read two ways («Jó» and «João», «I João») and a name with a blank.
void TesteGraficoLivros::cliqueNumaBarraPesquisaOLivro_data()
{
    QTest::addColumn<qint64>("livro");
    QTest::newRow("Jó") << qint64(18);
    QTest::newRow("Salmos") << qint64(19);
    QTest::newRow("João") << qint64(43);
    QTest::newRow("I João") << qint64(62);
}

void TesteGraficoLivros::cliqueNumaBarraPesquisaOLivro()
{
    QFETCH(qint64, livro);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = Pesquisar(ambiente, u"Bíblia"_s, u"Deus"_s, true);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY(QTest::qWaitForWindowExposed(resultado));
    GraficoLivros *grafico = resultado->Grafico();
    const std::vector<ContagemLivro> antes = grafico->Contagens();
    QVERIFY(antes.size() > 1);
    const auto onde =
        std::find_if(antes.begin(), antes.end(), [livro](const ContagemLivro &c) { return c.Livro == livro; });
    QVERIFY(onde != antes.end());
    const std::size_t escolhido = std::size_t(onde - antes.begin());
    const QString referenciaAntes = janela->CaixaReferencia()->currentText();

    QSignalSpy concluida(janela.get(), &QLTR::PesquisaConcluida);
    QTest::mouseClick(grafico, Qt::LeftButton, Qt::NoModifier, grafico->Barra(escolhido).center());
    QVERIFY(janela->Pesquisando() || concluida.count() == 1);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(concluida.count(), 1);
    // The same words in that book only: one bar, with the numbers the whole search had for it.
    QCOMPARE(resultado->Origem()->Referencia, NomeDoLivro(int(livro)));
    QCOMPARE(resultado->Origem()->Palavras, u"Deus"_s);
    QCOMPARE(Descrever(grafico->Contagens()), Descrever({antes[escolhido]}));
    // The boxes keep what the user typed.
    QCOMPARE(janela->CaixaReferencia()->currentText(), referenciaAntes);

    // Outside the bars nothing starts.
    QSignalSpy pedido(resultado, &VisuRap::LivroPedido);
    QTest::mouseClick(grafico, Qt::LeftButton, Qt::NoModifier, QPoint(1, grafico->height() - 1));
    QCOMPARE(pedido.count(), 0);
    QVERIFY(!janela->Pesquisando());
}

void TesteGraficoLivros::semEstatisticasSemGrafico()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = Pesquisar(ambiente, u"Bíblia"_s, u"Deus"_s, false);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY(!resultado->GraficoVisivel());
    QVERIFY(resultado->Grafico()->Contagens().empty());
    // A search with the statistics, then one without: the chart goes with the old result.
    janela->CaixaEstatisticas()->setChecked(true);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(resultado->GraficoVisivel());
    janela->CaixaEstatisticas()->setChecked(false);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(!resultado->GraficoVisivel());
}

void TesteGraficoLivros::dicas_data()
{
    QTest::addColumn<qint64>("livro");
    QTest::addColumn<qint64>("versiculos");
    QTest::addColumn<qint64>("ocorrencias");
    QTest::addColumn<bool>("comPalavras");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("plural") << qint64(19) << qint64(98) << qint64(123) << true
                            << u"Salmos: 123 ocorrências em 98 versículos"_s << u"Sl"_s;
    QTest::newRow("singular") << qint64(57) << qint64(1) << qint64(1) << true
                              << u"Filemom: 1 ocorrência em 1 versículo"_s << u"Fm"_s;
    QTest::newRow("sem palavras") << qint64(46) << qint64(3) << qint64(0) << false
                                  << u"I Coríntios: 3 versículos"_s << u"1Co"_s;
    QTest::newRow("deuterocanônico") << qint64(71) << qint64(2) << qint64(5) << true
                                     << u"Eclesiástico: 5 ocorrências em 2 versículos"_s << u"Eclo"_s;
}

void TesteGraficoLivros::dicas()
{
    QFETCH(qint64, livro);
    QFETCH(qint64, versiculos);
    QFETCH(qint64, ocorrencias);
    QFETCH(bool, comPalavras);
    QFETCH(QString, dica);
    QFETCH(QString, rotulo);
    GraficoLivros grafico;
    grafico.DefinirContagens({{livro, versiculos, ocorrencias}}, comPalavras);
    QCOMPARE(grafico.Dica(0), dica);
    QCOMPARE(AbreviaturaDoLivro(livro), rotulo);
    QCOMPARE(grafico.Dica(1), QString());   // past the end: nothing
}

void TesteGraficoLivros::barrasNaOrdemEProporcionais()
{
    GraficoLivros grafico;
    grafico.DefinirContagens({{1, 2, 10}, {19, 5, 40}, {66, 1, 1}}, true);
    grafico.resize(grafico.sizeHint());
    // One row per book, top to bottom, each a line of the font tall.
    QVERIFY(grafico.sizeHint().height() >= 3 * grafico.fontMetrics().height());
    for (std::size_t i = 0; i + 1 < 3; ++i)
        QVERIFY(grafico.Linha(i).bottom() < grafico.Linha(i + 1).top());
    QCOMPARE(grafico.IndiceEm(grafico.Barra(1).center()), 1);
    QCOMPARE(grafico.IndiceEm(QPoint(0, grafico.height() + 5)), -1);
    // The longest bar is the book with the most; the others in proportion, none invisible.
    QVERIFY(grafico.Barra(1).width() > grafico.Barra(0).width());
    QVERIFY(grafico.Barra(0).width() > grafico.Barra(2).width());
    QVERIFY(grafico.Barra(2).width() >= 2);
    QVERIFY(qAbs(grafico.Barra(0).width() * 4 - grafico.Barra(1).width()) <= 4);
    // The labels fit in the space before the bars.
    QVERIFY(grafico.Barra(0).left() > grafico.fontMetrics().horizontalAdvance(u"1Co"_s));
    // A larger font (a larger scale) makes larger rows and labels: nothing is measured in pixels.
    const QSize antes = grafico.sizeHint();
    const int rotuloAntes = grafico.Barra(0).left();
    QFont maior = grafico.font();
    maior.setPointSizeF(maior.pointSizeF() * 2);
    grafico.setFont(maior);
    QVERIFY(grafico.sizeHint().height() > antes.height());
    QVERIFY(grafico.sizeHint().width() > antes.width());
    QVERIFY(grafico.Barra(0).left() > rotuloAntes);
    // An empty chart has no rows.
    grafico.DefinirContagens({}, false);
    QCOMPARE(grafico.IndiceEm(QPoint(1, 1)), -1);
}

QTEST_MAIN(TesteGraficoLivros)
#include "tst_grafico_livros.moc"
