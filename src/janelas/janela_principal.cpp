// Main window: controls, their handlers, keys, activation, search button and closing.
#include "janelas/janela_principal.h"

#include "nucleo/configuracoes.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/execucao.h"
#include "janelas/acoes_resultado.h"
#include "janelas/controles_principal.h"
#include "janelas/historico.h"
#include "janelas/icones.h"
#include "janelas/janela_ajuda.h"
#include "janelas/janela_sobre.h"
#include "janelas/janelas_comuns.h"
#include "janelas/monitor_clipboard.h"
#include "janelas/posicionamento.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QString ARIAL = u"Arial"_s;
const QString TIMES = u"Times New Roman"_s;

QString Secao()
{
    return QString::fromUtf16(SECAO_PESQUISA);
}

// A stored or typed number; anything else counts as 0 where the window only asks "is it on?".
int NumeroOuZero(const QString &texto)
{
    try {
        return ConverterInteiro16(texto);
    } catch (const ErroNumerado &) {
        return 0;
    }
}

} // namespace

QLTR::QLTR(ServicosJanelas &servicos, std::function<void()> encerrar)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_servicos(servicos),
      m_encerrar(std::move(encerrar)),
      m_resultado(servicos.Config, this)
{
    BandejaDisponivel = &QSystemTrayIcon::isSystemTrayAvailable;
    setObjectName(u"QLTR"_s);
    setWindowTitle(u' ' + QString::fromUtf16(TITULO_PROGRAMA));
    setWindowIcon(IconePrograma());
    setFont(Fonte(u"MS Sans Serif"_s, 8.25));
    setFixedSize(TwipsParaPixelsX(LARGURA_PROJETO), TwipsParaPixelsY(ALTURA_COM_PAINEL - MOLDURA_ALTURA));
    // The design place: the middle of the screen, where a first start (nothing stored) opens.
    const QRect tela = GeometriaTela();
    move(tela.x() + (tela.width() - TwipsParaPixelsX(Largura())) / 2,
         tela.y() + (tela.height() - TwipsParaPixelsY(Altura())) / 2);
    CriarControles();
    AT = new QTimer(this);
    AT->setObjectName(u"AT"_s);
    m_monitor = std::make_unique<MonitorClipboard>(m_servicos, *AT, m_resultado, *this);
    LigarEventos();
    m_servicos.Progresso.DefinirJanela(this, Marcador, ROTULO[0]);
    m_resultado.AreaProtegida = [this] { return AreaDasCaixas(); };
}

QLTR::~QLTR()
{
    // QWidget's destructor, which runs after this one, still closes the window: focus leaves an
    // edited box, which then emits activated(). Nothing may reach this object's handlers by then.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject *filho : findChildren<QObject *>())
        disconnect(filho, nullptr, this, nullptr);
    m_servicos.Progresso.DefinirJanela(nullptr, nullptr, nullptr);
    m_resultado.Descartar();
    delete m_sobre.data();
    delete m_ajuda.data();
}

