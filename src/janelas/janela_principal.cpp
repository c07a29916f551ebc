// Main window: controls, their handlers, keys, activation, search button and closing.
#include "janelas/janela_principal.h"

#include "nucleo/configuracoes.h"
#include "referencia/nomes_usuais.h"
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
#include "janelas/tabela_paralela.h"
#include "nucleo/erros.h"
#include "pesquisa/formatador.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    CriarControles();
    Dispor();
    // A first start (nothing stored) opens in the middle of the screen, at the size the layout
    // asks for, within what the screen shows.
    const QRect tela = GeometriaTela();
    resize(CaberNaTela(sizeHint(), MolduraEstimada()));
    move(tela.x() + (tela.width() - TwipsParaPixelsX(Largura())) / 2,
         tela.y() + (tela.height() - TwipsParaPixelsY(Altura())) / 2);
    m_temporizadorMonitor = new QTimer(this);
    m_temporizadorMonitor->setObjectName(u"AT"_s);
    m_motor = std::make_unique<PesquisaEmSegundoPlano>(m_servicos.Tempo);
    m_reproducao = std::make_unique<ReproducaoPesquisa>(*m_motor);
    m_monitor = std::make_unique<MonitorClipboard>(m_servicos, *m_temporizadorMonitor, m_resultado, *this, *m_reproducao);
    LigarEventos();
    m_servicos.Progresso.DefinirJanela(this, m_barraAndamento, m_rotuloReferencia);
    m_resultado.AreaProtegida = [this] { return AreaDasCaixas(); };
    m_resultado.AoCriar = [this](VisuRap &janela) {
        connect(&janela, &VisuRap::VersiculoEscolhido, this, &QLTR::AbrirVersiculo);
        connect(&janela, &VisuRap::VersiculoParaleloEscolhido, this, &QLTR::AbrirCapitulo);
        connect(&janela, &VisuRap::ParadaPedida, this, &QLTR::CancelarPesquisa);
        connect(&janela, &VisuRap::CapituloPedido, this, &QLTR::IrParaCapitulo);
        connect(&janela, &VisuRap::LivroPedido, this, &QLTR::PesquisarLivro);
    };
}

QLTR::~QLTR()
{
    // QWidget's destructor, which runs after this one, still closes the window: focus leaves an
    // edited box, which then emits activated(). Nothing may reach this object's handlers by then.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject *filho : findChildren<QObject *>())
        disconnect(filho, nullptr, this, nullptr);
    // A search still running stops before the result window it writes into goes.
    m_reproducao.reset();
    m_motor.reset();
    m_cancelarParalela = true;
    if (m_paralela.joinable())
        m_paralela.join();
    m_servicos.Progresso.DefinirJanela(nullptr, nullptr, nullptr);
    m_resultado.Descartar();
    delete m_sobre.data();
    delete m_ajuda.data();
}

