// Result window.
#include "janelas/janela_resultado.h"
#include "janelas/tabela_paralela.h"

#include "nucleo/configuracoes.h"
#include "janelas/acoes_resultado.h"
#include "janelas/dados_resultado.h"
#include "janelas/grafico_livros.h"
#include "janelas/icones.h"
#include "janelas/janelas_comuns.h"
#include "janelas/posicionamento.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QEventLoop>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double MARGEM_CONTROLE = 50;        // twips around the control on every side
constexpr double FOLGA_QUEBRA_LINHA = 300;    // lines wrap this far before the control's right edge

} // namespace

// The plain text is the program's (the document splits long paragraphs where the text has a
// blank); the HTML beside it is made from the same text and the marks, when a paste asks for it.
QMimeData *CaixaResultado::createMimeDataFromSelection() const
{
    const QTextCursor selecao = textCursor();
    if (!m_controle)
        return QPlainTextEdit::createMimeDataFromSelection();
    const qsizetype inicio = m_controle->PosicaoTexto(selecao.selectionStart());
    return new DadosResultado(m_controle->TextoEntre(selecao.selectionStart(), selecao.selectionEnd()),
                              m_controle->Marcas(), inicio, m_estrutura);
}

// The word under the pointer is selected as always; then the verse it belongs to opens.
void CaixaResultado::mouseDoubleClickEvent(QMouseEvent *evento)
{
    QPlainTextEdit::mouseDoubleClickEvent(evento);
    if (evento->button() != Qt::LeftButton || !m_controle)
        return;
    const int posicao = cursorForPosition(evento->position().toPoint()).position();
    Q_EMIT VersiculoEscolhido(m_controle->PosicaoTexto(posicao));
}