void QLTR::CriarControles()
{
    Ref[0] = Criar<QComboBox>(this, u"Ref0"_s, 1545, 405, 4605, 315);
    Ref[1] = Criar<QComboBox>(this, u"Ref1"_s, 1365, 765, 4785, 315);
    for (QComboBox *caixa : Ref) {
        caixa->setEditable(true);
        caixa->setCompleter(nullptr);                      // typing must not complete from the list
        caixa->setInsertPolicy(QComboBox::NoInsert);       // the list grows only through AdicionarItem
        caixa->setMaxVisibleItems(MAXIMO_ITENS_HISTORICO);
        // Leaving the box must not pick the list item that matches the text (a pick counts as a
        // change and would make the next search query again).
        disconnect(caixa->lineEdit(), &QLineEdit::editingFinished, caixa, nullptr);
    }
    CriarPainel();

    BTPesq = CriarBotaoFigura(this, u"BTPesq"_s, IconePesquisar(), u" Executar Pesquisa "_s, 195);
    BTPesq->setEnabled(false);
    BTOp = CriarBotaoFigura(this, u"BTOp"_s, IconeOpcoes(), u" Visualizar Configurações Gerais "_s, 585);
    BtHelp = CriarBotaoFigura(this, u"BtHelp"_s, IconeAjuda(), u" Ajuda "_s, 975);
    // The picture buttons show no text; the text they are given carries their Alt key.
    BTPesq->setText(u"Executar &Pesquisa"_s);
    BTOp->setText(u"Visualizar &Configurações Gerais"_s);
    BtHelp->setText(u"&Ajuda"_s);

    Marcador = Criar<QLabel>(this, u"Marcador"_s, 1395, 75, 4755, 285);
    Marcador->setFont(Fonte(ARIAL, 9.75, true));
    Marcador->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette paleta = Marcador->palette();
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::Highlight));
    Marcador->setPalette(paleta);
    Marcador->hide();
    // While no search runs, the bar's place holds the monitor's status line.
    Situacao = Criar<QLabel>(this, u"Situacao"_s, 1395, 75, 4755, 285);
    Situacao->setTextFormat(Qt::PlainText);
    Situacao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Situacao->hide();
    Marcador->raise();

    // The tray icon's menu; the icon itself is made when the window first leaves the screen.
    m_menuBandeja = new QMenu(this);
    m_menuBandeja->setObjectName(u"menuBandeja"_s);
    AcaoMostrar = m_menuBandeja->addAction(u"Mostrar o Quiltora"_s);
    AcaoPausarMonitor = m_menuBandeja->addAction(u"Ligar o Monitor"_s);
    m_menuBandeja->addSeparator();
    AcaoSair = m_menuBandeja->addAction(u"Sair"_s);

    // Alt and the underlined letter of a label go to its box (the buddy).
    ROTULO[0] = CriarRotulo(this, u"ROTULO0"_s, u"&Ref. Bíblica:"_s, 285, 465, 1155, 315);
    ROTULO[1] = CriarRotulo(this, u"ROTULO1"_s, u"&Encontrar:"_s, 285, 825, 975, 240);
    ROTULO[0]->setBuddy(Ref[0]);
    ROTULO[1]->setBuddy(Ref[1]);

    setTabOrder(Ref[0], Ref[1]);
    setTabOrder(Ref[1], ArqBiblia);
    setTabOrder(ArqBiblia, DefArq);
}