void QLTR::CriarControles()
{
    m_botaoPesquisar = CriarBotaoFigura(this, u"BTPesq"_s, IconePesquisar(), u" Executar Pesquisa "_s);
    m_botaoPesquisar->setEnabled(false);
    m_botaoPainel = CriarBotaoFigura(this, u"BTOp"_s, IconeOpcoes(), u" Visualizar Configurações Gerais "_s);
    m_botaoAjuda = CriarBotaoFigura(this, u"BtHelp"_s, IconeAjuda(), u" Ajuda "_s);
    // The picture buttons show no text; the text they are given carries their Alt key.
    m_botaoPesquisar->setText(u"Executar &Pesquisa"_s);
    m_botaoPainel->setText(u"Visualizar &Configurações Gerais"_s);
    m_botaoAjuda->setText(u"&Ajuda"_s);

    m_barraAndamento = Criar<QLabel>(this, u"Marcador"_s);
    QFont negrito = m_barraAndamento->font();
    negrito.setBold(true);
    m_barraAndamento->setFont(negrito);
    m_barraAndamento->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette paleta = m_barraAndamento->palette();
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::Highlight));
    m_barraAndamento->setPalette(paleta);
    // While no search runs, the bar's place holds the monitor's status line.
    m_linhaSituacao = Criar<QLabel>(this, u"Situacao"_s);
    m_linhaSituacao->setTextFormat(Qt::PlainText);
    m_linhaSituacao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Neither asks the window for room: their text is cut to the place they are given, and the
    // place stays laid out while both are hidden.
    for (QLabel *rotulo : {m_barraAndamento, m_linhaSituacao}) {
        QSizePolicy politica(QSizePolicy::Ignored, QSizePolicy::Fixed);
        politica.setRetainSizeWhenHidden(true);
        rotulo->setSizePolicy(politica);
        rotulo->setMinimumHeight(m_botaoPesquisar->sizeHint().height());
        rotulo->hide();
    }
    m_barraAndamento->raise();

    // The tray icon's menu; the icon itself is made when the window first leaves the screen.
    m_menuBandeja = new QMenu(this);
    m_menuBandeja->setObjectName(u"menuBandeja"_s);
    m_acaoMostrar = m_menuBandeja->addAction(u"Mostrar o Quiltora"_s);
    m_acaoPausarMonitor = m_menuBandeja->addAction(u"Ligar o Monitor"_s);
    m_menuBandeja->addSeparator();
    m_acaoSair = m_menuBandeja->addAction(u"Sair"_s);

    // Alt and the underlined letter of a label go to its box (the buddy).
    m_rotuloReferencia = CriarRotulo(this, u"ROTULO0"_s, u"&Ref. Bíblica:"_s);
    m_caixaReferencia = Criar<QComboBox>(this, u"Ref0"_s);
    m_rotuloPalavras = CriarRotulo(this, u"ROTULO1"_s, u"&Encontrar:"_s);
    m_caixaPalavras = Criar<QComboBox>(this, u"Ref1"_s);
    m_rotuloReferencia->setBuddy(m_caixaReferencia);
    m_rotuloPalavras->setBuddy(m_caixaPalavras);
    for (QComboBox *caixa : {m_caixaReferencia, m_caixaPalavras}) {
        caixa->setEditable(true);
        caixa->setCompleter(nullptr);                      // typing must not complete from the list
        caixa->setInsertPolicy(QComboBox::NoInsert);       // the list grows only through AdicionarItem
        caixa->setMaxVisibleItems(MAXIMO_ITENS_HISTORICO);
        // A long history item must not widen the window.
        caixa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        caixa->setMinimumContentsLength(20);
        caixa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Leaving the box must not pick the list item that matches the text (a pick counts as a
        // change and would make the next search query again).
        disconnect(caixa->lineEdit(), &QLineEdit::editingFinished, caixa, nullptr);
    }
    CriarPainel();

    // The order the keyboard goes round: the boxes, the file, the options from the top, then
    // the toolbar.
    const QList<QWidget *> ordem{m_caixaReferencia, m_caixaPalavras, m_caixaBiblioteca, m_campoArquivo,
                                 m_botaoEscolherArquivo, m_botaoComparar,
                                 m_caixaMinuciosa, m_caixaMarcarPalavras, m_caixaIgnorarAcentos, m_caixaMultipla,
                                 m_caixaEstatisticas, m_caixaSempreVisivel, m_caixaMonitor, m_caixaNotacaoCatolica,
                                 m_caixaOrdemDigitada, m_opcoesAspas[0], m_opcoesAspas[1], m_opcoesAspas[2],
                                 m_opcoesAspas[3], m_opcoesReferencia[0], m_opcoesReferencia[1],
                                 m_opcoesReferencia[2], m_opcoesReferencia[3], m_opcoesReferencia[4],
                                 m_opcoesReferencia[5], m_opcoesReferencia[6], m_caixaQuebraLinhas,
                                 m_botaoPesquisar, m_botaoPainel, m_botaoAjuda};
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void QLTR::CriarPainel()
{
    m_rotuloArquivo = CriarRotulo(this, u"ROTULO2"_s, u"Arquivo da &Bíblia:"_s);
    m_campoArquivo = Criar<RotuloArquivo>(this, u"ArqBiblia"_s);
    m_rotuloArquivo->setBuddy(m_campoArquivo);
    m_botaoEscolherArquivo = Criar<QPushButton>(this, u"DefArq"_s);
    m_botaoEscolherArquivo->setText(u"..."_s);
    m_botaoEscolherArquivo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_botaoEscolherArquivo->setFixedWidth(m_botaoEscolherArquivo->fontMetrics().horizontalAdvance(u"..."_s) * 3 + 12);
    // «...» has no letter to underline: Alt+S (Selecionar) is said in its tip.
    m_botaoEscolherArquivo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    m_botaoEscolherArquivo->setToolTip(u"Selecionar o arquivo da Bíblia (Alt+S)"_s);
    m_caixaBiblioteca = Criar<QComboBox>(this, u"Biblioteca"_s);
    m_caixaBiblioteca->setToolTip(u"Bíblias instaladas e importadas: a escolhida passa a ser o arquivo da Bíblia"_s);
    m_caixaBiblioteca->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_caixaBiblioteca->setMinimumContentsLength(12);
    m_caixaBiblioteca->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_botaoComparar = Criar<QToolButton>(this, u"Comparar"_s);
    m_botaoComparar->setText(u"Comparar"_s);
    m_botaoComparar->setToolTip(u"Comparar com: até três Bíblias mostradas em colunas ao lado da aberta"_s);
    m_botaoComparar->setPopupMode(QToolButton::InstantPopup);
    m_menuComparar = new QMenu(u"Comparar com:"_s, m_botaoComparar);
    m_menuComparar->setObjectName(u"MenuComparar"_s);
    m_botaoComparar->setMenu(m_menuComparar);

    // The options scroll as one piece when the screen is too small for them.
    m_areaPainel = new AreaRolavel(this);
    m_areaPainel->setObjectName(u"AreaPainel"_s);
    auto *opcoes = new QWidget;
    opcoes->setObjectName(u"Opcoes"_s);
    m_areaPainel->setWidget(opcoes);

    m_grupoConfiguracoes = CriarMoldura(opcoes, u"Frame2"_s, u"Configurações Gerais:"_s);
    m_caixaMinuciosa = CriarCaixa(m_grupoConfiguracoes, u"PM"_s, u"Pesquisa Minuciosa"_s);
    m_caixaMarcarPalavras = CriarCaixa(m_grupoConfiguracoes, u"MP"_s, u"Marcar Palavras"_s);
    m_caixaIgnorarAcentos = CriarCaixa(m_grupoConfiguracoes, u"IA"_s, u"Ignorar Acentos"_s);
    m_caixaMultipla = CriarCaixa(m_grupoConfiguracoes, u"POV"_s, u"Pesquisa Múltipla"_s);
    m_caixaEstatisticas = CriarCaixa(m_grupoConfiguracoes, u"VE"_s, u"Mostrar Estatísticas"_s);
    m_caixaSempreVisivel = CriarCaixa(m_grupoConfiguracoes, u"SV"_s, u"Sempre Visível"_s);
    m_caixaMonitor = CriarCaixa(m_grupoConfiguracoes, u"CAT"_s, u"Monitorar Conteúdo da Área de Transferência para Pesquisa"_s);
    m_caixaNotacaoCatolica = CriarCaixa(m_grupoConfiguracoes, u"NC"_s, u"Notação Católica (Jo 3,16)"_s);
    m_caixaOrdemDigitada = CriarCaixa(m_grupoConfiguracoes, u"OD"_s, u"Ordem Digitada"_s);
    m_caixaOrdemDigitada->setToolTip(u"Marcada: as referências de uma lista vêm na ordem em que foram digitadas. "
                                     "Desmarcada: na ordem da Bíblia."_s);
    // Three states: off, on, and in between the automatic notation, read from each reference.
    m_caixaNotacaoCatolica->setTristate(true);
    m_caixaNotacaoCatolica->setToolTip(u"Marcada: «Jo 3,16» é o capítulo 3, versículo 16. Desmarcada: a vírgula separa capítulos. "
                                       "Meio marcada (Automática, o padrão): cada referência é lida pelo que mostra."_s);

    m_grupoFormatacao = CriarMoldura(opcoes, u"Frame1"_s, u"Formatação:"_s);
    m_grupoAspas = CriarMoldura(m_grupoFormatacao, u"FASPAS"_s, u"Aspas:"_s);
    m_opcoesAspas[0] = CriarOpcao(m_grupoAspas, u"ASPAS0"_s, u"Nenhuma"_s);
    m_opcoesAspas[1] = CriarOpcao(m_grupoAspas, u"ASPAS1"_s, u"\"Normais\""_s);
    m_opcoesAspas[2] = CriarOpcao(m_grupoAspas, u"ASPAS2"_s, u"“Inglesas”"_s);
    m_opcoesAspas[3] = CriarOpcao(m_grupoAspas, u"ASPAS3"_s, u"(Parênteses)"_s);
    m_grupoReferencia = CriarMoldura(m_grupoFormatacao, u"FREF"_s, u"Referência:"_s);
    m_opcoesReferencia[0] = CriarOpcao(m_grupoReferencia, u"REFER0"_s, u"Só Referência"_s);
    m_opcoesReferencia[1] = CriarOpcao(m_grupoReferencia, u"REFER1"_s, u"Sem Referência"_s);
    m_opcoesReferencia[2] = CriarOpcao(m_grupoReferencia, u"REFER2"_s, u"Referência Geral"_s);
    m_opcoesReferencia[3] = CriarOpcao(m_grupoReferencia, u"REFER3"_s, u"Referência no Final"_s);
    m_opcoesReferencia[4] = CriarOpcao(m_grupoReferencia, u"REFER4"_s, u"Referência Capítulo e Versículos"_s);
    m_opcoesReferencia[5] = CriarOpcao(m_grupoReferencia, u"REFER5"_s, u"Referência Versículo a Versículo"_s);
    m_opcoesReferencia[6] = CriarOpcao(m_grupoReferencia, u"REFER6"_s, QString());
    m_opcoesReferencia[6]->setToolTip(u"Referência depois de cada versículo"_s);
    m_caixaQuebraLinhas = CriarCaixa(m_grupoFormatacao, u"QLIN"_s, u"Usar Quebra de Linhas"_s);

    m_painel = {m_rotuloArquivo, m_campoArquivo, m_caixaBiblioteca, m_botaoEscolherArquivo, m_botaoComparar, m_areaPainel};
}

// The layouts: the toolbar with the progress bar (or the status line) beside it; the labelled
// fields; the options panel, two frames one above the other.
void QLTR::Dispor()
{
    auto *barra = new QHBoxLayout;
    barra->setSpacing(4);
    for (QToolButton *botao : {m_botaoPesquisar, m_botaoPainel, m_botaoAjuda})
        barra->addWidget(botao);
    barra->addSpacing(8);
    auto *lugarDaBarra = new QGridLayout;   // both in one cell: they take turns
    lugarDaBarra->setContentsMargins(0, 0, 0, 0);
    lugarDaBarra->addWidget(m_linhaSituacao, 0, 0);
    lugarDaBarra->addWidget(m_barraAndamento, 0, 0);
    barra->addLayout(lugarDaBarra, 1);

    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(6);
    campos->setVerticalSpacing(4);
    campos->addWidget(m_rotuloReferencia, 0, 0);
    campos->addWidget(m_caixaReferencia, 0, 1, 1, 2);
    campos->addWidget(m_rotuloPalavras, 1, 0);
    campos->addWidget(m_caixaPalavras, 1, 1, 1, 2);
    campos->addWidget(m_rotuloArquivo, 2, 0);
    auto *arquivo = new QHBoxLayout;
    arquivo->setSpacing(4);
    // The Bible by its name first; its file beside it, for any file outside the library.
    arquivo->addWidget(m_caixaBiblioteca, 3);
    arquivo->addWidget(m_campoArquivo, 2);
    campos->addLayout(arquivo, 2, 1);
    auto *botoesArquivo = new QHBoxLayout;
    botoesArquivo->setSpacing(4);
    botoesArquivo->addWidget(m_botaoEscolherArquivo);
    botoesArquivo->addWidget(m_botaoComparar);
    campos->addLayout(botoesArquivo, 2, 2);
    campos->setColumnStretch(1, 1);
    // The boxes start at the same place with the panel and without it.
    int rotulos = 0;
    for (QLabel *rotulo : {m_rotuloReferencia, m_rotuloPalavras, m_rotuloArquivo})
        rotulos = qMax(rotulos, rotulo->sizeHint().width());
    campos->setColumnMinimumWidth(0, rotulos);

    auto *configuracoes = new QGridLayout(m_grupoConfiguracoes);
    configuracoes->setContentsMargins(8, 4, 8, 6);
    configuracoes->setVerticalSpacing(2);
    configuracoes->addWidget(m_caixaMinuciosa, 0, 0);
    configuracoes->addWidget(m_caixaMarcarPalavras, 0, 1);
    configuracoes->addWidget(m_caixaIgnorarAcentos, 0, 2);
    configuracoes->addWidget(m_caixaMultipla, 1, 0);
    configuracoes->addWidget(m_caixaEstatisticas, 1, 1);
    configuracoes->addWidget(m_caixaSempreVisivel, 1, 2);
    configuracoes->addWidget(m_caixaMonitor, 2, 0, 1, 3);
    configuracoes->addWidget(m_caixaNotacaoCatolica, 3, 0, 1, 2);
    configuracoes->addWidget(m_caixaOrdemDigitada, 3, 2);

    auto *aspas = new QVBoxLayout(m_grupoAspas);
    aspas->setSpacing(2);
    for (QRadioButton *opcao : m_opcoesAspas)
        aspas->addWidget(opcao);
    aspas->addStretch();

    auto *referencia = new QGridLayout(m_grupoReferencia);
    referencia->setVerticalSpacing(2);
    referencia->addWidget(m_opcoesReferencia[0], 0, 0);
    referencia->addWidget(m_opcoesReferencia[2], 0, 1);
    referencia->addWidget(m_opcoesReferencia[1], 1, 0);
    referencia->addWidget(m_opcoesReferencia[3], 1, 1);
    referencia->addWidget(m_opcoesReferencia[4], 2, 0, 1, 2);
    auto *versiculos = new QHBoxLayout;   // the reference after each verse sits at the end of its line
    versiculos->setSpacing(0);
    versiculos->addWidget(m_opcoesReferencia[5]);
    versiculos->addWidget(m_opcoesReferencia[6]);
    versiculos->addStretch();
    referencia->addLayout(versiculos, 3, 0, 1, 2);
    referencia->setRowStretch(4, 1);

    auto *formatacao = new QGridLayout(m_grupoFormatacao);
    formatacao->setContentsMargins(8, 4, 8, 6);
    formatacao->setVerticalSpacing(2);
    formatacao->addWidget(m_grupoAspas, 0, 0);
    formatacao->addWidget(m_grupoReferencia, 0, 1);
    formatacao->addWidget(m_caixaQuebraLinhas, 1, 1, Qt::AlignRight);
    formatacao->setColumnStretch(1, 1);

    auto *painel = new QVBoxLayout(m_areaPainel->widget());
    painel->setContentsMargins(0, 0, 0, 0);
    painel->setSpacing(6);
    painel->addWidget(m_grupoConfiguracoes);
    painel->addWidget(m_grupoFormatacao);
    painel->addStretch();

    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(8, 6, 8, 8);
    janela->setSpacing(6);
    janela->addLayout(barra);
    janela->addLayout(campos);
    janela->addWidget(m_areaPainel, 1);
    // Without the panel the fields keep to the top.
    janela->addStretch(0);
}

void QLTR::LigarEventos()
{
    qApp->installEventFilter(this);   // keyboard preview: this window sees every key first
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &QLTR::AoMudarFoco);

    // While a search runs the button stops it.
    connect(m_botaoPesquisar, &QToolButton::clicked, this, [this] {
        if (m_pesquisando)
            CancelarPesquisa();
        else
            Pesquisar();
    });
    connect(m_botaoPainel, &QToolButton::clicked, this, &QLTR::AlternarPainel);
    connect(m_botaoAjuda, &QToolButton::clicked, this, [this] { MostrarAjuda(); });
    for (QComboBox *caixa : {m_caixaReferencia, m_caixaPalavras}) {
        connect(caixa, &QComboBox::editTextChanged, this, &QLTR::MudarRef);
        connect(caixa, &QComboBox::activated, this, &QLTR::MudarRef);
    }
    connect(m_campoArquivo, &RotuloArquivo::LegendaMudou, this, &QLTR::MudarArqBiblia);
    connect(m_botaoEscolherArquivo, &QPushButton::clicked, this, &QLTR::EscolherArquivo);
    connect(m_caixaBiblioteca, &QComboBox::activated, this, &QLTR::EscolherDaBiblioteca);
    connect(m_campoArquivo, &RotuloArquivo::LegendaMudou, this, &QLTR::SincronizarBiblioteca);

    Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    for (int i = 0; i < 4; ++i)
        connect(m_opcoesAspas[i], &QRadioButton::toggled, this, [&opcoes, i](bool marcado) {
            if (marcado)
                opcoes.Aspas = qint16(i);
        });
    for (int i = 0; i < 7; ++i)
        connect(m_opcoesReferencia[i], &QRadioButton::toggled, this, [&opcoes, i](bool marcado) {
            if (marcado)
                opcoes.Referencia = qint16(i);
        });
    const auto ligarCaixa = [this](QCheckBox *caixa, std::function<void(qint16)> tratar) {
        connect(caixa, &QCheckBox::stateChanged, this, [caixa, tratar] { tratar(qint16(ValorCaixa(caixa))); });
    };
    ligarCaixa(m_caixaQuebraLinhas, [&opcoes](qint16 valor) { opcoes.QuebraLinha = valor; });
    ligarCaixa(m_caixaMarcarPalavras, [&opcoes](qint16 valor) { opcoes.MarcarPalavras = valor; });
    ligarCaixa(m_caixaMinuciosa, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Minuciosa = valor;
    });
    ligarCaixa(m_caixaIgnorarAcentos, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.IgnorarAcentos = valor;
    });
    ligarCaixa(m_caixaNotacaoCatolica, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Catolica = valor;
    });
    ligarCaixa(m_caixaOrdemDigitada, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.OrdemDigitada = valor;
    });
    ligarCaixa(m_caixaMultipla, [&opcoes](qint16 valor) {
        opcoes.RefazerConsulta = -1;
        opcoes.Multipla = valor;
    });
    ligarCaixa(m_caixaEstatisticas, [&opcoes](qint16 valor) { opcoes.Estatisticas = valor; });
    ligarCaixa(m_caixaSempreVisivel, [this](qint16 valor) {
        IgnorarFalha([&] { GravarConfig(m_servicos.Config, Secao(), u"SempreVisível"_s, QString::number(valor)); });
        IgnorarFalha([this] { m_servicos.Config.Salvar(); });
        DefinirSempreVisivel(this, valor != 0);
    });
    ligarCaixa(m_caixaMonitor, [this](qint16 valor) { m_monitor->AlterarCAT(valor); });

    connect(m_monitor.get(), &MonitorClipboard::SituacaoMudou, this, &QLTR::MostrarSituacao);
    connect(m_monitor.get(), &MonitorClipboard::PedidoAtendido, this, [this] {
        if (std::exchange(m_pesquisarDepois, false) && m_botaoPesquisar->isEnabled())
            Pesquisar();
    });
    connect(m_acaoMostrar, &QAction::triggered, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    // The same as the check box (and stored as it is); not while a search is using the clipboard.
    connect(m_acaoPausarMonitor, &QAction::triggered, this, [this] {
        if (!m_pesquisando)
            m_caixaMonitor->setChecked(ValorCaixa(m_caixaMonitor) == 0);
    });
    connect(m_acaoSair, &QAction::triggered, this, &QWidget::close);
}

