// The Bibles at hand in the main window: the drop-down that opens one of them as «...» does, the
// «Comparar com:» menu (at most three, remembered), and a search shown in columns, a Bible per
// column, with its copy on the clipboard.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/acoes_resultado.h"
#include "janelas/tabela_paralela.h"
#include "nucleo/configuracoes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QFileInfo>
#include <QPrinter>
#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString CriarComNome(const QString &caminho, const QList<VersiculoImportado> &versiculos, const QString &nome)
{
    EscritorBiblia escritor(caminho);
    for (const VersiculoImportado &versiculo : versiculos)
        escritor.Acrescentar(versiculo);
    escritor.DefinirInformacao(u"Nome"_s, nome);
    escritor.Concluir();
    return caminho;
}

QStringList Itens(const QComboBox *caixa, int papel)
{
    QStringList itens;
    for (int i = 0; i < caixa->count(); ++i)
        itens << caixa->itemData(i, papel).toString();
    return itens;
}

QAction *Acao(QLTR &janela, const QString &caminho)
{
    for (QAction *acao : janela.MenuComparar()->actions())
        if (acao->data().toString() == caminho)
            return acao;
    return nullptr;
}

} // namespace

class TesteJanelaParalela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void biblioteca();
    void escolherComReticencias();
    void compararNoMaximoTres();
    void compararComAAberta();
    void compararGuardado();
    void colunas_data();
    void colunas();
    void nadaEncontrado();
    void semComparacaoTexto();
    void palavrasMarcadas();
    void capituloLadoALado();
    void parar_data();
    void parar();
    void linhasNaVista();
    void salvarImprimirCopiar();

private:
    std::unique_ptr<QLTR> Abrir(AmbienteJanelas &ambiente);
    // The window over the Bíblia Livre with the Almeida 1911 to compare, after a search typed in
    // its boxes has ended (null when it did not end).
    std::unique_ptr<QLTR> PesquisarComAlmeida(AmbienteJanelas &ambiente, const QString &referencia,
                                              const QString &palavras = {});

    QTemporaryDir m_pasta;
    QString m_livre;
    QString m_almeida;
    QString m_pequena;
    QString m_outra;
};

void TesteJanelaParalela::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The library lists its folder in name order: ALMEIDA1911, BLIVRE, OUTRA, PEQUENA.
    m_livre = CriarComNome(m_pasta.filePath(u"BLIVRE.BBL"_s), biblia_teste::LerTsv(dados_teste::Texto(u"biblia-livre.tsv"_s)),
                           u"Bíblia Livre (BLIVRE)"_s);
    m_almeida = CriarComNome(m_pasta.filePath(u"ALMEIDA1911.BBL"_s),
                             biblia_teste::LerTsv(dados_teste::Texto(u"biblia-alm1911.tsv"_s)), u"Almeida 1911"_s);
    m_pequena = CriarComNome(m_pasta.filePath(u"PEQUENA.BBL"_s), biblia_teste::QuatroVersiculos(), u"Pequena"_s);
    m_outra = CriarComNome(m_pasta.filePath(u"OUTRA.BBL"_s), biblia_teste::QuatroVersiculos(), u"Outra"_s);
}

std::unique_ptr<QLTR> TesteJanelaParalela::Abrir(AmbienteJanelas &ambiente)
{
    auto janela = ambiente.AbrirJanela();
    const QString pasta = m_pasta.path();
    janela->ListarBiblias = [pasta] { return BibliotecaBiblias(QStringList{pasta}).Listar(); };
    janela->AtualizarBiblioteca();
    return janela;
}

std::unique_ptr<QLTR> TesteJanelaParalela::PesquisarComAlmeida(AmbienteJanelas &ambiente, const QString &referencia,
                                                               const QString &palavras)
{
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    Acao(*janela, m_almeida)->setChecked(true);
    return PesquisarDigitando(*janela, referencia, palavras) ? std::move(janela) : nullptr;
}