void QLTR::CriarPainel()
{
    ROTULO[2] = CriarRotulo(this, u"ROTULO2"_s, u"Arquivo da &Bíblia:"_s, 285, 1440, 1710, 240);
    ArqBiblia = Criar<RotuloArquivo>(this, u"ArqBiblia"_s, 2025, 1410, 3735, 315);
    ROTULO[2]->setBuddy(ArqBiblia);
    DefArq = Criar<QPushButton>(this, u"DefArq"_s, 5775, 1410, 375, 320);
    DefArq->setText(u"..."_s);
    // «...» has no letter to underline: Alt+S (Selecionar) is said in its tip.
    DefArq->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    DefArq->setToolTip(u"Selecionar o arquivo da Bíblia (Alt+S)"_s);

    Frame2 = CriarMoldura(this, u"Frame2"_s, u" Configurações Gerais: "_s, Fonte(ARIAL, 9.75, true), 255, 1800, 5910, 1515);
    PM = CriarCaixa(Frame2, u"PM"_s, u"Pesquisa Minuciosa"_s, 150, 270, 1935, 270);
    MP = CriarCaixa(Frame2, u"MP"_s, u"Marcar Palavras"_s, 2235, 270, 1620, 270);
    IA = CriarCaixa(Frame2, u"IA"_s, u"Ignorar Acentos"_s, 4230, 270, 1650, 270);
    POV = CriarCaixa(Frame2, u"POV"_s, u"Pesquisa Múltipla"_s, 150, 570, 1770, 270);
    VE = CriarCaixa(Frame2, u"VE"_s, u"Mostrar Estatísticas"_s, 2235, 570, 1935, 270);
    SV = CriarCaixa(Frame2, u"SV"_s, u"Sempre Visível"_s, 4320, 570, 1500, 270);
    CAT = CriarCaixa(Frame2, u"CAT"_s, u"Monitorar Conteúdo da Área de Transferência para Pesquisa"_s, 150, 870, 5655, 270);
    NC = CriarCaixa(Frame2, u"NC"_s, u"Notação Católica (Jo 3,16)"_s, 150, 1170, 3500, 270);
    OD = CriarCaixa(Frame2, u"OD"_s, u"Ordem Digitada"_s, 3840, 1170, 1800, 270);
    OD->setToolTip(u"Marcada: as referências de uma lista vêm na ordem em que foram digitadas. "
                   "Desmarcada: na ordem da Bíblia."_s);
    // Three states: off, on, and in between the automatic notation, read from each reference.
    NC->setTristate(true);
    NC->setToolTip(u"Marcada: «Jo 3,16» é o capítulo 3, versículo 16. Desmarcada: a vírgula separa capítulos. "
                   "Meio marcada (Automática, o padrão): cada referência é lida pelo que mostra."_s);

    Frame1 = CriarMoldura(this, u"Frame1"_s, u" Formatação: "_s, Fonte(ARIAL, 9.75, true), 255, 3450, 5895, 2205);
    FASPAS = CriarMoldura(Frame1, u"FASPAS"_s, u" Aspas: "_s, Fonte(TIMES, 11.25), 150, 240, 1665, 1545);
    ASPAS[0] = CriarOpcao(FASPAS, u"ASPAS0"_s, u"Nenhuma"_s, 90, 270, 1185);
    ASPAS[1] = CriarOpcao(FASPAS, u"ASPAS1"_s, u"\"Normais\""_s, 90, 570, 1185);
    ASPAS[2] = CriarOpcao(FASPAS, u"ASPAS2"_s, u"“Inglesas”"_s, 90, 870, 1155);
    ASPAS[3] = CriarOpcao(FASPAS, u"ASPAS3"_s, u"(Parênteses)"_s, 90, 1170, 1485);
    FREF = CriarMoldura(Frame1, u"FREF"_s, u" Referência: "_s, Fonte(TIMES, 11.25), 1950, 240, 3795, 1545);
    REFER[0] = CriarOpcao(FREF, u"REFER0"_s, u"Só Referência"_s, 90, 270, 1575);
    REFER[1] = CriarOpcao(FREF, u"REFER1"_s, u"Sem Referência"_s, 90, 570, 1605);
    REFER[2] = CriarOpcao(FREF, u"REFER2"_s, u"Referência Geral"_s, 1770, 270, 1875);
    REFER[3] = CriarOpcao(FREF, u"REFER3"_s, u"Referência no Final"_s, 1770, 570, 1875);
    REFER[4] = CriarOpcao(FREF, u"REFER4"_s, u"Referência Capítulo e Versículos"_s, 90, 870, 2955);
    REFER[5] = CriarOpcao(FREF, u"REFER5"_s, u"Referência Versículo a Versículo"_s, 90, 1170, 2955);
    REFER[6] = CriarOpcao(FREF, u"REFER6"_s, QString(), 3000, 1170, 675);
    REFER[6]->setToolTip(u"Referência depois de cada versículo"_s);
    QLIN = CriarCaixa(Frame1, u"QLIN"_s, u"Usar Quebra de Linhas"_s, 3630, 1800, 2145, 315);

    m_painel = {ROTULO[2], ArqBiblia, DefArq, Frame2, Frame1};
}