// --- Load, layout, activation ---------------------------------------------------------------

void QLTR::Carregar()
{
    // The geometry the window had (its screen, place and size), then the placement keys written
    // beside it, which win where someone has edited them.
    IgnorarFalha([this] {
        const QString geometria = LerConfig(m_servicos.Config, Secao(), QString::fromUtf16(CHAVE_GEOMETRIA), QString());
        if (!geometria.isEmpty())
            RestaurarGeometria(*this, geometria);
    });
    IgnorarFalha([this] { RestaurarJanela(m_servicos.Config, *this, Secao()); });
    IgnorarFalha([this] {
        const QString lido = LerConfig(m_servicos.Config, Secao(), u"VR"_s, m_tagBTOp);
        m_tagBTOp = QString::number(ConverterInteiro16(lido));
    });
    // The stored height is the one with the panel, when it was shown; a height stored without
    // it says nothing about the height with it.
    m_alturaComPainel = PainelVisivel() ? height() : 0;
    alterajanela();
    AjustarNaTela();
    IgnorarFalha([this] { LerItensRefs(m_servicos.Config, m_caixaReferencia, m_caixaPalavras); });
    AtualizarBiblioteca();
    IgnorarFalha([this] { m_servicos.Estado.UltimoTextoClipboard = Aparar(m_servicos.Clipboard.Texto()); });
    IgnorarFalha([this] {
        if (m_servicos.RegistrarAssociacao)
            m_servicos.RegistrarAssociacao();
    });
    show();
    activateWindow();
    alterajanela();
    m_caixaReferencia->setFocus();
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
    for (const QWidget *controle : {static_cast<QWidget *>(m_rotuloReferencia), static_cast<QWidget *>(m_caixaReferencia),
                                    static_cast<QWidget *>(m_rotuloPalavras), static_cast<QWidget *>(m_caixaPalavras)})
        area |= QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
    return area;
}