// The drop-down lists the Bibles by name, shows the open one, and choosing one opens it the way
// «...» does: the field, the option and the open Bible change together.
void TesteJanelaParalela::biblioteca()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    QComboBox *caixa = janela->CaixaBiblioteca();
    QVERIFY(caixa->isVisible());
    QCOMPARE(Itens(caixa, Qt::DisplayRole),
             (QStringList{u"Almeida 1911"_s, u"Bíblia Livre (BLIVRE)"_s, u"Outra"_s, u"Pequena"_s}));
    QCOMPARE(Itens(caixa, Qt::UserRole), (QStringList{m_almeida, m_livre, m_outra, m_pequena}));
    QCOMPARE(caixa->currentIndex(), 1);

    caixa->setCurrentIndex(0);
    Q_EMIT caixa->activated(0);
    QCOMPARE(janela->CampoArquivo()->text(), m_almeida);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, m_almeida);
    QVERIFY(ambiente.banco.Aberto());
    QCOMPARE(ambiente.banco.Caminho(), m_almeida);
    QCOMPARE(ambiente.dialogo.Chamadas, 0);
}

// «...» still opens any file; one outside the library leaves the drop-down blank.
void TesteJanelaParalela::escolherComReticencias()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    QTemporaryDir fora;
    const QString avulsa = biblia_teste::CriarBiblia(fora.filePath(u"avulsa.BBL"_s), biblia_teste::QuatroVersiculos());
    ambiente.dialogo.Resposta = avulsa;
    janela->BotaoEscolherArquivo()->click();
    QCOMPARE(ambiente.dialogo.Chamadas, 1);
    QCOMPARE(janela->CampoArquivo()->text(), avulsa);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, avulsa);
    QCOMPARE(janela->CaixaBiblioteca()->currentIndex(), -1);
    ambiente.dialogo.Resposta = m_pequena;
    janela->BotaoEscolherArquivo()->click();
    QCOMPARE(janela->CaixaBiblioteca()->currentText(), u"Pequena"_s);
}

void TesteJanelaParalela::compararNoMaximoTres()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    QTemporaryDir fora;   // the open Bible is none of the library's
    ambiente.estado.OpcoesPesquisa.Arquivo =
        biblia_teste::CriarBiblia(fora.filePath(u"avulsa.BBL"_s), biblia_teste::QuatroVersiculos());
    auto janela = Abrir(ambiente);
    QCOMPARE(janela->MenuComparar()->actions().size(), 4);
    QVERIFY(janela->BibliasComparadas().isEmpty());
    for (const QString &caminho : {m_almeida, m_outra, m_pequena})
        Acao(*janela, caminho)->setChecked(true);
    QCOMPARE(janela->BibliasComparadas(), (QStringList{m_almeida, m_outra, m_pequena}));
    QVERIFY(!Acao(*janela, m_livre)->isEnabled());
    QCOMPARE(janela->BotaoComparar()->text(), u"Comparar (3)"_s);
    Acao(*janela, m_outra)->setChecked(false);
    QVERIFY(Acao(*janela, m_livre)->isEnabled());
    QCOMPARE(janela->BotaoComparar()->text(), u"Comparar (2)"_s);
}

// The open Bible is the first column: its own entry waits, and follows the Bible opened.
void TesteJanelaParalela::compararComAAberta()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    QVERIFY(!Acao(*janela, m_livre)->isEnabled());
    QVERIFY(Acao(*janela, m_almeida)->isEnabled());
    janela->CaixaBiblioteca()->setCurrentIndex(0);
    Q_EMIT janela->CaixaBiblioteca()->activated(0);   // the Almeida 1911
    QVERIFY(Acao(*janela, m_livre)->isEnabled());
    QVERIFY(!Acao(*janela, m_almeida)->isEnabled());
}

// The choice is stored and comes back; a stored file no longer at hand is left out.
void TesteJanelaParalela::compararGuardado()
{
    ConfiguracaoMemoria config;
    {
        AmbienteJanelas ambiente(config);
        ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
        auto janela = Abrir(ambiente);
        Acao(*janela, m_almeida)->setChecked(true);
        QCOMPARE(LerConfig(config, QString::fromUtf16(SECAO_PESQUISA), u"Comparar"_s, QString()), m_almeida);
    }
    GravarConfig(config, QString::fromUtf16(SECAO_PESQUISA), u"Comparar"_s, m_pequena + u"|/nao/existe.BBL|"_s + m_almeida);
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    QCOMPARE(janela->BibliasComparadas(), (QStringList{m_almeida, m_pequena}));
}