void QLTR::LigarEventos()
{
    qApp->installEventFilter(this);   // keyboard preview: this window sees every key first
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &QLTR::AoMudarFoco);

    connect(BTPesq, &QToolButton::clicked, this, &QLTR::Pesquisar);
    connect(BTOp, &QToolButton::clicked, this, &QLTR::AlternarPainel);
    connect(BtHelp, &QToolButton::clicked, this, [this] { MostrarAjuda(); });
    for (QComboBox *caixa : Ref) {
        connect(caixa, &QComboBox::editTextChanged, this, &QLTR::MudarRef);
        connect(caixa, &QComboBox::activated, this, &QLTR::MudarRef);
    }
    connect(ArqBiblia, &RotuloArquivo::LegendaMudou, this, &QLTR::MudarArqBiblia);
    connect(DefArq, &QPushButton::clicked, this, &QLTR::EscolherArquivo);

    Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    for (int i = 0; i < 4; ++i)
        connect(ASPAS[i], &QRadioButton::toggled, this, [&opcoes, i](bool marcado) {
            if (marcado)
                opcoes.Aspas = qint16(i);
        });
    for (int i = 0; i < 7; ++i)
        connect(REFER[i], &QRadioButton::toggled, this, [&opcoes, i](bool marcado) {
            if (marcado)
                opcoes.Referencia = qint16(i);
        });
    const auto ligarCaixa = [this](QCheckBox *caixa, std::function<void(qint16)> tratar) {
        connect(caixa, &QCheckBox::stateChanged, this, [caixa, tratar] { tratar(qint16(ValorCaixa(caixa))); });
    };
    ligarCaixa(QLIN, [&opcoes](qint16 valor) { opcoes.QuebraLinha = valor; });
    ligarCaixa(MP, [&opcoes](qint16 valor) { opcoes.MarcarPalavras = valor; });
    ligarCaixa(PM, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Minuciosa = valor;
    });
    ligarCaixa(IA, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.IgnorarAcentos = valor;
    });
    ligarCaixa(NC, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Catolica = valor;
    });
    ligarCaixa(OD, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.OrdemDigitada = valor;
    });
    ligarCaixa(POV, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Multipla = valor;
    });
    ligarCaixa(VE, [&opcoes](qint16 valor) { opcoes.Estatisticas = valor; });
    ligarCaixa(SV, [this](qint16 valor) {
        IgnorarFalha([&] { GravarConfig(m_servicos.Config, Secao(), u"SempreVisível"_s, QString::number(valor)); });
        IgnorarFalha([this] { m_servicos.Config.Salvar(); });
        DefinirSempreVisivel(this, valor != 0);
    });
    ligarCaixa(CAT, [this](qint16 valor) { m_monitor->AlterarCAT(valor); });

    connect(m_monitor.get(), &MonitorClipboard::SituacaoMudou, this, &QLTR::MostrarSituacao);
    connect(AcaoMostrar, &QAction::triggered, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    // The same as the check box (and stored as it is); not while a search is using the clipboard.
    connect(AcaoPausarMonitor, &QAction::triggered, this, [this] {
        if (!m_pesquisando)
            CAT->setChecked(ValorCaixa(CAT) == 0);
    });
    connect(AcaoSair, &QAction::triggered, this, &QWidget::close);
}

// --- Load, layout, activation ---------------------------------------------------------------

void QLTR::Carregar()
{
    IgnorarFalha([this] { RestaurarJanela(m_servicos.Config, *this, Secao()); });
    IgnorarFalha([this] {
        const QString lido = LerConfig(m_servicos.Config, Secao(), u"VR"_s, m_tagBTOp);
        m_tagBTOp = QString::number(ConverterInteiro16(lido));
    });
    alterajanela();
    AjustarNaTela();
    IgnorarFalha([this] { LerItensRefs(m_servicos.Config, Ref[0], Ref[1]); });
    IgnorarFalha([this] { m_servicos.Estado.UltimoTextoClipboard = Aparar(m_servicos.Clipboard.Texto()); });
    IgnorarFalha([this] {
        if (m_servicos.RegistrarAssociacao)
            m_servicos.RegistrarAssociacao();
    });
    show();
    activateWindow();
    alterajanela();
    Ref[0]->setFocus();
}

