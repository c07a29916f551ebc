// The main window: the two input boxes with their history, the options panel that mirrors the
// search options, the search button, the keys, cancelling a running search, always on top, and
// saving everything when it closes (which ends the program). Its caption and its Marcador label
// are the status line and the progress bar of a search; the Situacao label, in the same place
// while no search runs, says what the clipboard monitor last saw. Minimised, the window leaves an
// icon in the system tray (where there is one) with that text and a menu to pause the monitor or
// quit.
#pragma once

#include "nucleo/janela_posicionavel.h"
#include "janelas/controles_principal.h"
#include "janelas/janela_ajuda.h"
#include "janelas/janela_resultado.h"
#include "janelas/janela_sobre.h"
#include "janelas/servicos.h"
#include "banco/biblioteca.h"
#include "pesquisa/paralelo.h"
#include "pesquisa/reproducao.h"
#include "pesquisa/segundo_plano.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <atomic>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QAction;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class MonitorClipboard;

class QLTR : public QWidget, public JanelaPosicionavel {
    Q_OBJECT
public:
    // The border and caption a window manager adds, as the stored placement values count them.
    static constexpr double MOLDURA_LARGURA = 90;
    static constexpr double MOLDURA_ALTURA = 525;

    // encerrar ends the program; it runs after the window has saved everything on closing.
    QLTR(ServicosJanelas &servicos, std::function<void()> encerrar);
    ~QLTR() override;

    // Load: placement, panel, screen fit, history, clipboard, file association, then shown.
    void Carregar();
    // Lays the window out for the panel mark in BTOp's tag and stores the mark as "VR".
    void alterajanela();
    // Sets the option controls from the options and from the stored "AT" and "SempreVisível";
    // each control that changes runs its handler. A failing step ends it (ErroNumerado).
    void DefineOpções();

    // The search button's click (and Enter). The search runs in the background; the window stays
    // live (only Esc and the stop reach it meanwhile) and PesquisaConcluida says when it ended.
    void Pesquisar();
    // Shows a chapter whole in the result window, through the same search (the boxes keep what
    // the user typed), with a verse (0: none) highlighted and in view.
    void AbrirCapitulo(qint64 livro, qint64 capitulo, qint64 versiculo = 0);
    // BTOp's click and F2.
    void AlternarPainel();
    // F3.
    void MostrarSobre();
    // BtHelp and F1.
    // The help window; with an anchor, at that chapter.
    void MostrarAjuda(const QString &ancora = QString());

    QString TagBTOp() const { return m_tagBTOp; }
    bool Pesquisando() const { return m_pesquisando; }
    // Where the two input boxes and their labels are on the screen.
    QRect AreaDasCaixas() const;
    static QSize MolduraEstimada();
    AcessoResultado &Resultado() { return m_resultado; }
    MonitorClipboard &Monitor() { return *m_monitor; }
    frmAbout *Sobre() const { return m_sobre; }
    JanelaAjuda *Ajuda() const { return m_ajuda; }
    // The tray icon, made the first time the window is minimised or hidden with a tray to put it
    // in; null until then. Its tip is the monitor's status line.
    QSystemTrayIcon *Bandeja() const { return m_bandeja; }
    // Whether the desktop has a system tray (QSystemTrayIcon::isSystemTrayAvailable); tests put
    // their own answer here.
    std::function<bool()> BandejaDisponivel;

    float Topo() const override;
    float Esquerda() const override;
    float Altura() const override;
    float Largura() const override;
    void DefinirTopo(float twips) override;
    void DefinirEsquerda(float twips) override;
    void DefinirAltura(float twips) override;
    void DefinirLargura(float twips) override;