void TesteJanelaParalela::colunas_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QList<bool>>("faltaNaAlmeida");
    QTest::newRow("Rm 8:28-30") << u"Rm 8:28-30"_s
                                << QStringList{u"Romanos 8:28"_s, u"Romanos 8:29"_s, u"Romanos 8:30"_s}
                                << QList<bool>{false, false, false};
    // The Almeida 1911 numbers 2 Corinthians 13 in 13 verses.
    QTest::newRow("2 Co 13:13-14") << u"2 Co 13:13-14"_s << QStringList{u"II Coríntios 13:13"_s, u"II Coríntios 13:14"_s}
                                   << QList<bool>{false, true};
}

// A search with a Bible to compare runs beside the window and shows a row per verse, a column per
// Bible headed by its name, the same rows the search side by side gives; the clipboard has its
// text form and an HTML table.
void TesteJanelaParalela::colunas()
{
    QFETCH(QString, referencia);
    QFETCH(QStringList, linhas);
    QFETCH(QList<bool>, faltaNaAlmeida);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    Acao(*janela, m_almeida)->setChecked(true);

    Digitar(Editor(janela->CaixaReferencia()), referencia);
    QSignalSpy concluida(janela.get(), &QLTR::PesquisaConcluida);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(janela->Pesquisando());   // the window is not held up by the search
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(concluida.count(), 1);
    QVERIFY(ambiente.mensagens.Lista.isEmpty());

    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY(resultado->isVisible());
    QVERIFY(resultado->MostraParalelo());
    QVERIFY(!resultado->CaixaTexto()->isVisible());
    TabelaParalela *tabela = resultado->Tabela();
    QCOMPARE(tabela->Colunas(), 2);
    QCOMPARE(tabela->Cabecalho(0), u"Bíblia Livre"_s);   // the whole name is the tooltip
    QCOMPARE(tabela->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
             u"Bíblia Livre (BLIVRE)\n"_s + m_livre);
    QCOMPARE(tabela->Cabecalho(1), u"Almeida 1911"_s);
    QCOMPARE(tabela->Linhas(), linhas.size());

    // The same search over the two files, run here.
    BancoBiblia livre, almeida;
    livre.Abrir(m_livre);
    almeida.Abrir(m_almeida);
    EstadoPrograma estado;
    const ResultadoParalelo esperado = PesquisarEmParalelo({&livre, &almeida}, estado.OpcoesPesquisa, estado, referencia, {});
    QCOMPARE(qsizetype(esperado.Linhas.size()), linhas.size());
    for (int linha = 0; linha < tabela->Linhas(); ++linha) {
        QCOMPARE(tabela->Referencia(linha), linhas[linha]);
        const LinhaParalela &versiculo = esperado.Linhas[std::size_t(linha)];
        QVERIFY(versiculo.Textos[0]);
        QCOMPARE(tabela->TextoCelula(linha, 0), *versiculo.Textos[0]);
        QVERIFY(!tabela->TextoCelula(linha, 0).isEmpty());
        QCOMPARE(!versiculo.Textos[1].has_value(), faltaNaAlmeida[linha]);
        if (faltaNaAlmeida[linha])
            QCOMPARE(tabela->TextoCelula(linha, 1), QString());
        else
            QCOMPARE(tabela->TextoCelula(linha, 1), *versiculo.Textos[1]);
    }

    const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(dados->text(), FormatarParalelo(tabela->Resultado()));
    QCOMPARE(dados->text(), FormatarParalelo(esperado));
    QVERIFY(dados->hasHtml());
    QVERIFY(dados->html().contains(u"<th>Almeida 1911</th>"_s));
    QCOMPARE(dados->html().count(u"<tr>"_s), linhas.size() + 1);
    QVERIFY(dados->html().contains(u"Tradução: Almeida 1911"_s));   // the closing that names the Bibles
    // The search's own copy is not a request for the clipboard monitor.
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, FormatarParalelo(esperado));

    // Ctrl+C in the table copies the same again.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(tabela, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), FormatarParalelo(esperado));
}