// The border a window manager adds around a window, before it is shown: the design's.
QSize QLTR::MolduraEstimada()
{
    return QSize(TwipsParaPixelsX(VisuRap::MOLDURA_LARGURA), TwipsParaPixelsY(VisuRap::MOLDURA_ALTURA));
}

// The two input boxes with their labels, on the screen; empty while the window is not shown.
QRect QLTR::AreaDasCaixas() const
{
    if (!isVisible())
        return QRect();
    QRect area;
    for (const QWidget *controle : {static_cast<QWidget *>(ROTULO[0]), static_cast<QWidget *>(Ref[0]),
                                    static_cast<QWidget *>(ROTULO[1]), static_cast<QWidget *>(Ref[1])})
        area |= QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
    return area;
}

bool QLTR::PainelVisivel() const
{
    return NumeroOuZero(m_tagBTOp) == 1;
}

void QLTR::alterajanela()
{
    const bool painel = PainelVisivel();
    setFixedHeight(TwipsParaPixelsY((painel ? ALTURA_COM_PAINEL : ALTURA_SEM_PAINEL) - MOLDURA_ALTURA));
    for (QWidget *controle : std::as_const(m_painel))
        controle->setVisible(painel);
    IgnorarFalha([this] { GravarConfig(m_servicos.Config, Secao(), u"VR"_s, m_tagBTOp); });
    IgnorarFalha([this] { m_servicos.Config.Salvar(); });
}

void QLTR::AlternarPainel()
{
    m_tagBTOp = PainelVisivel() ? u"0"_s : u"1"_s;
    alterajanela();
    Ref[0]->setFocus();
}

// Only the right and bottom edges are tested, as the window always did; a window still out of
// reach after that (far above or left of every screen) is centred too.
void QLTR::AjustarNaTela()
{
    const QRect tela = GeometriaTela();
    const int altura = TwipsParaPixelsY(Altura());
    const int largura = TwipsParaPixelsX(Largura());
    const QPoint centro(tela.x() + (tela.width() - largura) / 2, tela.y() + (tela.height() - altura) / 2);
    if (tela.height() - altura < pos().y() - tela.y() || tela.width() - largura < pos().x() - tela.x())
        move(centro);
    if (!Alcancavel(QRect(pos(), QSize(largura, altura))))
        move(centro);
}

// Activation counts at the first showing and when the focus comes back from another window of
// the program (the result window, About, a message box); coming back from another application
// does not. The steps run after the events already queued, as "let pending events run" asks.
void QLTR::AoMudarFoco(QWindow *janela)
{
    QWindow *anterior = m_janelaComFoco;
    m_janelaComFoco = janela;
    if (!janela || janela != windowHandle())
        return;
    bool conta = !m_ativadaUmaVez;
    if (anterior && anterior != janela && QGuiApplication::allWindows().contains(anterior)
        && anterior->type() != Qt::Popup && anterior->type() != Qt::ToolTip)
        conta = true;
    if (!conta)
        return;
    m_ativadaUmaVez = true;
    QTimer::singleShot(0, this, &QLTR::Ativar);
}

void QLTR::Ativar()
{
    if (m_fechada)
        return;
    IgnorarFalha([this] { DefineOpções(); });
    DefinirSempreVisivel(this, ValorCaixa(SV) != 0);
    Q_EMIT Ativada();
}