bool QLTR::PainelVisivel() const
{
    return NumeroOuZero(m_tagBTOp) == 1;
}

// With the panel the window may be as tall as the user makes it (the height they last gave it,
// else the layout's, within the screen); without it, it shrinks to the toolbar and the two boxes.
void QLTR::alterajanela()
{
    const bool painel = PainelVisivel();
    // The sizes the window passes through here are not the user's.
    const QScopedValueRollback mudando(m_mudandoPainel, true);
    for (QWidget *controle : std::as_const(m_painel))
        controle->setVisible(painel);
    layout()->activate();
    if (painel) {
        setMaximumHeight(QWIDGETSIZE_MAX);
        const int altura = m_alturaComPainel > 0 ? m_alturaComPainel : sizeHint().height();
        resize(width(), CaberNaTela(QSize(width(), qMax(altura, minimumSizeHint().height())), MolduraEstimada()).height());
    } else {
        const int altura = qMax(sizeHint().height(), minimumSizeHint().height());
        setMaximumHeight(altura);
        resize(width(), altura);
    }
    IgnorarFalha([this] { GravarConfig(m_servicos.Config, Secao(), u"VR"_s, m_tagBTOp); });
    IgnorarFalha([this] { m_servicos.Config.Salvar(); });
}

void QLTR::AlternarPainel()
{
    m_tagBTOp = PainelVisivel() ? u"0"_s : u"1"_s;
    alterajanela();
    m_caixaReferencia->setFocus();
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
    DefinirSempreVisivel(this, ValorCaixa(m_caixaSempreVisivel) != 0);
    Q_EMIT Ativada();
}