void CaixaResultado::keyPressEvent(QKeyEvent *evento)
{
    if (m_controle && (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Q_EMIT VersiculoEscolhido(m_controle->PosicaoTexto(textCursor().position()));
        evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

VisuRap::VisuRap(Configuracao &configuracao, QWidget *dono)
    : QWidget(dono, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::WindowSystemMenuHint),
      m_caixaTexto(new CaixaResultado(this)),
      m_configuracao(configuracao),
      m_controle(*m_caixaTexto)
{
    setObjectName(u"VisuRap"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Resultado da Quiltora..."_s);
    setWindowIcon(IconePrograma());
    m_caixaTexto->setObjectName(u"VR"_s);
    m_caixaTexto->DefinirControle(&m_controle);
    m_caixaTexto->setReadOnly(true);
    m_caixaTexto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_caixaTexto->setFont(Fonte(u"Tahoma"_s, 11.25));
    m_caixaTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);   // the wrapping width stays put as text arrives
    // The control fills the window with a small margin on every side.
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(TwipsParaPixelsX(MARGEM_CONTROLE), TwipsParaPixelsY(MARGEM_CONTROLE),
                                   TwipsParaPixelsX(MARGEM_CONTROLE), TwipsParaPixelsY(MARGEM_CONTROLE));
    disposicao->setSpacing(0);
    // Reading on: the chapters around the one a double-click opened (Alt+← and Alt+→).
    m_barra = new QToolBar(this);
    m_barra->setObjectName(u"BarraLeitura"_s);
    m_barra->setIconSize(QSize(16, 16));
    m_barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_anterior = m_barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack), u"Capítulo anterior"_s);
    m_anterior->setObjectName(u"CapituloAnterior"_s);
    m_anterior->setToolTip(u"Capítulo anterior (Alt+←)"_s);
    m_anterior->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_anterior->setShortcutContext(Qt::WindowShortcut);
    m_proximo = m_barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward), u"Próximo capítulo"_s);
    m_proximo->setObjectName(u"CapituloProximo"_s);
    m_proximo->setToolTip(u"Próximo capítulo (Alt+→)"_s);
    m_proximo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_proximo->setShortcutContext(Qt::WindowShortcut);
    m_barra->addSeparator();
    QAction *abrir = m_barra->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), u"Ler o capítulo"_s);
    abrir->setObjectName(u"LerCapitulo"_s);
    abrir->setToolTip(u"Ler o capítulo inteiro do versículo onde está o cursor (duplo clique ou Enter)"_s);
    m_anterior->setEnabled(false);
    m_proximo->setEnabled(false);
    connect(m_anterior, &QAction::triggered, this, [this] { Q_EMIT CapituloPedido(-1); });
    connect(m_proximo, &QAction::triggered, this, [this] { Q_EMIT CapituloPedido(1); });
    connect(abrir, &QAction::triggered, this, [this] {
        if (MostraParalelo()) {
            EscolherLinhaParalela(m_tabela->currentIndex().isValid() ? m_tabela->currentIndex().row() : 0);
            return;
        }
        Q_EMIT VersiculoEscolhido(m_controle.PosicaoTexto(m_caixaTexto->textCursor().position()));
    });
    connect(m_caixaTexto, &CaixaResultado::VersiculoEscolhido, this, &VisuRap::VersiculoEscolhido);
    disposicao->addWidget(m_barra);
    // The text and, with the statistics, the chart of the books beside it.
    m_divisor = new QSplitter(Qt::Horizontal, this);
    m_divisor->setObjectName(u"DivisorResultado"_s);
    m_divisor->setChildrenCollapsible(false);
    m_divisor->addWidget(m_caixaTexto);
    m_areaGrafico = new QScrollArea(m_divisor);
    m_areaGrafico->setObjectName(u"AreaGrafico"_s);
    m_areaGrafico->setWidgetResizable(true);
    m_areaGrafico->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grafico = new GraficoLivros(m_areaGrafico);
    m_grafico->setToolTip(u"Onde estão as palavras: um clique numa barra lista os versículos daquele livro"_s);
    m_areaGrafico->setWidget(m_grafico);
    m_divisor->addWidget(m_areaGrafico);
    m_divisor->setStretchFactor(0, 3);
    m_divisor->setStretchFactor(1, 1);
    m_areaGrafico->hide();
    connect(m_grafico, &GraficoLivros::LivroEscolhido, this, &VisuRap::LivroPedido);
    disposicao->addWidget(m_divisor);
    // Small enough for any screen, large enough for a few words of a verse.
    const QFontMetrics medida(m_caixaTexto->font());
    setMinimumSize(medida.averageCharWidth() * 16, medida.lineSpacing() * 4);
    move(TwipsParaPixelsX(ESQUERDA_PROJETO), TwipsParaPixelsY(TOPO_PROJETO));
    TamanhoDoProjeto();
    Carregar();
    m_acoes = new AcoesResultado(*this, *m_caixaTexto, m_controle, m_configuracao);
    m_acoes->Paralelo = [this]() -> const ResultadoParalelo * {
        return MostraParalelo() ? &m_tabela->Resultado() : nullptr;
    };
    // Esc closes it, as a dialog; while a search writes into it, Esc here stops that search as it
    // does in the main window (and closeEvent refuses).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (m_ocupada)
            Q_EMIT ParadaPedida();
        else
            close();
    });
}

void VisuRap::TamanhoDoProjeto()
{
    resize(CaberNaTela(QSize(TwipsParaPixelsX(LARGURA_PROJETO - MOLDURA_LARGURA),
                             TwipsParaPixelsY(ALTURA_PROJETO - MOLDURA_ALTURA)),
                       QSize(TwipsParaPixelsX(MOLDURA_LARGURA), TwipsParaPixelsY(MOLDURA_ALTURA))));
}