// A reference no Bible has: the message, and no table.
void TesteJanelaParalela::nadaEncontrado()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_pequena;
    auto janela = Abrir(ambiente);
    Acao(*janela, m_outra)->setChecked(true);
    Digitar(Editor(janela->CaixaReferencia()), u"Ap 22:21"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QVERIFY(ambiente.mensagens.Lista[0].Texto.contains(u"Pequena"_s));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(!resultado || !resultado->MostraParalelo());
}

// Unchecking the comparison gives the plain text result back in place of the table.
void TesteJanelaParalela::semComparacaoTexto()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = PesquisarComAlmeida(ambiente, u"Jo 3:16"_s);
    QVERIFY(janela);
    QVERIFY(janela->Resultado().Existente()->MostraParalelo());
    Acao(*janela, m_almeida)->setChecked(false);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(!resultado->MostraParalelo());
    QVERIFY(resultado->CaixaTexto()->isVisible());
    QVERIFY(resultado->Controle().Texto().contains(u"3:16"_s));
}

// With «Marcar Palavras», the words found are coloured in every column they occur in, and the
// copy's HTML table carries the colours.
void TesteJanelaParalela::palavrasMarcadas()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.MarcarPalavras = 1;
    auto janela = PesquisarComAlmeida(ambiente, u"Rm 8:28"_s, u"Deus"_s);
    QVERIFY(janela);
    TabelaParalela *tabela = janela->Resultado().Existente()->Tabela();
    QCOMPARE(tabela->Linhas(), 1);
    const LinhaParalela &linha = tabela->Resultado().Linhas[0];
    QList<int> porColuna(2, 0);
    for (const MarcaCelula &marca : linha.Marcas) {
        QCOMPARE(tabela->TextoCelula(0, int(marca.Coluna)).mid(marca.Inicio, marca.Tamanho).toLower(), u"deus"_s);
        QCOMPARE(marca.Cor, 2);
        ++porColuna[int(marca.Coluna)];
    }
    QCOMPARE(porColuna[0], tabela->TextoCelula(0, 0).count(u"Deus"_s, Qt::CaseInsensitive));
    QCOMPARE(porColuna[1], tabela->TextoCelula(0, 1).count(u"Deus"_s, Qt::CaseInsensitive));
    QVERIFY(porColuna[0] > 0 && porColuna[1] > 0);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QCOMPARE(html.count(u"<span style=\"color:#008000;font-weight:bold;\">"_s), porColuna[0] + porColuna[1]);
}

