// The result window: one read-only text control filling the window, always on top, its place
// and size remembered in VISUALIZATEXTO when the user closes it (a first one opens at a size for
// reading a chapter, within the screen). It is created the first time a
// search needs it and destroyed when closed; AcessoResultado holds the one that exists.
#pragma once

#include "nucleo/configuracao.h"
#include "nucleo/janela_posicionavel.h"
#include "janelas/controle_resultado_qt.h"
#include "janelas/leitura_resultado.h"
#include "pesquisa/distribuicao.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AcoesResultado;
class GraficoLivros;
class QAction;
class QScrollArea;
class QSplitter;
class TabelaParalela;
struct ResultadoParalelo;
class QToolBar;

// The text widget of the result window; lines wrap short of its right edge by a margin, and a
// copy made by the user carries the text as the program has it, with its colours beside it.
class CaixaResultado : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CaixaResultado(QWidget *pai) : QPlainTextEdit(pai) {}
    void DefinirMargemDireita(int pixels) { setViewportMargins(0, 0, pixels, 0); }
    int MargemDireita() const { return viewportMargins().right(); }
    void DefinirControle(const ControleResultadoQt *controle) { m_controle = controle; }
    // What a copy's HTML says besides the marks (heading, bold references); null: nothing.
    void DefinirEstrutura(std::shared_ptr<const EstruturaResultado> estrutura) { m_estrutura = std::move(estrutura); }

Q_SIGNALS:
    // A double-click or Enter on the text, at this position of the text (as the control counts).
    void VersiculoEscolhido(qsizetype posicao);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    const ControleResultadoQt *m_controle = nullptr;
    std::shared_ptr<const EstruturaResultado> m_estrutura;
};

class VisuRap : public QWidget, public JanelaPosicionavel {
    Q_OBJECT
public:
    // The first placement, in twips: the place near the top left, and 600 × 450 pixels inside at
    // 96 DPI. The window's size is its inner size plus the border counted here, so the stored
    // values mean what they always meant.
    static constexpr double ESQUERDA_PROJETO = 270;
    static constexpr double TOPO_PROJETO = 660;
    static constexpr double MOLDURA_LARGURA = 120;
    static constexpr double MOLDURA_ALTURA = 525;
    static constexpr double LARGURA_PROJETO = 600 * 15 + MOLDURA_LARGURA;
    static constexpr double ALTURA_PROJETO = 450 * 15 + MOLDURA_ALTURA;

    explicit VisuRap(Configuracao &configuracao, QWidget *dono = nullptr);

    ControleResultadoQt &Controle() { return m_controle; }
    const ControleResultadoQt &Controle() const { return m_controle; }
    // The text control.
    CaixaResultado *CaixaTexto() const { return m_caixaTexto; }

    // Shows the window and returns when the user has closed it.
    void MostrarModal();
    // Shows it without blocking and brings it to the front. With ativar false the window comes up
    // without taking the keyboard, so a user copying in another program can paste at once.
    void Mostrar(bool ativar = true);
    // While a search writes into the control the window refuses to close.
    void DefinirOcupada(bool ocupada) { m_ocupada = ocupada; }
    // A window at its design place (nothing stored, or a stored place no screen shows) moves so
    // that it does not cover this rectangle (global pixels): the main window's input boxes.
    void EvitarArea(const QRect &protegida);
    // A message the clipboard monitor does not show in a box ("Nenhum versículo foi encontrado!"):
    // in the empty text area and in the caption, until the next result.
    void MostrarAviso(const QString &texto);
    void LimparAviso();
    QString Aviso() const { return m_aviso; }
    // When the clipboard holds the text this window's search just copied there, it is offered
    // again with an HTML version beside it that carries the colours and bold of the result.
    void OferecerCores(const QString &copiado);
    AcoesResultado &Acoes() { return *m_acoes; }