void QLTR::DefineOpções()
{
    const Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    for (int i = 0; i < 4; ++i)
        if (i == opcoes.Aspas) {
            ASPAS[i]->setChecked(true);
            break;
        }
    for (int i = 0; i < 7; ++i)
        if (i == opcoes.Referencia) {
            REFER[i]->setChecked(true);
            break;
        }
    DefinirValorCaixa(QLIN, opcoes.QuebraLinha);
    ArqBiblia->DefinirLegenda(opcoes.Arquivo);
    DefinirValorCaixa(MP, opcoes.MarcarPalavras);
    DefinirValorCaixa(PM, opcoes.Minuciosa);
    DefinirValorCaixa(POV, opcoes.Multipla);
    DefinirValorCaixa(IA, opcoes.IgnorarAcentos);
    DefinirValorCaixa(VE, opcoes.Estatisticas);
    DefinirValorCaixa(NC, opcoes.Catolica);
    DefinirValorCaixa(OD, opcoes.OrdemDigitada);
    DefinirValorCaixa(CAT, ConverterInteiro16(LerConfig(m_servicos.Config, Secao(), u"AT"_s, u"0"_s)));
    DefinirValorCaixa(SV, ConverterInteiro16(LerConfig(m_servicos.Config, Secao(), u"SempreVisível"_s, u"0"_s)));
}

void QLTR::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // Changing the flag re-creates the native window, which is no thing to do inside its own
    // resize; it waits for the event queue.
    QTimer::singleShot(0, this, [this] {
        int valor = 0;
        IgnorarFalha([&] { valor = NumeroOuZero(LerConfig(m_servicos.Config, Secao(), u"SempreVisível"_s, u"0"_s)); });
        DefinirSempreVisivel(this, valor != 0);
    });
}

// --- Input boxes, Bible file ------------------------------------------------------------------

void QLTR::MudarRef()
{
    m_servicos.Estado.OpcoesPesquisa.RefazerConsulta = -1;
    BTPesq->setEnabled(!m_pesquisando && (!Ref[0]->currentText().isEmpty() || !Ref[1]->currentText().isEmpty()));
}

void QLTR::MudarArqBiblia()
{
    Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    opcoes.RefazerConsulta = -1;
    opcoes.Arquivo = ArqBiblia->text();
    IgnorarFalha([this] { m_servicos.Banco.Fechar(); });
    IgnorarFalha([this, &opcoes] { m_servicos.Banco.Abrir(opcoes.Arquivo); });
}

void QLTR::EscolherArquivo()
{
    const QString caminho = SelecionarArquivoBiblia(m_servicos.Dialogo, this);
    if (!caminho.isEmpty())
        ArqBiblia->DefinirLegenda(caminho);
}

// --- Search, keys, cancelling ------------------------------------------------------------------

void QLTR::Pesquisar()
{
    if (m_pesquisando)
        return;
    AT->stop();
    BTPesq->setEnabled(false);
    m_pesquisando = true;

    VisuRap &janela = m_resultado.Janela();
    janela.LimparAviso();
    janela.DefinirOcupada(true);
    janela.Acoes().DefinirReferencia(Aparar(Ref[0]->currentText()));
    ControleResultado &controle = janela.Controle();
    IgnorarFalha([&] {
        controle.DefinirTexto(QString());
        controle.DefinirSelNegrito(false);
        controle.DefinirSelCor(CorRgb(0, 0, 0));
    });
    IgnorarFalha([this] { AdicionarItem(Ref[0], Ref[0]->currentText()); });
    IgnorarFalha([this] { AdicionarItem(Ref[1], Ref[1]->currentText()); });

    EstadoPrograma &estado = m_servicos.Estado;
    ContextoPesquisa contexto = m_servicos.Contexto();
    ExecutarPesquisa(contexto, controle, estado.OpcoesPesquisa, Aparar(Ref[0]->currentText()),
                     Aparar(Ref[1]->currentText()), -1);
    // The reader starts at the first verse; the statistics, when asked for, wait at the end.
    IgnorarFalha([&] { controle.DefinirSelInicio(0); });
    janela.OferecerCores(estado.UltimoTextoClipboard);

    janela.DefinirOcupada(false);
    janela.Mostrar();
    m_pesquisando = false;
    BTPesq->setEnabled(true);
    if (ValorCaixa(CAT) != 0)
        AT->start();
    Q_EMIT PesquisaConcluida();
    if (m_fecharDepois)
        close();
}