void VisuRap::Carregar()
{
    const QString secao = QString::fromUtf16(SECAO_VISUALIZATEXTO);
    // The geometry the window had, then the placement keys written beside it, which win where
    // someone has edited them.
    IgnorarFalha([&] {
        const QString geometria = LerConfig(m_configuracao, secao, QString::fromUtf16(CHAVE_GEOMETRIA), QString());
        if (!geometria.isEmpty())
            RestaurarGeometria(*this, geometria);
    });
    IgnorarFalha([&] { RestaurarJanela(m_configuracao, *this, secao); });
    // A stored place off every screen would lose the window; a size larger than the screen is
    // cut to it.
    resize(CaberNaTela(size(), QSize(TwipsParaPixelsX(MOLDURA_LARGURA), TwipsParaPixelsY(MOLDURA_ALTURA))));
    const QPoint projeto(TwipsParaPixelsX(ESQUERDA_PROJETO), TwipsParaPixelsY(TOPO_PROJETO));
    if (!Alcancavel(QRect(pos(), size())))
        move(projeto);
    m_noLugarDoProjeto = pos() == projeto;
    DefinirSempreVisivel(this, true);
    QPalette paleta = m_caixaTexto->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_caixaTexto->setPalette(paleta);
}

void VisuRap::EvitarArea(const QRect &protegida)
{
    if (!m_noLugarDoProjeto || protegida.isEmpty())
        return;
    // Before the window is shown its frame is not known; the design's border stands for it.
    AfastarDe(*this, protegida, GeometriaTela(),
              QSize(TwipsParaPixelsX(MOLDURA_LARGURA), TwipsParaPixelsY(MOLDURA_ALTURA)));
}

void VisuRap::MostrarAviso(const QString &texto)
{
    m_aviso = texto;
    m_caixaTexto->setPlaceholderText(texto);
    setWindowTitle(u"Resultado da Quiltora... ("_s + texto + u')');
}

void VisuRap::LimparAviso()
{
    if (m_aviso.isEmpty())
        return;
    m_aviso.clear();
    m_caixaTexto->setPlaceholderText(QString());
    setWindowTitle(u"Resultado da Quiltora..."_s);
}

void VisuRap::OferecerCores(const QString &copiado)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (copiado.isEmpty() || !m_controle.Texto().startsWith(copiado) || clipboard->text(QClipboard::Clipboard) != copiado)
        return;
    clipboard->setMimeData(new DadosResultado(copiado, m_controle.Marcas(), 0, m_estrutura), QClipboard::Clipboard);
}

void VisuRap::MostrarParalelo(std::shared_ptr<const ResultadoParalelo> resultado)
{
    if (!m_tabela) {
        m_tabela = new TabelaParalela(this);
        m_tabela->setFont(m_caixaTexto->font());
        static_cast<QBoxLayout *>(layout())->addWidget(m_tabela);
        connect(m_tabela, &TabelaParalela::VersiculoEscolhido, this, &VisuRap::EscolherLinhaParalela);
        connect(m_acoes, &AcoesResultado::FonteMudou, m_tabela, &QWidget::setFont);
        m_tabela->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_tabela, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &onde) { m_acoes->MostrarMenu(*m_tabela, onde); });
    }
    m_origem.reset();
    DefinirEstrutura(nullptr);
    DefinirCapitulo(0, 0, false, false);
    m_tabela->Mostrar(std::move(resultado));
    m_caixaTexto->hide();
    m_divisor->hide();   // the text and the chart beside it give their place to the table
    m_tabela->show();
    m_acoes->AjustarAoParalelo();
}

void VisuRap::EscolherLinhaParalela(int linha)
{
    const std::vector<LinhaParalela> &linhas = m_tabela->Resultado().Linhas;
    if (linha < 0 || std::size_t(linha) >= linhas.size())
        return;
    const LinhaParalela &versiculo = linhas[std::size_t(linha)];
    Q_EMIT VersiculoParaleloEscolhido(versiculo.Livro, versiculo.Capitulo, versiculo.Versiculo);
}