// A verse side by side opens its chapter in every column, the verse highlighted; the chapter
// buttons and Alt+← / Alt+→ move all the columns together. The boxes keep what was typed.
void TesteJanelaParalela::capituloLadoALado()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = PesquisarComAlmeida(ambiente, u"Rm 8:28-29"_s);
    QVERIFY(janela);
    VisuRap *resultado = janela->Resultado().Existente();
    TabelaParalela *tabela = resultado->Tabela();
    QCOMPARE(tabela->Linhas(), 2);
    QCOMPARE(resultado->Capitulo(), std::make_pair(qint64(0), qint64(0)));

    // Enter on the second row.
    tabela->setCurrentIndex(tabela->model()->index(1, 0));
    QTest::keyClick(tabela, Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(resultado->MostraParalelo());
    QCOMPARE(tabela->Linhas(), 39);   // Romanos 8 in both
    QCOMPARE(tabela->Referencia(0), u"Romanos 8:1"_s);
    QCOMPARE(tabela->Referencia(38), u"Romanos 8:39"_s);
    for (int linha = 0; linha < tabela->Linhas(); ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            QVERIFY(!tabela->TextoCelula(linha, coluna).isEmpty());
    QCOMPARE(tabela->Modelo()->Destaque(), 28);   // 8:29
    QCOMPARE(tabela->currentIndex().row(), 28);
    QCOMPARE(resultado->Capitulo(), std::make_pair(qint64(45), qint64(8)));
    QVERIFY(resultado->AcaoAnterior()->isEnabled());
    QVERIFY(resultado->AcaoProximo()->isEnabled());
    QCOMPARE(janela->CaixaReferencia()->currentText(), u"Rm 8:28-29"_s);

    // The next chapter, then back with Alt+←.
    resultado->AcaoProximo()->trigger();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(tabela->Referencia(0), u"Romanos 9:1"_s);
    QCOMPARE(tabela->Linhas(), 33);
    QCOMPARE(tabela->Modelo()->Destaque(), -1);
    QCOMPARE(resultado->Capitulo(), std::make_pair(qint64(45), qint64(9)));
    QTRY_VERIFY(resultado->isActiveWindow());
    QSignalSpy concluidas(janela.get(), &QLTR::PesquisaConcluida);
    QTest::keyClick(tabela, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(concluidas.count(), 1);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(tabela->Referencia(0), u"Romanos 8:1"_s);
    QCOMPARE(resultado->Capitulo(), std::make_pair(qint64(45), qint64(8)));

    // A double-click on a row does the same.
    const QModelIndex celula = tabela->model()->index(4, 1);
    QSignalSpy escolhidos(tabela, &TabelaParalela::VersiculoEscolhido);
    // (a double-click comes after the first click's press and release)
    const QPoint ponto = tabela->visualRect(celula).center();
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, ponto);
    QCOMPARE(escolhidos.count(), 1);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(tabela->Modelo()->Destaque(), 4);
}

void TesteJanelaParalela::parar_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("Esc na janela principal") << u"esc"_s;
    QTest::newRow("Esc na janela de resultado") << u"esc-resultado"_s;
    QTest::newRow("botão de pesquisa") << u"botao"_s;
}

// A whole-Bible search side by side stops at once: no message, and the result shown before stays.
void TesteJanelaParalela::parar()
{
    QFETCH(QString, como);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.MarcarPalavras = 1;
    auto janela = PesquisarComAlmeida(ambiente, u"Jo 3:16"_s);
    QVERIFY(janela);
    VisuRap *resultado = janela->Resultado().Existente();
    QCOMPARE(resultado->Tabela()->Linhas(), 1);
    if (como == u"esc-resultado"_s) {
        resultado->activateWindow();
        QTRY_VERIFY(resultado->isActiveWindow());
    }

    janela->CaixaReferencia()->setEditText(u"Bíblia"_s);
    janela->CaixaPalavras()->setEditText(u"e"_s);
    QSignalSpy concluidas(janela.get(), &QLTR::PesquisaConcluida);
    janela->Pesquisar();
    QVERIFY(janela->Pesquisando());
    if (como == u"esc"_s)
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Escape);
    else if (como == u"esc-resultado"_s)
        QTest::keyClick(resultado->Tabela(), Qt::Key_Escape);
    else
        janela->BotaoPesquisar()->click();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(concluidas.count(), 1);
    QCOMPARE(ambiente.estado.PesquisaCancelada, qint16(-1));
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QVERIFY(resultado->isVisible());   // Esc in it stopped the search; it did not close it
    QCOMPARE(resultado->Tabela()->Linhas(), 1);
    QCOMPARE(resultado->Tabela()->Referencia(0), u"João 3:16"_s);

    // The next search runs to its end.
    janela->CaixaReferencia()->setEditText(u"Rm 8:28"_s);
    janela->CaixaPalavras()->setEditText(QString());
    janela->Pesquisar();
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(ambiente.estado.PesquisaCancelada, qint16(0));
    QCOMPARE(resultado->Tabela()->Referencia(0), u"Romanos 8:28"_s);
}