void QLTR::CancelarPesquisa()
{
    m_servicos.Estado.PesquisaCancelada = -1;
}

// Keyboard preview and, while a search runs, the guard that lets only Esc and a double-click on
// the background through: nothing else may touch the options or the boxes the run is using.
bool QLTR::eventFilter(QObject *objeto, QEvent *evento)
{
    if (!objeto->isWidgetType())
        return false;
    auto *controle = static_cast<QWidget *>(objeto);
    if (controle->window() != this)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // In the file field Enter confirms the path typed there; it starts no search.
        if (controle == ArqBiblia && !m_pesquisando && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            ArqBiblia->Confirmar();
            return true;
        }
        return TratarTecla(tecla);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return m_pesquisando && controle != this;
    case QEvent::Shortcut:   // an Alt key is a click or a move of the focus: not while a search runs
        return m_pesquisando;
    case QEvent::Show:
    case QEvent::Hide:
        if (controle == Marcador)   // the search's bar and the status line take turns
            Situacao->setVisible(Marcador->isHidden() && !Situacao->toolTip().isEmpty());
        return false;
    case QEvent::FocusIn:
        for (QComboBox *caixa : Ref)
            if (controle == caixa || controle == caixa->lineEdit())
                SelecionarTudo(caixa);
        return false;
    default:
        return false;
    }
}

bool QLTR::TratarTecla(QKeyEvent *tecla)
{
    if (tecla->key() == Qt::Key_Escape) {
        QApplication::beep();
        CancelarPesquisa();
        return m_pesquisando;
    }
    if (m_pesquisando)
        return true;
    switch (tecla->key()) {
    case Qt::Key_F1:
        MostrarAjuda();
        return true;
    case Qt::Key_F2:
        AlternarPainel();
        return true;
    case Qt::Key_F3:
        MostrarSobre();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!BTPesq->isEnabled())
            return false;
        Pesquisar();
        return true;
    default:
        return false;
    }
}

void QLTR::mouseDoubleClickEvent(QMouseEvent *evento)
{
    CancelarPesquisa();
    QWidget::mouseDoubleClickEvent(evento);
}

// --- Other windows ---------------------------------------------------------------------------

void QLTR::MostrarSobre()
{
    if (!m_sobre) {
        m_sobre = new frmAbout(m_servicos.Banco, ValorCaixa(SV) != 0, this);
        connect(m_sobre, &frmAbout::AjudaPedida, this, &QLTR::MostrarAjuda);
        AfastarDe(*m_sobre, AreaDasCaixas(), GeometriaTela(), MolduraEstimada());
    }
    m_sobre->show();
    m_sobre->raise();
    m_sobre->activateWindow();
}

void QLTR::MostrarAjuda(const QString &ancora)
{
    if (!m_ajuda) {
        m_ajuda = new JanelaAjuda(this);
        const QRect tela = GeometriaTela();
        m_ajuda->move(tela.x() + (tela.width() - m_ajuda->width()) / 2, tela.y() + (tela.height() - m_ajuda->height()) / 2);
        AfastarDe(*m_ajuda, AreaDasCaixas(), tela, MolduraEstimada());
    }
    m_ajuda->show();
    if (!ancora.isEmpty())
        m_ajuda->Navegador()->setSource(QUrl(u"qrc:/ajuda/ajuda.html#"_s + ancora));
    m_ajuda->raise();
    m_ajuda->activateWindow();
}

// --- The monitor's status line and the tray ----------------------------------------------------

void QLTR::MostrarSituacao(const QString &situacao)
{
    Situacao->setToolTip(situacao);
    Situacao->setText(Situacao->fontMetrics().elidedText(situacao, Qt::ElideRight, Situacao->width() - 4));
    Situacao->setVisible(!situacao.isEmpty() && Marcador->isHidden());
    AtualizarBandeja();
}

void QLTR::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange)
        AtualizarBandeja();
}