    // The search whose text the window shows; a new one ends the chapter view and its highlight.
    void DefinirOrigem(const OrigemResultado &origem);
    const std::optional<OrigemResultado> &Origem() const { return m_origem; }
    // The heading and bold references of the HTML a copy or the search's own copy offers.
    void DefinirEstrutura(std::shared_ptr<const EstruturaResultado> estrutura);
    std::shared_ptr<const EstruturaResultado> Estrutura() const { return m_estrutura; }
    // The text shows one chapter whole: the buttons for the chapters around it go where there is
    // one (none before Gênesis 1, none after Apocalipse 22).
    void DefinirCapitulo(qint64 livro, qint64 capitulo, bool haAnterior, bool haProximo);
    // The chapter shown, {0, 0} when the text is not a chapter view.
    std::pair<qint64, qint64> Capitulo() const { return m_capitulo; }
    // Highlights a piece of the text (a background colour; the text and its marks do not change)
    // and brings it into view, with the caret at its start.
    void Destacar(qsizetype inicio, qsizetype fim);
    std::pair<qsizetype, qsizetype> Destaque() const { return m_destaque; }
    // With the statistics on, a chart of the result per book stands beside the text; nothing
    // hides it (a new search does, until its statistics come).
    void DefinirGrafico(std::optional<std::vector<ContagemLivro>> contagens, bool comPalavras);
    GraficoLivros *Grafico() const { return m_grafico; }
    // The chart is shown (not only made).
    bool GraficoVisivel() const;
    QToolBar *BarraFerramentas() const { return m_barra; }
    QAction *AcaoAnterior() const { return m_anterior; }
    QAction *AcaoProximo() const { return m_proximo; }
    // Bibles side by side: the table takes the text's place until the next search that writes
    // text (DefinirOrigem). Null until a first result side by side.
    void MostrarParalelo(std::shared_ptr<const ResultadoParalelo> resultado);
    TabelaParalela *Tabela() const { return m_tabela; }
    bool MostraParalelo() const;

Q_SIGNALS:
    // The reader asked for the chapter of the verse at this position of the text.
    void VersiculoEscolhido(qsizetype posicao);
    // Esc while a search writes into the window: stop it.
    void ParadaPedida();
    // The same from the Bibles side by side: the verse of the row chosen.
    void VersiculoParaleloEscolhido(qint64 livro, qint64 capitulo, qint64 versiculo);
    // The reader asked for the chapter before (-1) or after (1) the one shown.
    void CapituloPedido(int passo);
    // The reader clicked a book in the chart: the same words, in that book only.
    void LivroPedido(qint64 livro);

public:

    float Topo() const override;
    float Esquerda() const override;
    float Altura() const override;
    float Largura() const override;
    void DefinirTopo(float twips) override;
    void DefinirEsquerda(float twips) override;
    void DefinirAltura(float twips) override;
    void DefinirLargura(float twips) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void Carregar();
    void AjustarQuebraDeLinha();
    void EscolherLinhaParalela(int linha);
    // The first size, within the screen.
    void TamanhoDoProjeto();

    CaixaResultado *m_caixaTexto = nullptr;
    QSplitter *m_divisor = nullptr;
    QScrollArea *m_areaGrafico = nullptr;
    GraficoLivros *m_grafico = nullptr;
    QToolBar *m_barra = nullptr;
    QAction *m_anterior = nullptr;
    QAction *m_proximo = nullptr;
    TabelaParalela *m_tabela = nullptr;
    std::optional<OrigemResultado> m_origem;
    std::shared_ptr<const EstruturaResultado> m_estrutura;
    std::pair<qint64, qint64> m_capitulo{0, 0};
    std::pair<qsizetype, qsizetype> m_destaque{0, 0};
    Configuracao &m_configuracao;
    ControleResultadoQt m_controle;
    AcoesResultado *m_acoes = nullptr;
    bool m_ocupada = false;
    bool m_noLugarDoProjeto = false;
    QString m_aviso;
};

// The one result window of the program, made on demand.
class AcessoResultado {
public:
    AcessoResultado(Configuracao &configuracao, QWidget *dono);
    ~AcessoResultado();
    // The existing window, or a new one (which restores its placement as it is made).
    VisuRap &Janela();
    VisuRap *Existente() const { return m_janela; }
    // What a new window keeps clear of when it opens at its design place (empty: nothing).
    std::function<QRect()> AreaProtegida;
    // Runs for each new window, before it is used (the main window listens to it).
    std::function<void(VisuRap &)> AoCriar;
    // Destroys the window without its close handler, as when the program ends.
    void Descartar();

private:
    Configuracao &m_configuracao;
    QPointer<QWidget> m_dono;
    QPointer<VisuRap> m_janela;
};