// The whole Bible side by side: only the rows in view are measured, and each of them is as tall
// as its longest verse needs; scrolling measures the rows that come into view.
void TesteJanelaParalela::linhasNaVista()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = PesquisarComAlmeida(ambiente, u"Bíblia"_s);
    QVERIFY(janela);
    TabelaParalela *tabela = janela->Resultado().Existente()->Tabela();
    QVERIFY(tabela->Linhas() > 31000);
    const auto conferirVista = [tabela] {
        const int primeira = tabela->rowAt(0);
        if (primeira < 0)
            return false;
        for (int linha = primeira; linha < tabela->Linhas()
                                   && tabela->rowViewportPosition(linha) < tabela->viewport()->height(); ++linha) {
            // (sizing it to its contents again changes nothing)
            const int altura = tabela->rowHeight(linha);
            tabela->resizeRowToContents(linha);
            if (tabela->rowHeight(linha) != altura)
                return false;
        }
        return true;
    };
    QTRY_VERIFY(conferirVista());
    QVERIFY(tabela->LinhasAjustadas() < 200);
    tabela->scrollToBottom();
    QTRY_VERIFY(conferirVista());
    QTRY_COMPARE(tabela->Referencia(tabela->rowAt(tabela->viewport()->height() - 1)), u"Apocalipse 22:21"_s);
    // A narrower window wraps the verses in view again.
    janela->Resultado().Existente()->resize(janela->Resultado().Existente()->width() / 2,
                                             janela->Resultado().Existente()->height());
    QTRY_VERIFY(conferirVista());
    QVERIFY(tabela->LinhasAjustadas() < 200);
    // Ctrl+= makes the letters bigger in the table too, and the rows in view grow with them.
    VisuRap *resultado = janela->Resultado().Existente();
    const int antes = tabela->rowHeight(tabela->rowAt(0));
    resultado->Acoes().DefinirZoom(resultado->Acoes().Zoom() + 4);
    QCOMPARE(tabela->font().pointSizeF(), resultado->CaixaTexto()->font().pointSizeF());
    QTRY_VERIFY(conferirVista());
    QVERIFY(tabela->rowHeight(tabela->rowAt(0)) > antes);
}

// While the table shows, saving, printing and the Copy action take the Bibles side by side, not
// the text of an earlier search behind it; finding in that text waits.
void TesteJanelaParalela::salvarImprimirCopiar()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = Abrir(ambiente);
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);   // a text result first
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado->Acoes().LocalizarTexto->isEnabled());
    Acao(*janela, m_almeida)->setChecked(true);
    janela->CaixaReferencia()->setEditText(u"Rm 8:28"_s);
    janela->Pesquisar();
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(resultado->MostraParalelo());
    const QString esperado = FormatarParalelo(resultado->Tabela()->Resultado());
    QVERIFY(esperado.contains(u"ALMEIDA1911"_s));

    AcoesResultado &acoes = resultado->Acoes();
    QVERIFY(QFileInfo(acoes.CaminhoProposto()).fileName().startsWith(u"Rm 8"_s));
    QTemporaryDir saida;
    const QString arquivo = saida.filePath(u"lado-a-lado.txt"_s);
    QVERIFY(acoes.SalvarEm(arquivo));
    QFile salvo(arquivo);
    QVERIFY(salvo.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(salvo.readAll()), QString(esperado).replace(u"\r\n"_s, u"\n"_s));

    QGuiApplication::clipboard()->clear();
    QVERIFY(acoes.Copiar->isEnabled());   // (the menu's Copy takes the whole table)
    acoes.Copiar->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), esperado);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(u"<th>Almeida 1911</th>"_s));

    const QString pdf = saida.filePath(u"lado-a-lado.pdf"_s);
    acoes.EscolherImpressora = [&pdf](QPrinter &impressora, QWidget *) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        return true;
    };
    acoes.ImprimirTexto->trigger();
    QFile impresso(pdf);
    QVERIFY(impresso.open(QIODevice::ReadOnly));
    QVERIFY(impresso.readAll().startsWith("%PDF-"));

    QVERIFY(!acoes.LocalizarTexto->isEnabled());
    QVERIFY(!acoes.SelecionarTudo->isEnabled());
    Acao(*janela, m_almeida)->setChecked(false);
    janela->Pesquisar();
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(!resultado->MostraParalelo());
    QVERIFY(acoes.LocalizarTexto->isEnabled());
}

QTEST_MAIN(TesteJanelaParalela)
#include "tst_janela_paralela.moc"
