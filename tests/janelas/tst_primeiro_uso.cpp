// The windows as a new user meets them: the first result shows the verses; the Bible file field
// takes a typed path; the captions read as Portuguese; a result window placed by default leaves
// the input boxes free; the About window shows all of its text.
#include "apoio_janelas.h"
#include "apoio/fecho_teste.h"
#include "apoio/configuracao_memoria.h"
#include "importacao/escritor_biblia.h"
#include "janelas/janela_sobre.h"
#include "janelas/posicionamento.h"

#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestePrimeiroUso : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void primeiroResultado_data();
    void primeiroResultado();
    void arquivoDaBibliaDigitado();
    void arquivoDaBibliaAoSair();
    void legendas();
    void lugarLivre_data();
    void lugarLivre();
    void resultadoNaoCobreAsCaixas();
    void lugarGuardadoFica();
    void sobreEAjudaNaoCobremAsCaixas();
    void sobreMostraTudo();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QString m_outra;
    QByteArray m_hash;
};

void TestePrimeiroUso::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_outra = biblia_teste::CriarBiblia(m_pasta.filePath(u"outra.BBL"_s), {{1, 1, 1, u"Outra tradução."_s, false}});
    m_hash = biblia_teste::Hash(m_biblia);
}

void TestePrimeiroUso::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TestePrimeiroUso::primeiroResultado_data()
{
    QTest::addColumn<QString>("guardado");   // "" nothing stored
    QTest::addColumn<int>("estilo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("nada guardado: Referência Geral") << QString() << 2
        << u"Jo 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito."_s;
    QTest::newRow("Só Referência guardada fica") << u"0"_s << 0 << u"João 3: 16"_s;
    QTest::newRow("outro estilo guardado fica") << u"5"_s << 5
        << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s;
}

// Started as the program starts, with the settings it finds.
void TestePrimeiroUso::primeiroResultado()
{
    QFETCH(QString, guardado);
    QFETCH(int, estilo);
    QFETCH(QString, esperado);
    ConfiguracaoMemoria config;
    config.Definir(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
    if (!guardado.isEmpty())
        config.Definir(u"PESQUISA"_s, u"REFERENCIA"_s, guardado);
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Referencia, qint16(estilo));
    QVERIFY(janela->OpcaoReferencia(estilo)->isChecked());
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(janela->Resultado().Existente()->Controle().Texto(), fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    janela->close();
    QCOMPARE(config.Ler(u"PESQUISA"_s, u"REFERENCIA"_s, QString()), QString::number(estilo));
}

// A click puts the caret in the field, Tab reaches it from the words box, and Enter there opens
// the typed file instead of running a search.
void TestePrimeiroUso::arquivoDaBibliaDigitado()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QCOMPARE(janela->CampoArquivo()->text(), m_biblia);
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);   // the search button is enabled

    QTest::mouseClick(janela->CampoArquivo(), Qt::LeftButton, {}, QPoint(10, janela->CampoArquivo()->height() / 2));
    QCOMPARE(QApplication::focusWidget(), janela->CampoArquivo());
    Editor(janela->CaixaPalavras())->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), janela->CampoArquivo());

    janela->CampoArquivo()->clear();
    Digitar(janela->CampoArquivo(), m_outra);
    QCOMPARE(ambiente.banco.Caminho(), m_biblia);   // nothing happens while typing
    ambiente.estado.OpcoesPesquisa.RefazerConsulta = 0;
    QTest::keyClick(janela->CampoArquivo(), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, m_outra);
    QCOMPARE(ambiente.banco.Caminho(), m_outra);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.RefazerConsulta, qint16(-1));
    QVERIFY(!janela->Resultado().Existente());   // Enter opened the file, it did not search
    QCOMPARE(QApplication::focusWidget(), janela->CampoArquivo());

    // The next search reads the new file.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(janela->Resultado().Existente()->Controle().Texto(), QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);   // Jo 3:16 is not in the other file; the window's own search keeps its box
    QCOMPARE(ambiente.mensagens.Lista[0].Texto, u"Nenhum versículo foi encontrado em «outra.BBL»!"_s);
}