bool VisuRap::MostraParalelo() const
{
    return m_tabela && !m_tabela->isHidden();
}

void VisuRap::DefinirOrigem(const OrigemResultado &origem)
{
    if (m_tabela) {
        m_tabela->hide();
        m_caixaTexto->show();
        m_divisor->show();
        m_acoes->AjustarAoParalelo();
    }
    m_origem = origem;
    DefinirEstrutura(nullptr);
    DefinirCapitulo(0, 0, false, false);
    m_destaque = {0, 0};
    m_caixaTexto->setExtraSelections({});
    DefinirGrafico(std::nullopt, false);
}

void VisuRap::DefinirGrafico(std::optional<std::vector<ContagemLivro>> contagens, bool comPalavras)
{
    if (!contagens || contagens->empty()) {
        m_grafico->DefinirContagens({}, comPalavras);
        m_areaGrafico->hide();
        return;
    }
    m_grafico->DefinirContagens(std::move(*contagens), comPalavras);
    if (m_areaGrafico->isHidden()) {
        m_areaGrafico->show();
        // The chart takes what it needs to read, the text the rest (the splitter may not have been
        // laid out yet: the window's own width counts).
        const int largura = std::max(1, width() - 2 * TwipsParaPixelsX(MARGEM_CONTROLE));
        const int precisa = m_grafico->sizeHint().width() + m_areaGrafico->verticalScrollBar()->sizeHint().width()
                            + 2 * m_areaGrafico->frameWidth();
        const int grafico = std::min(precisa, largura / 3);
        m_divisor->setSizes({std::max(1, largura - grafico), grafico});
    }
}

bool VisuRap::GraficoVisivel() const { return !m_areaGrafico->isHidden(); }

void VisuRap::DefinirEstrutura(std::shared_ptr<const EstruturaResultado> estrutura)
{
    m_estrutura = std::move(estrutura);
    m_caixaTexto->DefinirEstrutura(m_estrutura);
}

void VisuRap::DefinirCapitulo(qint64 livro, qint64 capitulo, bool haAnterior, bool haProximo)
{
    m_capitulo = {livro, capitulo};
    m_anterior->setEnabled(haAnterior);
    m_proximo->setEnabled(haProximo);
}

void VisuRap::Destacar(qsizetype inicio, qsizetype fim)
{
    m_controle.Sincronizar();
    inicio = qBound(qsizetype(0), inicio, m_controle.Tamanho());
    fim = qBound(inicio, fim, m_controle.Tamanho());
    m_destaque = {inicio, fim};
    QTextEdit::ExtraSelection destaque;
    destaque.cursor = QTextCursor(m_caixaTexto->document());
    destaque.cursor.setPosition(m_controle.PosicaoDocumento(inicio));
    destaque.cursor.setPosition(m_controle.PosicaoDocumento(fim), QTextCursor::KeepAnchor);
    destaque.format.setBackground(QColor(255, 236, 139));   // a highlighter's yellow, black text stays readable
    m_caixaTexto->setExtraSelections({destaque});
    // The caret at the verse, and the verse in the middle of the view.
    QTextCursor cursor(m_caixaTexto->document());
    cursor.setPosition(m_controle.PosicaoDocumento(fim));
    m_caixaTexto->setTextCursor(cursor);
    m_caixaTexto->ensureCursorVisible();
    cursor.setPosition(m_controle.PosicaoDocumento(inicio));
    m_caixaTexto->setTextCursor(cursor);
    m_caixaTexto->centerCursor();
}

void VisuRap::MostrarModal()
{
    setWindowModality(Qt::ApplicationModal);
    Mostrar();
    QEventLoop laco;
    connect(this, &QObject::destroyed, &laco, &QEventLoop::quit);
    laco.exec();
}

void VisuRap::Mostrar(bool ativar)
{
    m_controle.Sincronizar();
    setAttribute(Qt::WA_ShowWithoutActivating, !ativar);
    show();
    raise();
    if (ativar)
        activateWindow();
}

