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

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QAction;
class QMenu;
class QRadioButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class MonitorClipboard;

class QLTR : public QWidget, public JanelaPosicionavel {
    Q_OBJECT
public:
    static constexpr double LARGURA_PROJETO = 6330;      // inner width, twips
    static constexpr double ALTURA_COM_PAINEL = 6330;    // outer heights, twips
    static constexpr double ALTURA_SEM_PAINEL = 1730;
    static constexpr double MOLDURA_LARGURA = 90;        // border and caption the design counted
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

    // The search button's click (and Enter).
    void Pesquisar();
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

    QToolButton *BTPesq = nullptr;
    QToolButton *BTOp = nullptr;
    QToolButton *BtHelp = nullptr;
    QLabel *Marcador = nullptr;
    QLabel *ROTULO[3] = {};
    QComboBox *Ref[2] = {};
    RotuloArquivo *ArqBiblia = nullptr;
    QPushButton *DefArq = nullptr;
    QGroupBox *Frame2 = nullptr;
    QCheckBox *PM = nullptr;
    QCheckBox *MP = nullptr;
    QCheckBox *POV = nullptr;
    QCheckBox *VE = nullptr;
    QCheckBox *SV = nullptr;
    QCheckBox *CAT = nullptr;
    QCheckBox *IA = nullptr;   // «Ignorar Acentos»
    QCheckBox *NC = nullptr;   // the Catholic notation of references
    QCheckBox *OD = nullptr;   // a list of references in the order typed
    QGroupBox *Frame1 = nullptr;
    QGroupBox *FASPAS = nullptr;
    QRadioButton *ASPAS[4] = {};
    QGroupBox *FREF = nullptr;
    QRadioButton *REFER[7] = {};
    QCheckBox *QLIN = nullptr;
    QTimer *AT = nullptr;
    QLabel *Situacao = nullptr;              // the monitor's status line, top right
    QAction *AcaoMostrar = nullptr;          // the tray menu: show the window again,
    QAction *AcaoPausarMonitor = nullptr;    // pause (or resume) the monitor,
    QAction *AcaoSair = nullptr;             // and quit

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
    void LigarEventos();
    void AoMudarFoco(QWindow *janela);
    void Ativar();
    void AjustarNaTela();
    void MudarRef();
    void MudarArqBiblia();
    void EscolherArquivo();
    void CancelarPesquisa();
    bool TratarTecla(QKeyEvent *tecla);
    bool PainelVisivel() const;
    void MostrarSituacao(const QString &situacao);
    void AtualizarBandeja();
    void CriarBandeja();

    ServicosJanelas &m_servicos;
    std::function<void()> m_encerrar;
    AcessoResultado m_resultado;
    std::unique_ptr<MonitorClipboard> m_monitor;
    QPointer<frmAbout> m_sobre;
    QPointer<JanelaAjuda> m_ajuda;
    QSystemTrayIcon *m_bandeja = nullptr;
    QMenu *m_menuBandeja = nullptr;
    QList<QWidget *> m_painel;   // what collapsing the window hides
    QString m_tagBTOp = QStringLiteral("1");
    QWindow *m_janelaComFoco = nullptr;
    bool m_ativadaUmaVez = false;
    bool m_pesquisando = false;
    bool m_fecharDepois = false;
    bool m_fechada = false;
};