void QLTR::DefineOpções()
{
    const Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    for (int i = 0; i < 4; ++i)
        if (i == opcoes.Aspas) {
            m_opcoesAspas[i]->setChecked(true);
            break;
        }
    for (int i = 0; i < 7; ++i)
        if (i == opcoes.Referencia) {
            m_opcoesReferencia[i]->setChecked(true);
            break;
        }
    DefinirValorCaixa(m_caixaQuebraLinhas, opcoes.QuebraLinha);
    m_campoArquivo->DefinirLegenda(opcoes.Arquivo);
    DefinirValorCaixa(m_caixaMarcarPalavras, opcoes.MarcarPalavras);
    DefinirValorCaixa(m_caixaMinuciosa, opcoes.Minuciosa);
    DefinirValorCaixa(m_caixaMultipla, opcoes.Multipla);
    DefinirValorCaixa(m_caixaIgnorarAcentos, opcoes.IgnorarAcentos);
    DefinirValorCaixa(m_caixaEstatisticas, opcoes.Estatisticas);
    DefinirValorCaixa(m_caixaNotacaoCatolica, opcoes.Catolica);
    DefinirValorCaixa(m_caixaOrdemDigitada, opcoes.OrdemDigitada);
    DefinirValorCaixa(m_caixaMonitor, ConverterInteiro16(LerConfig(m_servicos.Config, Secao(), u"AT"_s, u"0"_s)));
    DefinirValorCaixa(m_caixaSempreVisivel, ConverterInteiro16(LerConfig(m_servicos.Config, Secao(), u"SempreVisível"_s, u"0"_s)));
}

void QLTR::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    if (PainelVisivel() && !m_mudandoPainel)
        m_alturaComPainel = height();
    AjustarSituacao();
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
    m_botaoPesquisar->setEnabled(!m_pesquisando && (!m_caixaReferencia->currentText().isEmpty() || !m_caixaPalavras->currentText().isEmpty()));
}

void QLTR::MudarArqBiblia()
{
    Opcoes &opcoes = m_servicos.Estado.OpcoesPesquisa;
    opcoes.RefazerConsulta = -1;
    opcoes.Arquivo = m_campoArquivo->text();
    IgnorarFalha([this] { m_servicos.Banco.Fechar(); });
    IgnorarFalha([this, &opcoes] { m_servicos.Banco.Abrir(opcoes.Arquivo); });
}

void QLTR::EscolherArquivo()
{
    const QString caminho = SelecionarArquivoBiblia(m_servicos.Dialogo, this);
    if (!caminho.isEmpty())
        m_campoArquivo->DefinirLegenda(caminho);
}

// --- The library, Bibles side by side ---------------------------------------------------------