    // The controls, for the other windows and the tests; the window owns and lays them out.
    QComboBox *CaixaReferencia() const { return m_caixaReferencia; }      // «Ref. Bíblica»
    QComboBox *CaixaPalavras() const { return m_caixaPalavras; }          // «Encontrar»
    QLabel *RotuloReferencia() const { return m_rotuloReferencia; }
    QLabel *RotuloPalavras() const { return m_rotuloPalavras; }
    QLabel *RotuloArquivoBiblia() const { return m_rotuloArquivo; }
    RotuloArquivo *CampoArquivo() const { return m_campoArquivo; }        // «Arquivo da Bíblia»
    QPushButton *BotaoEscolherArquivo() const { return m_botaoEscolherArquivo; }   // «...»
    // The Bibles at hand by name; choosing one opens it as «...» would.
    QComboBox *CaixaBiblioteca() const { return m_caixaBiblioteca; }
    // «Comparar com:»: up to three more Bibles whose verses a search shows beside the open one's.
    QToolButton *BotaoComparar() const { return m_botaoComparar; }
    QMenu *MenuComparar() const { return m_menuComparar; }
    // The Bibles the drop-down and the menu offer; by default BibliotecaBiblias().Listar().
    // Tests put their own folders here, then call AtualizarBiblioteca.
    std::function<std::vector<DescricaoBiblia>()> ListarBiblias;
    // Fills the drop-down and the menu again from ListarBiblias.
    void AtualizarBiblioteca();
    // The files checked in «Comparar com:» that a search shows (stored as "Comparar").
    QStringList BibliasComparadas() const;
    static constexpr int MAXIMO_COMPARADAS = 3;
    QToolButton *BotaoPesquisar() const { return m_botaoPesquisar; }
    QToolButton *BotaoPainel() const { return m_botaoPainel; }            // shows or hides the options
    QToolButton *BotaoAjuda() const { return m_botaoAjuda; }
    // A search's progress bar, drawn as text, and the monitor's status line in the same place.
    QLabel *BarraAndamento() const { return m_barraAndamento; }
    QLabel *LinhaSituacao() const { return m_linhaSituacao; }
    // The options panel (everything below the file field) scrolls in this area on a small screen.
    QScrollArea *AreaPainel() const { return m_areaPainel; }
    QGroupBox *GrupoConfiguracoes() const { return m_grupoConfiguracoes; }   // «Configurações Gerais»
    QGroupBox *GrupoFormatacao() const { return m_grupoFormatacao; }         // «Formatação»
    QGroupBox *GrupoAspas() const { return m_grupoAspas; }
    QGroupBox *GrupoReferencia() const { return m_grupoReferencia; }
    QCheckBox *CaixaMinuciosa() const { return m_caixaMinuciosa; }
    QCheckBox *CaixaMarcarPalavras() const { return m_caixaMarcarPalavras; }
    QCheckBox *CaixaIgnorarAcentos() const { return m_caixaIgnorarAcentos; }
    QCheckBox *CaixaMultipla() const { return m_caixaMultipla; }
    QCheckBox *CaixaEstatisticas() const { return m_caixaEstatisticas; }
    QCheckBox *CaixaSempreVisivel() const { return m_caixaSempreVisivel; }
    QCheckBox *CaixaMonitor() const { return m_caixaMonitor; }               // the clipboard monitor
    QCheckBox *CaixaNotacaoCatolica() const { return m_caixaNotacaoCatolica; }
    QCheckBox *CaixaOrdemDigitada() const { return m_caixaOrdemDigitada; }
    QCheckBox *CaixaQuebraLinhas() const { return m_caixaQuebraLinhas; }
    // The quote style (0..3) and reference style (0..6) option buttons.
    QRadioButton *OpcaoAspas(int indice) const { return m_opcoesAspas[indice]; }
    QRadioButton *OpcaoReferencia(int indice) const { return m_opcoesReferencia[indice]; }
    // The clipboard monitor's timer.
    QTimer *TemporizadorMonitor() const { return m_temporizadorMonitor; }
    // The tray menu: show the window again, pause (or resume) the monitor, and quit.
    QAction *AcaoMostrar() const { return m_acaoMostrar; }
    QAction *AcaoPausarMonitor() const { return m_acaoPausarMonitor; }
    QAction *AcaoSair() const { return m_acaoSair; }

Q_SIGNALS:
    // The activation steps have run (first showing, or back from another window of the program).
    void Ativada();
    // A search started from the button or Enter has finished.
    void PesquisaConcluida();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void CriarControles();
    void CriarPainel();
    void Dispor();
    void AjustarSituacao();
    void LigarEventos();
    void AoMudarFoco(QWindow *janela);
    void Ativar();
    void AjustarNaTela();
    void MudarRef();
    void MudarArqBiblia();
    void EscolherArquivo();
    void EscolherDaBiblioteca(int indice);
    // The drop-down shows the Bible in the file field (none when it is not one of the list).
    void SincronizarBiblioteca();
    void AjustarComparacao();
    // A search with Bibles side by side, on a thread of its own.
    struct FimParalelo {
        std::shared_ptr<const ResultadoParalelo> Resultado;
        QString Referencia;   // as typed, for the name a save proposes
        QString Texto;   // the result's text form and HTML, made on the search's thread
        QString Html;
        QString Erro;    // what went wrong, for an error box
        QString Aviso;   // nothing found
        bool Cancelada = false;
    };
    void IniciarParalelo(const QString &referencia, const QString &palavras, bool dasCaixas);
    void ConcluirParalelo(const FimParalelo &fim);
    void CancelarPesquisa();
    void ConcluirPesquisa(FimPesquisa fim);
    void IniciarPesquisa(const QString &referencia, const QString &palavras, bool dasCaixas);
    // The verse at a position of the result's text opens in its chapter.
    void AbrirVersiculo(qsizetype posicao);
    void IrParaCapitulo(int passo);
    // After a chapter view's search: the buttons around it and the verse asked for.
    void MostrarCapitulo(VisuRap &janela);
    void MostrarCapituloParalelo(VisuRap &janela);
    // The words of the result shown, in one book only (a click on the chart).
    void PesquisarLivro(qint64 livro);
    void MostrarBotaoParar(bool parar);
    bool TratarTecla(QKeyEvent *tecla);
    bool PainelVisivel() const;
    void MostrarSituacao(const QString &situacao);
    void AtualizarBandeja();
    void CriarBandeja();