float VisuRap::Topo() const
{
    return float(PixelsParaTwipsY(pos().y()));
}

float VisuRap::Esquerda() const
{
    return float(PixelsParaTwipsX(pos().x()));
}

float VisuRap::Altura() const
{
    return float(PixelsParaTwipsY(height()) + MOLDURA_ALTURA);
}

float VisuRap::Largura() const
{
    return float(PixelsParaTwipsX(width()) + MOLDURA_LARGURA);
}

void VisuRap::DefinirTopo(float twips)
{
    move(pos().x(), TwipsParaPixelsY(twips));
}

void VisuRap::DefinirEsquerda(float twips)
{
    move(TwipsParaPixelsX(twips), pos().y());
}

// A size below the window's minimum is taken as no size at all: the first size is used.
void VisuRap::DefinirAltura(float twips)
{
    const int altura = TwipsParaPixelsY(twips - MOLDURA_ALTURA);
    resize(width(), altura < minimumHeight() ? TwipsParaPixelsY(ALTURA_PROJETO - MOLDURA_ALTURA) : altura);
}

void VisuRap::DefinirLargura(float twips)
{
    const int largura = TwipsParaPixelsX(twips - MOLDURA_LARGURA);
    resize(largura < minimumWidth() ? TwipsParaPixelsX(LARGURA_PROJETO - MOLDURA_LARGURA) : largura, height());
}

void VisuRap::showEvent(QShowEvent *evento)
{
    m_controle.Sincronizar();
    QWidget::showEvent(evento);
}

void VisuRap::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);   // the layout has already given the control its new size
    AjustarQuebraDeLinha();
}

// Lines wrap a little before the control's right edge.
void VisuRap::AjustarQuebraDeLinha()
{
    // The text may use the control's width less the wrapping allowance; the frame and the scroll
    // bar already take part of that, the viewport margin takes the rest.
    const int larguraTexto = TwipsParaPixelsX(PixelsParaTwipsX(m_caixaTexto->width()) - FOLGA_QUEBRA_LINHA);
    const int disponivel = m_caixaTexto->width() - 2 * m_caixaTexto->frameWidth()
                           - m_caixaTexto->verticalScrollBar()->sizeHint().width();
    m_caixaTexto->DefinirMargemDireita(qBound(0, disponivel - larguraTexto, qMax(0, disponivel)));
}

void VisuRap::closeEvent(QCloseEvent *evento)
{
    if (m_ocupada) {
        evento->ignore();
        return;
    }
    if (isMaximized())
        showNormal();
    IgnorarFalha([this] { GravarPosicaoJanela(m_configuracao, *this, QString::fromUtf16(SECAO_VISUALIZATEXTO)); });
    IgnorarFalha([this] { GravarTamanhoJanela(m_configuracao, *this, QString::fromUtf16(SECAO_VISUALIZATEXTO)); });
    IgnorarFalha([this] {
        GravarConfig(m_configuracao, QString::fromUtf16(SECAO_VISUALIZATEXTO), QString::fromUtf16(CHAVE_GEOMETRIA),
                     TextoGeometria(*this));
    });
    IgnorarFalha([this] { m_configuracao.Salvar(); });
    evento->accept();
}

AcessoResultado::AcessoResultado(Configuracao &configuracao, QWidget *dono)
    : m_configuracao(configuracao), m_dono(dono)
{
}

AcessoResultado::~AcessoResultado()
{
    Descartar();
}

VisuRap &AcessoResultado::Janela()
{
    if (!m_janela) {
        m_janela = new VisuRap(m_configuracao, m_dono);
        if (AreaProtegida)
            m_janela->EvitarArea(AreaProtegida());
        if (AoCriar)
            AoCriar(*m_janela);
    }
    return *m_janela;
}

void AcessoResultado::Descartar()
{
    delete m_janela.data();
}