// Leaving the field confirms it too; a path that is no Bible opens nothing and the next search
// says so, as a file chosen with the button would.
void TestePrimeiroUso::arquivoDaBibliaAoSair()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    janela->CampoArquivo()->setFocus();
    janela->CampoArquivo()->clear();
    Digitar(janela->CampoArquivo(), m_outra);
    Editor(janela->CaixaReferencia())->setFocus();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, m_outra);
    QCOMPARE(ambiente.banco.Caminho(), m_outra);

    const QString inexistente = m_pasta.filePath(u"nao-existe.BBL"_s);
    janela->CampoArquivo()->setFocus();
    janela->CampoArquivo()->clear();
    Digitar(janela->CampoArquivo(), inexistente);
    QTest::keyClick(janela->CampoArquivo(), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, inexistente);
    QVERIFY(!QFile::exists(inexistente));   // the file is only ever read
    janela->close();
    QCOMPARE(config.Ler(u"PESQUISA"_s, u"ARQUIVO"_s, QString()), inexistente);
}

void TestePrimeiroUso::legendas()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QCOMPARE(janela->windowTitle(), u" Quiltora - Versão 3.0 Free"_s);
    QCOMPARE(janela->BotaoPesquisar()->toolTip(), u" Executar Pesquisa "_s);
    QCOMPARE(janela->OpcaoAspas(3)->text(), u"(Parênteses)"_s);
    QCOMPARE(janela->OpcaoReferencia(4)->text(), u"Referência Capítulo e Versículos"_s);
    QCOMPARE(janela->OpcaoReferencia(5)->text(), u"Referência Versículo a Versículo"_s);
    QVERIFY(QString::fromUtf16(MENSAGEM_INICIO).startsWith(u"Antes de realizar uma pesquisa, "_s));
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(janela->Resultado().Existente()->windowTitle(), u"Resultado da Quiltora..."_s);
}

void TestePrimeiroUso::lugarLivre_data()
{
    QTest::addColumn<QRect>("janela");
    QTest::addColumn<QRect>("protegida");
    QTest::addColumn<QRect>("esperado");
    QTest::newRow("não cobre: fica") << QRect(10, 10, 300, 200) << QRect(400, 400, 300, 50) << QRect(10, 10, 300, 200);
    QTest::newRow("cobre: vai para a direita") << QRect(10, 10, 300, 200) << QRect(100, 100, 300, 50)
                                               << QRect(408, 10, 300, 200);
    QTest::newRow("sem espaço à direita: à esquerda") << QRect(600, 10, 300, 200) << QRect(400, 100, 500, 50)
                                                      << QRect(92, 10, 300, 200);
    QTest::newRow("dos lados não cabe: abaixo") << QRect(10, 10, 400, 200) << QRect(300, 100, 400, 50)
                                                << QRect(10, 158, 400, 200);
    QTest::newRow("só acima") << QRect(10, 700, 400, 300) << QRect(300, 500, 400, 250)
                              << QRect(10, 192, 400, 300);
    QTest::newRow("nada cabe inteiro: abaixo, mais baixa") << QRect(10, 10, 900, 500) << QRect(100, 200, 800, 200)
                                                           << QRect(10, 408, 900, 392);
    QTest::newRow("nada a proteger") << QRect(10, 10, 300, 200) << QRect() << QRect(10, 10, 300, 200);
}

void TestePrimeiroUso::lugarLivre()
{
    QFETCH(QRect, janela);
    QFETCH(QRect, protegida);
    QFETCH(QRect, esperado);
    const QRect lugar = LugarLivre(janela, protegida, QRect(0, 0, 1000, 800));
    QCOMPARE(lugar, esperado);
    if (!protegida.isEmpty())
        QVERIFY(!lugar.intersects(protegida));
}