namespace {

QString ChaveComparar()
{
    return u"Comparar"_s;
}

bool MesmoArquivo(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void QLTR::AtualizarBiblioteca()
{
    std::vector<DescricaoBiblia> biblias;
    IgnorarFalha([&] { biblias = ListarBiblias ? ListarBiblias() : BibliotecaBiblias().Listar(); });
    m_caixaBiblioteca->clear();
    for (const DescricaoBiblia &biblia : biblias) {
        m_caixaBiblioteca->addItem(biblia.Nome, biblia.Caminho);
        m_caixaBiblioteca->setItemData(m_caixaBiblioteca->count() - 1, biblia.Caminho, Qt::ToolTipRole);
    }
    m_caixaBiblioteca->setEnabled(!biblias.empty());
    SincronizarBiblioteca();

    QStringList guardadas;
    IgnorarFalha([&] {
        guardadas = LerConfig(m_servicos.Config, Secao(), ChaveComparar(), QString()).split(u'|', Qt::SkipEmptyParts);
    });
    m_menuComparar->clear();
    for (const DescricaoBiblia &biblia : biblias) {
        QAction *acao = m_menuComparar->addAction(biblia.Nome);
        acao->setCheckable(true);
        acao->setData(biblia.Caminho);
        acao->setToolTip(biblia.Caminho);
        const bool marcada = std::any_of(guardadas.cbegin(), guardadas.cend(),
                                         [&](const QString &g) { return MesmoArquivo(g, biblia.Caminho); });
        acao->setChecked(marcada && BibliasComparadas().size() < MAXIMO_COMPARADAS);
        connect(acao, &QAction::toggled, this, [this] {
            AjustarComparacao();
            const QString arquivos = BibliasComparadas().join(u'|');
            IgnorarFalha([&] { GravarConfig(m_servicos.Config, Secao(), ChaveComparar(), arquivos); });
        });
    }
    m_botaoComparar->setEnabled(!biblias.empty());
    AjustarComparacao();
}

QStringList QLTR::BibliasComparadas() const
{
    QStringList arquivos;
    for (const QAction *acao : m_menuComparar->actions())
        if (acao->isChecked())
            arquivos << acao->data().toString();
    return arquivos;
}

// With three checked the others wait; the button says how many are checked.
void QLTR::AjustarComparacao()
{
    const QStringList arquivos = BibliasComparadas();
    const bool cheio = arquivos.size() >= MAXIMO_COMPARADAS;
    // The open Bible is the first column already: it cannot be compared with itself.
    for (QAction *acao : m_menuComparar->actions())
        acao->setEnabled((acao->isChecked() || !cheio) && !MesmoArquivo(acao->data().toString(), m_campoArquivo->text()));
    m_botaoComparar->setText(arquivos.isEmpty() ? u"Comparar"_s : u"Comparar (%1)"_s.arg(arquivos.size()));
}

void QLTR::EscolherDaBiblioteca(int indice)
{
    const QString caminho = m_caixaBiblioteca->itemData(indice).toString();
    if (!caminho.isEmpty())
        m_campoArquivo->DefinirLegenda(caminho);
}

void QLTR::SincronizarBiblioteca()
{
    if (!m_caixaBiblioteca)
        return;
    int indice = -1;
    for (int i = 0; i < m_caixaBiblioteca->count(); ++i)
        if (MesmoArquivo(m_caixaBiblioteca->itemData(i).toString(), m_campoArquivo->text()))
            indice = i;
    m_caixaBiblioteca->setCurrentIndex(indice);
    AjustarComparacao();
}

void QLTR::IniciarParalelo(const QString &referencia, const QString &palavras, bool dasCaixas)
{
    m_pesquisando = true;
    MostrarBotaoParar(true);
    m_servicos.Estado.OpcoesPesquisa.RefazerConsulta = -1;
    m_servicos.Estado.PesquisaCancelada = 0;
    m_ultimaDasCaixas = dasCaixas;
    VisuRap &janela = m_resultado.Janela();
    janela.LimparAviso();
    janela.DefinirOcupada(true);
    if (dasCaixas) {
        IgnorarFalha([this] { AdicionarItem(m_caixaReferencia, m_caixaReferencia->currentText()); });
        IgnorarFalha([this] { AdicionarItem(m_caixaPalavras, m_caixaPalavras->currentText()); });
    }

    QStringList arquivos{m_servicos.Banco.Caminho()};
    for (const QString &arquivo : BibliasComparadas())
        if (!std::any_of(arquivos.cbegin(), arquivos.cend(), [&](const QString &a) { return MesmoArquivo(a, arquivo); }))
            arquivos << arquivo;
    EstadoPrograma estado = m_servicos.Estado;
    if (m_paralela.joinable())
        m_paralela.join();
    m_cancelarParalela = false;
    // The run opens its own connections and makes the text and HTML the clipboard gets; the
    // result comes back through the event queue. Esc stops it between verses and inside a query.
    m_paralela = std::thread([this, arquivos, estado, referencia, palavras,
                              descartado = std::exchange(m_resultadoDescartado, nullptr)]() mutable {
        descartado.reset();
        FimParalelo fim;
        fim.Referencia = referencia;
        // The connections of the last run stay open for the next (only this thread uses them,
        // and one run at a time).
        std::vector<std::unique_ptr<BancoBiblia>> abertos;
        std::vector<BancoBiblia *> bancos;
        try {
            for (const QString &arquivo : arquivos) {
                auto aberto = std::find_if(m_bancosParalelos.begin(), m_bancosParalelos.end(), [&](const auto &banco) {
                    return banco && banco->Aberto() && banco->Caminho() == arquivo;
                });
                std::unique_ptr<BancoBiblia> banco;
                if (aberto != m_bancosParalelos.end()) {
                    banco = std::move(*aberto);
                } else {
                    banco = std::make_unique<BancoBiblia>();
                    try {
                        banco->Abrir(arquivo);
                    } catch (const ErroNumerado &erro) {
                        fim.Erro = u"%1:\n%2"_s.arg(arquivo, DescricaoErro(erro.Numero));
                        break;
                    }
                }
                banco->DefinirCancelamento(&m_cancelarParalela);
                bancos.push_back(banco.get());
                abertos.push_back(std::move(banco));
            }
            if (fim.Erro.isEmpty()) {
                ResultadoParalelo resultado = PesquisarEmParalelo(bancos, estado.OpcoesPesquisa, estado, referencia, palavras);
                if (estado.OpcoesPesquisa.MarcarPalavras != 0)
                    MarcarParalelo(resultado, palavras, ModoDasOpcoes(estado.OpcoesPesquisa), &m_cancelarParalela);
                fim.Texto = FormatarParalelo(resultado);
                fim.Html = DocumentoHtmlParalelo(resultado);
                fim.Resultado = std::make_shared<const ResultadoParalelo>(std::move(resultado));
            }
        } catch (const ErroNumerado &erro) {
            if (erro.Numero == Erros::Cancelada) {
                fim.Cancelada = true;
            } else if (erro.Numero == Erros::NenhumRegistro) {
                std::vector<DescricaoBiblia> procuradas;
                for (const BancoBiblia *banco : bancos) {
                    procuradas.push_back(DescreverBanco(*banco));
                    if (!palavras.isEmpty())
                        break;   // only the first Bible answers the words
                }
                fim.Aviso = MensagemNadaEncontrado(procuradas);
            } else {
                fim.Erro = MensagemErroGeral(erro);
            }
        } catch (const std::exception &erro) {
            fim.Erro = QString::fromLocal8Bit(erro.what());
        }
        if (m_cancelarParalela.load()) {   // stopped after the last query: nothing is shown
            fim = FimParalelo{};
            fim.Cancelada = true;
        }
        for (BancoBiblia *banco : bancos)
            banco->DefinirCancelamento(nullptr);
        m_bancosParalelos = std::move(abertos);
        QMetaObject::invokeMethod(this, [this, fim = std::move(fim)] { ConcluirParalelo(fim); }, Qt::QueuedConnection);
    });
}

void QLTR::ConcluirParalelo(const FimParalelo &fim)
{
    if (m_paralela.joinable())
        m_paralela.join();
    VisuRap &janela = m_resultado.Janela();
    if (fim.Cancelada)
        m_servicos.Estado.PesquisaCancelada = -1;
    else if (!fim.Erro.isEmpty())
        m_servicos.Avisos.Erro(fim.Erro, u"Quiltora"_s);
    else if (!fim.Aviso.isEmpty())
        m_servicos.Avisos.Aviso(fim.Aviso, u"Quiltora"_s);
    if (fim.Resultado) {
        // The result shown until now is freed by the next run's thread: a whole Bible's verses
        // take the window several milliseconds to free.
        if (janela.Tabela())
            m_resultadoDescartado = janela.Tabela()->Modelo()->Compartilhado();
        janela.MostrarParalelo(fim.Resultado);
        janela.Acoes().DefinirReferencia(fim.Referencia);   // (the name a save proposes)
        // The text as any search's copy (no request for the monitor), then the table beside it
        // while the clipboard holds that text, as the plain result offers its colours.
        IgnorarFalha([&] {
            m_clipboardDaPesquisa.DefinirTexto(fim.Texto);
            QClipboard *clipboard = QGuiApplication::clipboard();
            if (clipboard->text(QClipboard::Clipboard) == fim.Texto) {
                auto *dados = new QMimeData;
                dados->setText(fim.Texto);
                dados->setHtml(fim.Html);
                clipboard->setMimeData(dados, QClipboard::Clipboard);
            }
        });
        if (m_capituloPedido)
            MostrarCapituloParalelo(janela);
    }
    m_capituloPedido.reset();
    janela.DefinirOcupada(false);
    if (fim.Resultado)
        janela.Mostrar();
    m_pesquisando = false;
    MostrarBotaoParar(false);
    Q_EMIT PesquisaConcluida();
    m_monitor->AtenderPendente();
    if (m_fecharDepois)
        QTimer::singleShot(0, this, &QWidget::close);
}

// After a chapter side by side: the buttons around it, and the verse asked for highlighted.
void QLTR::MostrarCapituloParalelo(VisuRap &janela)
{
    const CapituloPedido pedido = *m_capituloPedido;
    bool anterior = false, proximo = false;
    IgnorarFalha([&] {
        anterior = CapituloVizinho(m_servicos.Banco, pedido.Livro, pedido.Capitulo, -1).has_value();
        proximo = CapituloVizinho(m_servicos.Banco, pedido.Livro, pedido.Capitulo, 1).has_value();
    });
    janela.DefinirCapitulo(pedido.Livro, pedido.Capitulo, anterior, proximo);
    if (pedido.Versiculo != 0 && janela.Tabela())
        janela.Tabela()->Destacar(janela.Tabela()->LinhaDoVersiculo(pedido.Livro, pedido.Capitulo, pedido.Versiculo));
}

// --- Search, keys, cancelling ------------------------------------------------------------------

void QLTR::Pesquisar()
{
    if (m_pesquisando)
        return;
    // The monitor's lookup of a copied reference is short: this search follows it.
    if (m_reproducao->Ativa()) {
        m_pesquisarDepois = true;
        return;
    }
    m_capituloPedido.reset();
    if (!BibliasComparadas().isEmpty() && m_servicos.Banco.Aberto()) {
        IniciarParalelo(Aparar(m_caixaReferencia->currentText()), Aparar(m_caixaPalavras->currentText()), true);
        return;
    }
    IniciarPesquisa(Aparar(m_caixaReferencia->currentText()), Aparar(m_caixaPalavras->currentText()), true);
}

// The chapter goes through the user's own search with the user's options, so it reads like any
// other result; the boxes are left alone, so Enter there gives back the search the reader came
// from.
void QLTR::AbrirCapitulo(qint64 livro, qint64 capitulo, qint64 versiculo)
{
    if (m_pesquisando || m_reproducao->Ativa() || !LivroConhecido(livro) || capitulo < 1)
        return;
    m_capituloPedido = CapituloPedido{livro, capitulo, versiculo};
    // Side by side, every column moves to the chapter together.
    const VisuRap *janela = m_resultado.Existente();
    if (janela && janela->MostraParalelo() && m_servicos.Banco.Aberto()) {
        IniciarParalelo(ReferenciaCapitulo(livro, capitulo), QString(), false);
        return;
    }
    IniciarPesquisa(ReferenciaCapitulo(livro, capitulo), QString(), false);
}

void QLTR::AbrirVersiculo(qsizetype posicao)
{
    VisuRap *janela = m_resultado.Existente();
    if (!janela || m_pesquisando || m_reproducao->Ativa() || !janela->Origem())
        return;
    std::optional<VersiculoNoTexto> versiculo;
    IgnorarFalha([&] {
        versiculo = VersiculoEm(VersiculosDoResultado(m_servicos.Banco, m_servicos.Tempo, *janela->Origem(),
                                                      janela->Controle().Texto()),
                                posicao);
    });
    if (versiculo)
        AbrirCapitulo(versiculo->Livro, versiculo->Capitulo, versiculo->Versiculo);
}

void QLTR::IrParaCapitulo(int passo)
{
    VisuRap *janela = m_resultado.Existente();
    if (!janela || janela->Capitulo().first == 0)
        return;
    const auto atual = janela->Capitulo();   // (a lambda may not capture a structured binding in clang 14)
    std::optional<std::pair<qint64, qint64>> vizinho;
    IgnorarFalha([&] { vizinho = CapituloVizinho(m_servicos.Banco, atual.first, atual.second, passo); });
    if (vizinho)
        AbrirCapitulo(vizinho->first, vizinho->second);
}

// The book goes through the user's own search as a chapter does; the boxes stay as they are.
void QLTR::PesquisarLivro(qint64 livro)
{
    VisuRap *janela = m_resultado.Existente();
    const QString nome = NomeDoLivro(int(livro));
    if (!janela || m_pesquisando || m_reproducao->Ativa() || !janela->Origem() || nome.isEmpty())
        return;
    m_capituloPedido.reset();
    IniciarPesquisa(nome, janela->Origem()->Palavras, false);
}

void QLTR::MostrarCapitulo(VisuRap &janela)
{
    const CapituloPedido pedido = *std::exchange(m_capituloPedido, std::nullopt);
    bool anterior = false, proximo = false;
    IgnorarFalha([&] {
        anterior = CapituloVizinho(m_servicos.Banco, pedido.Livro, pedido.Capitulo, -1).has_value();
        proximo = CapituloVizinho(m_servicos.Banco, pedido.Livro, pedido.Capitulo, 1).has_value();
    });
    janela.DefinirCapitulo(pedido.Livro, pedido.Capitulo, anterior, proximo);
    if (pedido.Versiculo == 0 || !janela.Origem())
        return;
    IgnorarFalha([&] {
        for (const VersiculoNoTexto &versiculo : VersiculosDoResultado(m_servicos.Banco, m_servicos.Tempo,
                                                                        *janela.Origem(), janela.Controle().Texto()))
            if (versiculo.Livro == pedido.Livro && versiculo.Capitulo == pedido.Capitulo
                && versiculo.Versiculo == pedido.Versiculo) {
                janela.Destacar(versiculo.DestaqueInicio, versiculo.DestaqueFim);
                break;
            }
    });
}

void QLTR::IniciarPesquisa(const QString &referencia, const QString &palavras, bool dasCaixas)
{
    // The monitor keeps watching: a reference copied meanwhile is looked up once this ends.
    m_pesquisando = true;
    MostrarBotaoParar(true);
    // A search that is not the boxes' own (a chapter view), and the boxes' search after one,
    // cannot reuse the result set the last search left.
    if (!dasCaixas || !m_ultimaDasCaixas)
        m_servicos.Estado.OpcoesPesquisa.RefazerConsulta = -1;
    m_ultimaDasCaixas = dasCaixas;

    VisuRap &janela = m_resultado.Janela();
    janela.LimparAviso();
    janela.DefinirOcupada(true);
    janela.Acoes().DefinirReferencia(referencia);
    janela.DefinirOrigem({referencia, palavras, m_servicos.Estado});
    ControleResultado &controle = janela.Controle();
    connect(&janela, &QObject::destroyed, m_reproducao.get(), &ReproducaoPesquisa::SoltarControle, Qt::UniqueConnection);
    IgnorarFalha([&] {
        controle.DefinirTexto(QString());
        controle.DefinirSelNegrito(false);
        controle.DefinirSelCor(CorRgb(0, 0, 0));
    });
    if (dasCaixas) {
        IgnorarFalha([this] { AdicionarItem(m_caixaReferencia, m_caixaReferencia->currentText()); });
        IgnorarFalha([this] { AdicionarItem(m_caixaPalavras, m_caixaPalavras->currentText()); });
    }

    PedidoSegundoPlano pedido;
    pedido.Tipo = PedidoSegundoPlano::Modo::Completa;
    pedido.ArquivoBiblia = m_servicos.Banco.Aberto() ? m_servicos.Banco.Caminho() : QString();
    pedido.Estado = m_servicos.Estado;
    pedido.Referencia = referencia;
    pedido.Palavras = palavras;
    pedido.Copiar = -1;
    IgnorarFalha([&] { pedido.Clipboard = m_servicos.Clipboard.Texto(); });
    m_reproducao->Iniciar(std::move(pedido), controle, &m_servicos.Progresso, &m_clipboardDaPesquisa,
                          [this](FimPesquisa fim) { ConcluirPesquisa(std::move(fim)); });
}

// The search's messages come first, as they did when it ran here; then the result window.
void QLTR::ConcluirPesquisa(FimPesquisa fim)
{
    EstadoPrograma &estado = m_servicos.Estado;
    TrazerEstado(estado, fim);
    for (const MensagemPesquisa &mensagem : fim.Mensagens) {
        switch (mensagem.Tipo) {
        case MensagemPesquisa::Gravidade::Aviso:
            m_servicos.Avisos.Aviso(mensagem.Texto, mensagem.Titulo);
            break;
        case MensagemPesquisa::Gravidade::Erro:
            m_servicos.Avisos.Erro(mensagem.Texto, mensagem.Titulo);
            break;
        case MensagemPesquisa::Gravidade::Informacao:
            m_servicos.Avisos.Informacao(mensagem.Texto, mensagem.Titulo);
            break;
        }
    }
    VisuRap &janela = m_resultado.Janela();
    ControleResultado &controle = janela.Controle();
    // The reader starts at the first verse; the statistics, when asked for, wait at the end.
    IgnorarFalha([&] { controle.DefinirSelInicio(0); });
    if (janela.Origem())
        janela.DefinirEstrutura(EstruturaDoResultado(m_servicos.Banco, m_servicos.Tempo, *janela.Origem(),
                                                     controle.Texto()));
    janela.OferecerCores(estado.UltimoTextoClipboard);
    janela.DefinirGrafico(std::move(fim.PorLivro), janela.Origem() && !janela.Origem()->Palavras.isEmpty());

    janela.DefinirOcupada(false);
    janela.Mostrar();
    if (m_capituloPedido)
        MostrarCapitulo(janela);
    m_pesquisando = false;
    MostrarBotaoParar(false);
    Q_EMIT PesquisaConcluida();
    m_monitor->AtenderPendente();
    if (m_fecharDepois)   // (not from inside the close that asked for it)
        QTimer::singleShot(0, this, &QWidget::close);
}

void QLTR::MostrarBotaoParar(bool parar)
{
    m_botaoPesquisar->setIcon(parar ? style()->standardIcon(QStyle::SP_BrowserStop) : IconePesquisar());
    m_botaoPesquisar->setToolTip(parar ? u" Parar Pesquisa (Esc) "_s : u" Executar Pesquisa "_s);
    m_botaoPesquisar->setEnabled(true);
}

void QLTR::CancelarPesquisa()
{
    m_pesquisarDepois = false;
    if (!m_pesquisando)
        return;
    if (m_paralela.joinable())
        m_cancelarParalela = true;
    else
        m_reproducao->Cancelar();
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
        if (controle == m_campoArquivo && !m_pesquisando && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            m_campoArquivo->Confirmar();
            return true;
        }
        return TratarTecla(tecla);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return m_pesquisando && controle != this && controle != m_botaoPesquisar;
    case QEvent::Shortcut:   // an Alt key is a click or a move of the focus: not while a search runs
        return m_pesquisando;
    case QEvent::Show:
    case QEvent::Hide:
        if (controle == m_barraAndamento)   // the search's bar and the status line take turns
            m_linhaSituacao->setVisible(m_barraAndamento->isHidden() && !m_linhaSituacao->toolTip().isEmpty());
        return false;
    case QEvent::FocusIn:
        for (QComboBox *caixa : {m_caixaReferencia, m_caixaPalavras})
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
        if (!m_botaoPesquisar->isEnabled())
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
        m_sobre = new frmAbout(m_servicos.Banco, ValorCaixa(m_caixaSempreVisivel) != 0, this);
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
        m_ajuda = new JanelaAjuda(this, &m_servicos.Config);
        if (!m_ajuda->GeometriaGuardada()) {
            const QRect tela = GeometriaTela();
            const QSize externo = m_ajuda->size() + MolduraEstimada();
            m_ajuda->move(tela.x() + (tela.width() - externo.width()) / 2, tela.y() + (tela.height() - externo.height()) / 2);
            AfastarDe(*m_ajuda, AreaDasCaixas(), tela, MolduraEstimada());
        }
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
    m_linhaSituacao->setToolTip(situacao);
    AjustarSituacao();
    m_linhaSituacao->setVisible(!situacao.isEmpty() && m_barraAndamento->isHidden());
    AtualizarBandeja();
}

// The status line's text, cut to the width the layout gives it (the whole text is in its tip).
void QLTR::AjustarSituacao()
{
    if (!m_linhaSituacao)
        return;
    const QString situacao = m_linhaSituacao->toolTip();
    m_linhaSituacao->setText(m_linhaSituacao->fontMetrics().elidedText(situacao, Qt::ElideRight,
                                                                         m_linhaSituacao->width() - 4));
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
    m_acaoPausarMonitor->setText(ValorCaixa(m_caixaMonitor) != 0 ? u"Pausar o Monitor"_s : u"Ligar o Monitor"_s);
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
            m_acaoMostrar->trigger();
    });
}

