// About window.
#include "janelas/janela_sobre.h"

#include "nucleo/configuracoes.h"
#include "banco/motor.h"
#include "janelas/icones.h"
#include "janelas/info_sistema.h"
#include "janelas/janelas_comuns.h"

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

const QString MS_SANS = u"MS Sans Serif"_s;

QLabel *Rotulo(QWidget *pai, const QString &nome, const QString &texto, double esquerda, double topo,
               double largura, double altura, const QFont &fonte, const QColor &cor, Qt::Alignment alinhamento)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setGeometry(RetanguloTwips(esquerda, topo, largura, altura));
    rotulo->setFont(fonte);
    rotulo->setAlignment(alinhamento);
    rotulo->setWordWrap(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    return rotulo;
}

QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto, double esquerda)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setGeometry(RetanguloTwips(esquerda, 5220, 1545, 375));
    botao->setFont(Fonte(MS_SANS, 9.75));
    return botao;
}

} // namespace

frmAbout::frmAbout(const BancoBiblia &banco, bool sempreVisivel, QWidget *dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint), m_banco(banco)
{
    setObjectName(u"frmAbout"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(TwipsParaPixelsX(7395), TwipsParaPixelsY(5670));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);

    lblVersion = Rotulo(this, u"lblVersion"_s, u"Versão 3.0 Grátis!"_s, 2300, 1080, 1530, 195,
                        Fonte(MS_SANS, 8.25, true), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setWordWrap(false);
    // Right-aligned: a text wider than its box grows to the left, never cut.
    const int falta = lblVersion->sizeHint().width() - lblVersion->width();
    if (falta > 0)
        lblVersion->setGeometry(lblVersion->geometry().adjusted(-falta, 0, 0, 0));
    lblDescription = Rotulo(this, u"lblDescription0"_s, u"Desenvolvido pela equipe do Quiltora."_s, 90, 1485,
                            3555, 555, Fonte(MS_SANS, 9.75, true), QColor(0, 0, 128), Qt::AlignCenter);
    lblDisclaimer = Rotulo(this, u"lblDisclaimer0"_s,
                           u"Este programa é de uso livre.  O meu desejo é que ele lhe seja útil  em suas  "
                           u"pesquisas e na elaboração de  estudos bíblicos."_s,
                           180, 2295, 7065, 1275, Fonte(MS_SANS, 12, true), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    // The note may need a little more height with this system's fonts; there is room below it.
    lblDisclaimer->resize(lblDisclaimer->width(),
                          qMax(lblDisclaimer->height(), lblDisclaimer->heightForWidth(lblDisclaimer->width())));
    RotuloSite = Rotulo(this, u"RotuloSite"_s, u"Leia na Ajuda:"_s, 2235, 3690, 2925, 285,
                        Fonte(u"Arial"_s, 12, true), Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    RotuloSite->setWordWrap(false);
    Link = Rotulo(this, u"Link"_s, u"O que o Quiltora faz"_s, 1815, 4005, 3765, 285,
                  Fonte(u"Arial"_s, 12, true, true), QColor(0, 0, 255), Qt::AlignCenter);
    Link->setWordWrap(false);
    Link->setCursor(Qt::PointingHandCursor);
    Link->installEventFilter(this);
    // What the Bible file says about itself can run to many lines (a source, a licence): it
    // scrolls in the room left above the buttons instead of being cut.
    areaBiblia = new QScrollArea(this);
    areaBiblia->setObjectName(u"areaBiblia"_s);
    areaBiblia->setFrameShape(QFrame::NoFrame);
    areaBiblia->setWidgetResizable(true);
    areaBiblia->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblBiblia = Rotulo(nullptr, u"lblBiblia"_s, TextoBiblia(banco), 0, 0, 7065, 780, Fonte(MS_SANS, 8.25),
                       QColor(0x33, 0x33, 0x33), Qt::AlignLeft | Qt::AlignTop);
    lblBiblia->setTextFormat(Qt::PlainText);
    lblBiblia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblBiblia->setAutoFillBackground(true);
    QPalette branco = lblBiblia->palette();
    branco.setColor(QPalette::Window, Qt::white);
    lblBiblia->setPalette(branco);
    areaBiblia->setWidget(lblBiblia);
    areaBiblia->viewport()->setPalette(branco);

    cmdOK = Botao(this, u"cmdOK"_s, u"Fechar"_s, 4140);
    cmdSysInfo = Botao(this, u"cmdSysInfo"_s, u"Info &Sistema..."_s, 5760);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    Distribuir();

    DefinirSempreVisivel(this, sempreVisivel);
    const QRect tela = GeometriaTela();
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + (tela.height() - height()) / 2);
}

// With this system's fonts the note may take more lines than the design gave it: what stands
// below it moves down, and the Bible's text takes the room left above the buttons.
void frmAbout::Distribuir()
{
    const int folga = TwipsParaPixelsY(90);
    const int descer = lblDisclaimer->geometry().bottom() + folga - RotuloSite->y();
    if (descer > 0)
        for (QLabel *rotulo : {RotuloSite, Link})
            rotulo->move(rotulo->x(), rotulo->y() + descer);
    const int topo = qMax(TwipsParaPixelsY(4380), Link->geometry().bottom() + folga);
    const int fundo = cmdOK->y() - TwipsParaPixelsY(60);
    areaBiblia->setGeometry(TwipsParaPixelsX(180), topo, TwipsParaPixelsX(7065), qMax(fundo - topo, lblBiblia->fontMetrics().height() * 2));
}

// The file in use and what it says about itself, one line each.
QString frmAbout::TextoBiblia(const BancoBiblia &banco)
{
    if (!banco.Aberto())
        return u"Nenhum arquivo da Bíblia está aberto."_s;
    QString texto = u"Bíblia em uso: "_s + QFileInfo(banco.Caminho()).absoluteFilePath();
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
    if (!m_infoSistema) {
        m_infoSistema = new JanelaInfoSistema(TextoInfoSistema(m_banco, ConfiguracaoQt().Arquivo()), this);
        DefinirSempreVisivel(m_infoSistema, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    m_infoSistema->show();
    m_infoSistema->raise();
    m_infoSistema->activateWindow();
}

JanelaInfoSistema::JanelaInfoSistema(const QString &texto, QWidget *dono) : QDialog(dono)
{
    setObjectName(u"JanelaInfoSistema"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Informações do Sistema"_s);
    auto *explicacao = new QLabel(u"Para relatar um problema, copie estas informações e junte-as à sua descrição."_s, this);
    explicacao->setWordWrap(true);
    Texto = new QPlainTextEdit(texto, this);
    Texto->setObjectName(u"Texto"_s);
    Texto->setReadOnly(true);
    Texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    Texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    cmdCopiar = new QPushButton(u"&Copiar"_s, this);
    cmdCopiar->setObjectName(u"cmdCopiar"_s);
    cmdPrograma = new QPushButton(u"&Programa do Sistema..."_s, this);
    cmdPrograma->setObjectName(u"cmdPrograma"_s);
    cmdPrograma->setVisible(!ProgramaInfoSistema().isEmpty());
    cmdFechar = new QPushButton(u"&Fechar"_s, this);
    cmdFechar->setObjectName(u"cmdFechar"_s);
    cmdFechar->setDefault(true);
    connect(cmdCopiar, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Texto->toPlainText()); });
    connect(cmdPrograma, &QPushButton::clicked, this, [] {
        const QString programa = ProgramaInfoSistema();
        if (!programa.isEmpty())
            QProcess::startDetached(programa, {});
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::close);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdCopiar);
    botoes->addWidget(cmdPrograma);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    auto *disposicao = new QVBoxLayout(this);
    disposicao->addWidget(explicacao);
    disposicao->addWidget(Texto);
    disposicao->addLayout(botoes);
    const QFontMetrics medida(Texto->font());
    resize(qBound(480, medida.horizontalAdvance(u'M') * 90, qMax(480, GeometriaTela().width() - 40)),
           qBound(320, medida.lineSpacing() * (int(texto.count(u'\n')) + 8), 560));
}

QString JanelaInfoSistema::ProgramaInfoSistema()
{
    for (const QString &nome : frmAbout::ProgramasInfoSistema()) {
        const QString programa = QStandardPaths::findExecutable(nome);
        if (!programa.isEmpty())
            return programa;
    }
    return QString();
}

bool frmAbout::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Link && evento->type() == QEvent::MouseButtonRelease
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
    QDialog::paintEvent(evento);
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF faixa(0, 0, 480, 145);
    QLinearGradient gradiente(faixa.topLeft(), faixa.bottomRight());   // fades out at both free edges
    gradiente.setColorAt(0, QColor(0xf7, 0xf0, 0xdf));
    gradiente.setColorAt(1, Qt::white);
    pintor.fillRect(faixa, gradiente);
    pintor.setPen(QColor(0x7b, 0x2d, 0x26));
    QFont titulo = Fonte(u"Times New Roman"_s, 30, true);
    pintor.setFont(titulo);
    pintor.drawText(QRectF(16, 6, 320, 60), Qt::AlignLeft | Qt::AlignVCenter, u"Quiltora"_s);
    pintor.setFont(Fonte(u"Times New Roman"_s, 11, false));
    pintor.setPen(QColor(0x55, 0x44, 0x33));
    pintor.drawText(QRectF(18, 52, 330, 20), Qt::AlignLeft | Qt::AlignVCenter, u"Consulta e pesquisa da Bíblia"_s);
    IconePrograma().paint(&pintor, QRect(380, 14, 84, 84));
}