// The offscreen screen is small (800 × 600): the design place would cover the boxes.
void TestePrimeiroUso::resultadoNaoCobreAsCaixas()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    const QRect caixas = janela->AreaDasCaixas();
    QVERIFY(caixas.contains(janela->CaixaReferencia()->mapToGlobal(QPoint(5, 5))));
    const QRect projeto(QPoint(TwipsParaPixelsX(VisuRap::ESQUERDA_PROJETO), TwipsParaPixelsY(VisuRap::TOPO_PROJETO)),
                        QSize(TwipsParaPixelsX(VisuRap::LARGURA_PROJETO), TwipsParaPixelsY(VisuRap::ALTURA_PROJETO)));
    QVERIFY2(projeto.intersects(caixas), "o teste precisa de uma tela onde o lugar de projeto cobre as caixas");

    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(QTest::qWaitForWindowExposed(resultado));
    QVERIFY(!resultado->frameGeometry().intersects(caixas));
    QVERIFY(GeometriaTela().contains(resultado->frameGeometry()));
}

// A place the user chose (stored) is kept, even over the boxes.
void TestePrimeiroUso::lugarGuardadoFica()
{
    ConfiguracaoMemoria config;
    config.Definir(u"VISUALIZATEXTO"_s, u"TOPO"_s, u" 900"_s);
    config.Definir(u"VISUALIZATEXTO"_s, u"ESQUERDA"_s, u" 3000"_s);
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(janela->Resultado().Existente()->pos(), QPoint(TwipsParaPixelsX(3000), TwipsParaPixelsY(900)));
}

void TestePrimeiroUso::sobreEAjudaNaoCobremAsCaixas()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    const QRect caixas = janela->AreaDasCaixas();
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F3);
    QVERIFY(janela->Sobre());
    QVERIFY(QTest::qWaitForWindowExposed(janela->Sobre()));
    QVERIFY(!janela->Sobre()->frameGeometry().intersects(caixas));
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F1);
    QVERIFY(janela->Ajuda());
    QVERIFY(QTest::qWaitForWindowExposed(janela->Ajuda()));
    QVERIFY(!janela->Ajuda()->frameGeometry().intersects(caixas));
}

// A Bible whose description runs long: every line can be reached, nothing overlaps, the note
// names no e-mail nobody could write to.
void TestePrimeiroUso::sobreMostraTudo()
{
    const QString caminho = m_pasta.filePath(u"longa.BBL"_s);
    {
        EscritorBiblia escritor(caminho);
        escritor.Acrescentar({1, 1, 1, u"No princípio."_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Bíblia Livre"_s);
        escritor.DefinirInformacao(u"Fonte"_s, u"Translation by: "_s + QString(u"Diego Santos, Mario Sérgio e colaboradores; "_s).repeated(6));
        escritor.DefinirInformacao(u"Licença"_s, u"Creative Commons Atribuição 3.0 — "_s + QString(u"compartilhe e adapte. "_s).repeated(10));
        escritor.Concluir();
    }
    BancoBiblia banco;
    banco.Abrir(caminho);
    frmAbout sobre(banco, false);
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    QVERIFY(!sobre.RotuloNota()->text().contains(u"e-mail"_s));
    for (const QLabel *rotulo : {sobre.RotuloAutoria(), sobre.RotuloNota()})
        QVERIFY2(rotulo->heightForWidth(rotulo->width()) <= rotulo->height(), qPrintable(rotulo->objectName()));
    QVERIFY(sobre.RotuloNota()->geometry().bottom() < sobre.RotuloLeiaNaAjuda()->geometry().top());
    QVERIFY(sobre.LinkAjuda()->geometry().bottom() < sobre.AreaBiblia()->geometry().top());
    QVERIFY(sobre.AreaBiblia()->geometry().bottom() < sobre.BotaoFechar()->geometry().top());
    QVERIFY(sobre.rect().contains(sobre.AreaBiblia()->geometry()));
    // The whole text is in the label, at its full height; what the area cannot show scrolls.
    QVERIFY(sobre.RotuloBiblia()->text().contains(u"Licença: Creative Commons"_s));
    QVERIFY(sobre.RotuloBiblia()->height() >= sobre.RotuloBiblia()->heightForWidth(sobre.RotuloBiblia()->width()));
    QVERIFY(sobre.AreaBiblia()->verticalScrollBar()->maximum() > 0);
    banco.Fechar();
}

QTEST_MAIN(TestePrimeiroUso)
#include "tst_primeiro_uso.moc"