void QLTR::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    AtualizarBandeja();
}

void QLTR::hideEvent(QHideEvent *evento)
{
    QWidget::hideEvent(evento);
    AtualizarBandeja();
}

// The icon is there while the window is minimised or hidden, and the program still running, on a
// desktop with a tray; without one nothing is made.
void QLTR::AtualizarBandeja()
{
    if (!m_monitor)   // still being made
        return;
    AcaoPausarMonitor->setText(ValorCaixa(CAT) != 0 ? u"Pausar o Monitor"_s : u"Ligar o Monitor"_s);
    const bool foraDaTela = m_ativadaUmaVez && !m_fechada && (isMinimized() || !isVisible());
    if (foraDaTela && !m_bandeja && BandejaDisponivel && BandejaDisponivel())
        CriarBandeja();
    if (!m_bandeja)
        return;
    const QString situacao = m_monitor->Situacao().isEmpty() ? SituacaoDesligado() : m_monitor->Situacao();
    m_bandeja->setToolTip(u"Quiltora\n"_s + situacao);
    m_bandeja->setVisible(foraDaTela);
}

void QLTR::CriarBandeja()
{
    m_bandeja = new QSystemTrayIcon(IconePrograma(), this);
    m_bandeja->setObjectName(u"Bandeja"_s);
    m_bandeja->setContextMenu(m_menuBandeja);
    connect(m_bandeja, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason motivo) {
        if (motivo == QSystemTrayIcon::Trigger || motivo == QSystemTrayIcon::DoubleClick)
            AcaoMostrar->trigger();
    });
}

// --- Closing -----------------------------------------------------------------------------------

// The window saves its position, the history and the options (one write of the settings file) and
// the program ends; the other windows go without their own close handlers. Closing during a search
// first stops the search.
void QLTR::closeEvent(QCloseEvent *evento)
{
    if (m_pesquisando) {
        CancelarPesquisa();
        m_fecharDepois = true;
        evento->ignore();
        return;
    }
    m_fechada = true;
    AT->stop();
    if (m_bandeja)
        m_bandeja->hide();
    hide();
    setWindowState(Qt::WindowNoState);
    IgnorarFalha([this] { GravarPosicaoJanela(m_servicos.Config, *this, Secao()); });
    IgnorarFalha([this] { GravarItensRefs(m_servicos.Config, Ref[0], Ref[1]); });
    IgnorarFalha([this] { GravarOpcoes(m_servicos.Config, m_servicos.Estado); });
    // Everything above, in one write of the settings file.
    IgnorarFalha([this] { m_servicos.Config.Salvar(); });
    m_resultado.Descartar();
    delete m_sobre.data();
    delete m_ajuda.data();
    evento->accept();
    if (m_encerrar)
        m_encerrar();
}

// --- Placement in twips --------------------------------------------------------------------------

float QLTR::Topo() const
{
    return float(PixelsParaTwipsY(pos().y()));
}

float QLTR::Esquerda() const
{
    return float(PixelsParaTwipsX(pos().x()));
}

float QLTR::Altura() const
{
    return float(PixelsParaTwipsY(height()) + MOLDURA_ALTURA);
}

float QLTR::Largura() const
{
    return float(PixelsParaTwipsX(width()) + MOLDURA_LARGURA);
}

void QLTR::DefinirTopo(float twips)
{
    move(pos().x(), TwipsParaPixelsY(twips));
}

void QLTR::DefinirEsquerda(float twips)
{
    move(TwipsParaPixelsX(twips), pos().y());
}

void QLTR::DefinirAltura(float twips)
{
    setFixedHeight(qMax(1, TwipsParaPixelsY(twips - MOLDURA_ALTURA)));
}

// The width is the design's; a stored one is taken only within what a screen can show.
void QLTR::DefinirLargura(float twips)
{
    setFixedWidth(qBound(48, TwipsParaPixelsX(twips - MOLDURA_LARGURA), qMax(48, GeometriaTela().width())));
}
