// Controls of the main window.
#include "janelas/controles_principal.h"

#include "nucleo/erros.h"
#include "janelas/janelas_comuns.h"

using namespace Qt::StringLiterals;

namespace {

const QString ARIAL = u"Arial"_s;
const QString TIMES = u"Times New Roman"_s;

} // namespace

QCheckBox *CriarCaixa(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                      double largura, double altura)
{
    auto *caixa = Criar<QCheckBox>(pai, nome, esquerda, topo, largura, altura);
    caixa->setText(legenda);
    caixa->setFont(Fonte(TIMES, 9.75));
    return caixa;
}

QRadioButton *CriarOpcao(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                         double largura)
{
    auto *opcao = Criar<QRadioButton>(pai, nome, esquerda, topo, largura, 255);
    opcao->setText(legenda);
    opcao->setFont(Fonte(TIMES, 9.75));
    return opcao;
}

QGroupBox *CriarMoldura(QWidget *pai, const QString &nome, const QString &legenda, const QFont &fonte,
                        double esquerda, double topo, double largura, double altura)
{
    auto *moldura = Criar<QGroupBox>(pai, nome, esquerda, topo, largura, altura);
    moldura->setTitle(legenda);
    moldura->setFont(fonte);
    return moldura;
}

QToolButton *CriarBotaoFigura(QWidget *pai, const QString &nome, const QIcon &icone, const QString &dica,
                              double esquerda)
{
    auto *botao = Criar<QToolButton>(pai, nome, esquerda, 75, 345, 285);
    botao->setIcon(icone);
    botao->setIconSize(QSize(16, 16));
    botao->setToolTip(dica);
    return botao;
}

QLabel *CriarRotulo(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                    double largura, double altura)
{
    auto *rotulo = Criar<QLabel>(pai, nome, esquerda, topo, largura, altura);
    rotulo->setText(legenda);
    rotulo->setFont(Fonte(ARIAL, 9.75, true));
    rotulo->adjustSize();   // auto-size
    return rotulo;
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