    QComboBox *m_caixaReferencia = nullptr;
    QComboBox *m_caixaPalavras = nullptr;
    QLabel *m_rotuloReferencia = nullptr;
    QLabel *m_rotuloPalavras = nullptr;
    QLabel *m_rotuloArquivo = nullptr;
    RotuloArquivo *m_campoArquivo = nullptr;
    QPushButton *m_botaoEscolherArquivo = nullptr;
    QComboBox *m_caixaBiblioteca = nullptr;
    QToolButton *m_botaoComparar = nullptr;
    QMenu *m_menuComparar = nullptr;
    std::thread m_paralela;
    std::atomic<bool> m_cancelarParalela{false};
    std::vector<std::unique_ptr<BancoBiblia>> m_bancosParalelos;   // the side-by-side run's connections
    std::shared_ptr<const ResultadoParalelo> m_resultadoDescartado;
    QToolButton *m_botaoPesquisar = nullptr;
    QToolButton *m_botaoPainel = nullptr;
    QToolButton *m_botaoAjuda = nullptr;
    QLabel *m_barraAndamento = nullptr;
    QLabel *m_linhaSituacao = nullptr;
    QScrollArea *m_areaPainel = nullptr;
    QGroupBox *m_grupoConfiguracoes = nullptr;
    QGroupBox *m_grupoFormatacao = nullptr;
    QGroupBox *m_grupoAspas = nullptr;
    QGroupBox *m_grupoReferencia = nullptr;
    QCheckBox *m_caixaMinuciosa = nullptr;
    QCheckBox *m_caixaMarcarPalavras = nullptr;
    QCheckBox *m_caixaIgnorarAcentos = nullptr;
    QCheckBox *m_caixaMultipla = nullptr;
    QCheckBox *m_caixaEstatisticas = nullptr;
    QCheckBox *m_caixaSempreVisivel = nullptr;
    QCheckBox *m_caixaMonitor = nullptr;
    QCheckBox *m_caixaNotacaoCatolica = nullptr;
    QCheckBox *m_caixaOrdemDigitada = nullptr;
    QCheckBox *m_caixaQuebraLinhas = nullptr;
    QRadioButton *m_opcoesAspas[4] = {};
    QRadioButton *m_opcoesReferencia[7] = {};
    QTimer *m_temporizadorMonitor = nullptr;
    QAction *m_acaoMostrar = nullptr;
    QAction *m_acaoPausarMonitor = nullptr;
    QAction *m_acaoSair = nullptr;

    ServicosJanelas &m_servicos;
    std::function<void()> m_encerrar;
    AcessoResultado m_resultado;
    // What a search puts on the clipboard is its own text, not a request for the monitor.
    class ClipboardDaPesquisa : public AreaTransferencia {
    public:
        explicit ClipboardDaPesquisa(ServicosJanelas &servicos) : m_servicos(servicos) {}
        QString Texto() const override { return m_servicos.Clipboard.Texto(); }
        void DefinirTexto(const QString &texto) override
        {
            m_servicos.Clipboard.DefinirTexto(texto);
            m_servicos.Estado.UltimoTextoClipboard = m_servicos.Clipboard.Texto();
        }
        void Limpar() override { m_servicos.Clipboard.Limpar(); }

    private:
        ServicosJanelas &m_servicos;
    };
    ClipboardDaPesquisa m_clipboardDaPesquisa{m_servicos};
    std::unique_ptr<PesquisaEmSegundoPlano> m_motor;
    std::unique_ptr<ReproducaoPesquisa> m_reproducao;
    std::unique_ptr<MonitorClipboard> m_monitor;
    QPointer<frmAbout> m_sobre;
    QPointer<JanelaAjuda> m_ajuda;
    QSystemTrayIcon *m_bandeja = nullptr;
    QMenu *m_menuBandeja = nullptr;
    QList<QWidget *> m_painel;   // what collapsing the window hides
    struct CapituloPedido {
        qint64 Livro = 0;
        qint64 Capitulo = 0;
        qint64 Versiculo = 0;
    };
    std::optional<CapituloPedido> m_capituloPedido;   // the running search shows this chapter
    bool m_ultimaDasCaixas = true;   // the last search was the one the boxes ask for
    QString m_tagBTOp = QStringLiteral("1");
    int m_alturaComPainel = 0;
    bool m_mudandoPainel = false;   // alterajanela is showing or hiding the panel   // the height the user gave the window with the panel shown
    QWindow *m_janelaComFoco = nullptr;
    bool m_ativadaUmaVez = false;
    bool m_pesquisando = false;
    bool m_fecharDepois = false;
    bool m_pesquisarDepois = false;   // Enter came while the monitor was looking a reference up
    bool m_fechada = false;
};
