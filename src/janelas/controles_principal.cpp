// Controls of the main window.
#include "janelas/controles_principal.h"

#include "nucleo/erros.h"
#include "janelas/janelas_comuns.h"

#include <QApplication>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The frames' titles are bold; what they hold is not.
void NaoNegrito(QWidget *controle)
{
    QFont fonte = controle->font();
    fonte.setBold(false);
    controle->setFont(fonte);
}

} // namespace

QCheckBox *CriarCaixa(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *caixa = Criar<QCheckBox>(pai, nome);
    caixa->setText(legenda);
    NaoNegrito(caixa);
    return caixa;
}

QRadioButton *CriarOpcao(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *opcao = Criar<QRadioButton>(pai, nome);
    opcao->setText(legenda);
    NaoNegrito(opcao);
    return opcao;
}

QGroupBox *CriarMoldura(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *moldura = Criar<QGroupBox>(pai, nome);
    moldura->setTitle(legenda);
    if (qobject_cast<QGroupBox *>(pai)) {   // a frame inside a frame: the title in the plain font
        NaoNegrito(moldura);
        return moldura;
    }
    // The title bold, the controls inside in the window's own font.
    QFont fonte = moldura->font();
    fonte.setBold(true);
    moldura->setFont(fonte);
    return moldura;
}

QToolButton *CriarBotaoFigura(QWidget *pai, const QString &nome, const QIcon &icone, const QString &dica)
{
    auto *botao = Criar<QToolButton>(pai, nome);
    botao->setIcon(icone);
    botao->setIconSize(QSize(16, 16));
    botao->setToolTip(dica);
    botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return botao;
}

QLabel *CriarRotulo(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *rotulo = Criar<QLabel>(pai, nome);
    rotulo->setText(legenda);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

AreaRolavel::AreaRolavel(QWidget *pai) : QScrollArea(pai)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);   // the tab order runs through the controls inside
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The whole content, with room for the vertical scroll bar beside it: when the height runs short
// the content scrolls up and down, never sideways.
QSize AreaRolavel::sizeHint() const
{
    const QSize dentro = widget() ? widget()->sizeHint() : QSize();
    const QMargins margens = contentsMargins();
    return dentro + QSize(margens.left() + margens.right() + verticalScrollBar()->sizeHint().width(),
                          margens.top() + margens.bottom());
}

// The content's width, and enough height for a few lines.
QSize AreaRolavel::minimumSizeHint() const
{
    const QMargins margens = contentsMargins();
    const int largura = (widget() ? widget()->minimumSizeHint().width() : 0) + margens.left() + margens.right()
                        + verticalScrollBar()->sizeHint().width();
    return QSize(largura, fontMetrics().height() * 4);
}

RotuloArquivo::RotuloArquivo(QWidget *pai) : QLineEdit(pai)
{
    connect(this, &QLineEdit::editingFinished, this, &RotuloArquivo::Confirmar);
}

void RotuloArquivo::Confirmar()
{
    if (text() == m_legenda)
        return;
    m_legenda = text();
    setToolTip(m_legenda);
    Q_EMIT LegendaMudou();
}

void RotuloArquivo::DefinirLegenda(const QString &legenda)
{
    if (legenda == m_legenda) {
        setText(legenda);   // what was typed and never confirmed gives way
        return;
    }
    m_legenda = legenda;
    setText(legenda);
    setToolTip(legenda);
    Q_EMIT LegendaMudou();
}

int ValorCaixa(const QCheckBox *caixa)
{
    switch (caixa->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void DefinirValorCaixa(QCheckBox *caixa, int valor)
{
    if (valor < 0 || valor > 2)
        throw ErroNumerado{Erros::ValorInvalido};
    if (valor == 2)
        caixa->setTristate(true);
    caixa->setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

