// About window.
#include "janelas/janela_sobre.h"

#include "nucleo/configuracoes.h"
#include "banco/motor.h"
#include "janelas/icones.h"
#include "janelas/info_sistema.h"
#include "janelas/janelas_comuns.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The system font at a size, bold or underlined as asked.
QFont FonteSistema(const QWidget *controle, double pontos, bool negrito, bool sublinhado = false)
{
    QFont fonte = QApplication::font(controle);
    if (pontos > 0)
        fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setUnderline(sublinhado);
    return fonte;
}

QLabel *Rotulo(QWidget *pai, const QString &nome, const QString &texto, const QColor &cor, Qt::Alignment alinhamento)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(alinhamento);
    rotulo->setWordWrap(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    return rotulo;
}

QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

// Where the picture at the top ends: the title and its line, painted by paintEvent.
constexpr int ALTURA_TITULO = 76;
// The program's icon, painted at the top right of the picture.
constexpr int ICONE_ESQUERDA = 380;


} // namespace

frmAbout::frmAbout(const BancoBiblia &banco, bool sempreVisivel, QWidget *dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint), m_banco(banco)
{
    setObjectName(u"frmAbout"_s);
    // With WA_DeleteOnClose, «Fechar» deletes the dialog, and the open «Info Sistema» window goes
    // with it as its child. m_banco is a reference, so banco must outlive the dialog until it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    // The white palette is painted under paintEvent's band only because the background is
    // auto-filled; without it, the parchment gradient would fade into the style's colour instead
    // of white.
    setAutoFillBackground(true);

    m_rotuloVersao = Rotulo(this, u"lblVersion"_s, u"Versão 3.0 Grátis!"_s, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    m_rotuloVersao->setFont(FonteSistema(m_rotuloVersao, 0, true));
    // Rotulo turns word wrap on; the one-line labels turn it off so they keep their natural width
    // in the header column.
    m_rotuloVersao->setWordWrap(false);
    m_rotuloAutoria = Rotulo(this, u"lblDescription0"_s, u"Desenvolvido pela equipe do Quiltora."_s, QColor(0, 0, 128),
                             Qt::AlignLeft | Qt::AlignVCenter);
    m_rotuloAutoria->setFont(FonteSistema(m_rotuloAutoria, 0, true));
    m_rotuloAutoria->setWordWrap(false);
    m_rotuloNota = Rotulo(this, u"lblDisclaimer0"_s,
                          u"Este programa é de uso livre.  O meu desejo é que ele lhe seja útil  em suas  "
                          u"pesquisas e na elaboração de  estudos bíblicos."_s,
                          Qt::black, Qt::AlignLeft | Qt::AlignTop);
    // The note keeps its word wrap, so its height depends on the window's width;
    // AjustarAlturaMinima exists for this label.
    m_rotuloNota->setFont(FonteSistema(m_rotuloNota, 12, true));
    m_rotuloLeiaNaAjuda = Rotulo(this, u"RotuloSite"_s, u"Leia na Ajuda:"_s, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    m_rotuloLeiaNaAjuda->setFont(FonteSistema(m_rotuloLeiaNaAjuda, 12, true));
    m_rotuloLeiaNaAjuda->setWordWrap(false);
    m_linkAjuda = Rotulo(this, u"Link"_s, u"O que o Quiltora faz"_s, QColor(0, 0, 255), Qt::AlignLeft | Qt::AlignVCenter);
    m_linkAjuda->setFont(FonteSistema(m_linkAjuda, 12, true, true));
    m_linkAjuda->setWordWrap(false);
    m_linkAjuda->setCursor(Qt::PointingHandCursor);
    // Clicks on the link label come to eventFilter, which turns a left-button release into
    // AjudaPedida.
    m_linkAjuda->installEventFilter(this);
    // What the Bible file says about itself can run to many lines (a source, a licence): it
    // scrolls in the room left above the buttons instead of being cut.
    m_areaBiblia = new QScrollArea(this);
    m_areaBiblia->setObjectName(u"areaBiblia"_s);
    m_areaBiblia->setFrameShape(QFrame::NoFrame);
    m_areaBiblia->setWidgetResizable(true);
    m_areaBiblia->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent because setWidget below reparents it into the scroll area. The text
    // is read from banco once, here, and does not follow a Bible opened later.
    m_rotuloBiblia = Rotulo(nullptr, u"lblBiblia"_s, TextoBiblia(banco), QColor(0x33, 0x33, 0x33), Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a value in the Bible's information that contains < or & is shown as written
    // rather than taken as rich text.
    m_rotuloBiblia->setTextFormat(Qt::PlainText);
    m_rotuloBiblia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_rotuloBiblia->setAutoFillBackground(true);
    QPalette branco = m_rotuloBiblia->palette();
    branco.setColor(QPalette::Window, Qt::white);
    m_rotuloBiblia->setPalette(branco);
    m_areaBiblia->setWidget(m_rotuloBiblia);
    m_areaBiblia->viewport()->setPalette(branco);
    // Two lines of the Bible text is the part of the area the window must always keep;
    // AjustarAlturaMinima counts this minimum instead of the area's full size hint.
    m_areaBiblia->setMinimumHeight(m_rotuloBiblia->fontMetrics().lineSpacing() * 2);

    m_botaoFechar = Botao(this, u"cmdOK"_s, u"Fechar"_s);
    m_botaoInfoSistema = Botao(this, u"cmdSysInfo"_s, u"Info &Sistema..."_s);
    m_botaoFechar->setDefault(true);
    connect(m_botaoFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(m_botaoInfoSistema, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    Dispor();

    // Called before the dialog is shown, so it only sets the flag and needs no second show.
    DefinirSempreVisivel(this, sempreVisivel);
    // The frame the window manager adds, given in twips: at 96 DPI, 120 twips is 8 px wide and 525
    // twips is 35 px tall.
    const QSize moldura(TwipsParaPixelsX(120), TwipsParaPixelsY(525));
    // A first resize gives width() a real value, because AjustarAlturaMinima measures the wrapped
    // note at the current width.
    resize(CaberNaTela(QSize(LARGURA_INICIAL, ALTURA_INICIAL), moldura));
    AjustarAlturaMinima();   // which follows from the width
    // Grows to the layout's needs if they exceed the initial size, still cut to the screen. The
    // minimum width is 480, below 493, so at 96 DPI the width usually stays 493.
    resize(CaberNaTela(QSize(qMax(LARGURA_INICIAL, minimumSizeHint().width()), qMax(ALTURA_INICIAL, minimumSizeHint().height())),
                       moldura));
    const QRect tela = GeometriaTela();
    // Centred with the frame counted: on a 1920-pixel-wide screen at x 0, a 493-pixel window with
    // an 8-pixel frame is placed at x = (1920 − 493 − 8) / 2 = 709.
    move(tela.x() + (tela.width() - width() - moldura.width()) / 2, tela.y() + (tela.height() - height() - moldura.height()) / 2);
}

// The version and the author line under the picture's title, beside its icon; the note; the
// link to the help; the Bible's text, which takes the room that is left; the buttons.
void frmAbout::Dispor()
{
    auto *cabecalho = new QVBoxLayout;
    cabecalho->setSpacing(2);
    cabecalho->addWidget(m_rotuloVersao);
    cabecalho->addWidget(m_rotuloAutoria);
    auto *topo = new QHBoxLayout;
    topo->addLayout(cabecalho);
    // The stretch keeps the version and author lines at the left, away from the icon painted at
    // the right.
    topo->addStretch();

    auto *ajuda = new QHBoxLayout;
    ajuda->addStretch();
    ajuda->addWidget(m_rotuloLeiaNaAjuda);
    ajuda->addWidget(m_linkAjuda);
    // Stretches on both sides centre «Leia na Ajuda:» and its link as one group.
    ajuda->addStretch();

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_botaoFechar);
    botoes->addWidget(m_botaoInfoSistema);

    auto *disposicao = new QVBoxLayout(this);
    // The top margin of ALTURA_TITULO leaves the painted title and subtitle clear; every widget
    // starts below it.
    disposicao->setContentsMargins(12, ALTURA_TITULO, 12, 10);
    disposicao->setSpacing(8);
    disposicao->addLayout(topo);
    disposicao->addWidget(m_rotuloNota);
    disposicao->addLayout(ajuda);
    // Stretch factor 1 on the scroll area alone, so any extra height goes to the Bible text and
    // not to the labels or buttons.
    disposicao->addWidget(m_areaBiblia, 1);
    disposicao->addLayout(botoes);
    // 380 + 100 = 480: the icon spans x 380 to 464, so this width keeps it inside the window.
    setMinimumWidth(ICONE_ESQUERDA + 100);   // the picture's icon stays clear of the author line
}

// The note wraps: the window is never less tall than the texts need at its width, with two lines
// of the Bible's text (the rest scrolls).
void frmAbout::resizeEvent(QResizeEvent *evento)
{
    // The base handles the resize first, so the layout sees the new width before the minimum is
    // measured.
    QDialog::resizeEvent(evento);
    AjustarAlturaMinima();
}

void frmAbout::AjustarAlturaMinima()
{
    // activate() brings the layout's sizes up to date for the current width before they are read.
    layout()->activate();
    // Total height the layout needs at this width, minus what the scroll area would like, plus the
    // two lines it must keep. Example: total 420, area hint 200, area minimum 36 gives 256.
    const int precisa = layout()->totalHeightForWidth(width()) - m_areaBiblia->sizeHint().height()
                        + m_areaBiblia->minimumHeight();
    // The minimum only ever grows: when a wider window lets the note take fewer lines, the larger
    // minimum stays. It is capped at the screen's usable height.
    if (precisa > minimumHeight())
        setMinimumHeight(qMin(precisa, GeometriaTela().height()));
}

// The file in use and what it says about itself, one line each.
QString frmAbout::TextoBiblia(const BancoBiblia &banco)
{
    if (!banco.Aberto())
        return u"Nenhum arquivo da Bíblia está aberto."_s;
    // absoluteFilePath shows a full path even when the file was opened by a relative one.
    QString texto = u"Bíblia em uso: "_s + QFileInfo(banco.Caminho()).absoluteFilePath();
    // Entries whose value is blank are skipped. simplified() turns inner line breaks and runs of
    // spaces into single spaces, so each entry takes one line.
    for (const auto &[chave, valor] : banco.Informacoes())
        if (!valor.trimmed().isEmpty())
            texto += u'\n' + chave + u": "_s + valor.simplified();
    return texto;
}

QStringList frmAbout::ProgramasInfoSistema()
{
    return {u"hardinfo2"_s, u"hardinfo"_s, u"kinfocenter"_s, u"gnome-system-monitor"_s};
}

void frmAbout::StartSysInfo()
{
    // The QPointer becomes null once the window deletes itself on close, so a closed window is
    // rebuilt with fresh text while an open one is reused. As a child of this dialog, it is
    // deleted with it.
    if (!m_infoSistema) {
        m_infoSistema = new JanelaInfoSistema(TextoInfoSistema(m_banco, ConfiguracaoQt().Arquivo()), this);
        // Follows this dialog's own stay-on-top flag, so the new window does not open behind it.
        DefinirSempreVisivel(m_infoSistema, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    m_infoSistema->show();
    m_infoSistema->raise();
    // show alone would not bring an already open window in front; raise and activateWindow do.
    m_infoSistema->activateWindow();
}

JanelaInfoSistema::JanelaInfoSistema(const QString &texto, QWidget *dono) : QDialog(dono)
{
    setObjectName(u"JanelaInfoSistema"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Informações do Sistema"_s);
    auto *explicacao = new QLabel(u"Para relatar um problema, copie estas informações e junte-as à sua descrição."_s, this);
    explicacao->setWordWrap(true);
    m_caixaTexto = new QPlainTextEdit(texto, this);
    m_caixaTexto->setObjectName(u"Texto"_s);
    m_caixaTexto->setReadOnly(true);
    m_caixaTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_caixaTexto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_botaoCopiar = new QPushButton(u"&Copiar"_s, this);
    m_botaoCopiar->setObjectName(u"cmdCopiar"_s);
    m_botaoPrograma = new QPushButton(u"&Programa do Sistema..."_s, this);
    m_botaoPrograma->setObjectName(u"cmdPrograma"_s);
    // The program is looked for once here to decide whether the button shows, and again in the
    // click handler below.
    m_botaoPrograma->setVisible(!ProgramaInfoSistema().isEmpty());
    m_botaoFechar = new QPushButton(u"&Fechar"_s, this);
    m_botaoFechar->setObjectName(u"cmdFechar"_s);
    m_botaoFechar->setDefault(true);
    connect(m_botaoCopiar, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_caixaTexto->toPlainText()); });
    connect(m_botaoPrograma, &QPushButton::clicked, this, [] {
        // Looked up again at the click, so a program removed since then is not started.
        // startDetached lets it run on after this window closes; its result is not checked.
        const QString programa = ProgramaInfoSistema();
        if (!programa.isEmpty())
            QProcess::startDetached(programa, {});
    });
    connect(m_botaoFechar, &QPushButton::clicked, this, &QDialog::close);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_botaoCopiar);
    botoes->addWidget(m_botaoPrograma);
    botoes->addStretch();
    botoes->addWidget(m_botaoFechar);
    auto *disposicao = new QVBoxLayout(this);
    disposicao->addWidget(explicacao);
    disposicao->addWidget(m_caixaTexto);
    disposicao->addLayout(botoes);
    const QFontMetrics medida(m_caixaTexto->font());
    // Width is at least 480 or 90 'M' widths of the fixed font. Height is the text's line count
    // plus 8 lines, kept between 320 and 560. Example: line spacing 17 and 20 line breaks give 17
    // × 28 = 476.
    resize(CaberNaTela(QSize(qMax(480, medida.horizontalAdvance(u'M') * 90),
                             qBound(320, medida.lineSpacing() * (int(texto.count(u'\n')) + 8), 560)),
                       QSize(TwipsParaPixelsX(120), TwipsParaPixelsY(525))));
    // In the middle of the screen, wherever the About window is.
    const QRect tela = GeometriaTela();
    // Centred on the primary screen with the same frame as the About window, not relative to the
    // About window's position.
    move(tela.x() + (tela.width() - width() - TwipsParaPixelsX(120)) / 2,
         tela.y() + (tela.height() - height() - TwipsParaPixelsY(525)) / 2);
}

QString JanelaInfoSistema::ProgramaInfoSistema()
{
    // The first name in ProgramasInfoSistema's order that findExecutable finds on the PATH wins.
    for (const QString &nome : frmAbout::ProgramasInfoSistema()) {
        const QString programa = QStandardPaths::findExecutable(nome);
        if (!programa.isEmpty())
            return programa;
    }
    return QString();
}

bool frmAbout::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only a left-button release on the link counts; returning true consumes it, and every other
    // event goes to the base filter.
    if (objeto == m_linkAjuda && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        Q_EMIT AjudaPedida(QString::fromUtf16(CAPITULO_SOBRE_O_PROGRAMA));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// The picture at the top left: a light parchment band with the program's name and its book, so
// the version and the author line stay readable over it.
void frmAbout::paintEvent(QPaintEvent *evento)
{
    // The base paints first, and the band is drawn over the background; child widgets paint after
    // their parent, so the labels appear on top of the band.
    QDialog::paintEvent(evento);
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // A fixed 480 × 145 band with its gradient running from the top-left corner to the
    // bottom-right, parchment fading to white.
    const QRectF faixa(0, 0, 480, 145);
    QLinearGradient gradiente(faixa.topLeft(), faixa.bottomRight());   // fades out at both free edges
    gradiente.setColorAt(0, QColor(0xf7, 0xf0, 0xdf));
    gradiente.setColorAt(1, Qt::white);
    pintor.fillRect(faixa, gradiente);
    pintor.setPen(QColor(0x7b, 0x2d, 0x26));
    QFont titulo = Fonte(u"Times New Roman"_s, 30, true);
    pintor.setFont(titulo);
    // The title box ends at y 66 and the subtitle box at y 72, both above ALTURA_TITULO (76),
    // where the layout's widgets begin.
    pintor.drawText(QRectF(16, 6, 320, 60), Qt::AlignLeft | Qt::AlignVCenter, u"Quiltora"_s);
    pintor.setFont(Fonte(u"Times New Roman"_s, 11, false));
    pintor.setPen(QColor(0x55, 0x44, 0x33));
    pintor.drawText(QRectF(18, 52, 330, 20), Qt::AlignLeft | Qt::AlignVCenter, u"Consulta e pesquisa da Bíblia"_s);
    // x 380 is the same value as ICONE_ESQUERDA, which Dispor uses to set the minimum width.
    IconePrograma().paint(&pintor, QRect(380, 14, 84, 84));
}