// --- Closing -----------------------------------------------------------------------------------

// The window saves its position, the history and the options (one write of the settings file) and
// the program ends; the other windows go without their own close handlers. Closing during a search
// first stops the search.
void QLTR::closeEvent(QCloseEvent *evento)
{
    if (m_pesquisando) {
        m_fecharDepois = true;
        CancelarPesquisa();
        evento->ignore();
        return;
    }
    m_fechada = true;
    m_temporizadorMonitor->stop();
    if (m_bandeja)
        m_bandeja->hide();
    hide();
    setWindowState(Qt::WindowNoState);
    IgnorarFalha([this] { GravarPosicaoJanela(m_servicos.Config, *this, Secao()); });
    IgnorarFalha([this] { GravarTamanhoJanela(m_servicos.Config, *this, Secao()); });
    IgnorarFalha([this] {
        GravarConfig(m_servicos.Config, Secao(), QString::fromUtf16(CHAVE_GEOMETRIA), TextoGeometria(*this));
    });
    IgnorarFalha([this] { GravarItensRefs(m_servicos.Config, m_caixaReferencia, m_caixaPalavras); });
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

// A stored size is taken within what the layout needs and what the screen shows.
void QLTR::DefinirAltura(float twips)
{
    const int altura = qMax(minimumSizeHint().height(), TwipsParaPixelsY(twips - MOLDURA_ALTURA));
    resize(width(), CaberNaTela(QSize(width(), altura), MolduraEstimada()).height());
}

void QLTR::DefinirLargura(float twips)
{
    const int largura = qMax(minimumSizeHint().width(), TwipsParaPixelsX(twips - MOLDURA_LARGURA));
    resize(CaberNaTela(QSize(largura, height()), MolduraEstimada()).width(), height());
}
