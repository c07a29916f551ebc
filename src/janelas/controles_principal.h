// The kinds of control the main window is made of, placed in twips with the fonts of its design
// (check boxes and option buttons in Times New Roman 9.75, labels in Arial 9.75 bold), and the
// two control behaviours its handlers rely on: the file field whose caption change is an event,
// and check box values as the option fields hold them.
#pragma once

#include "janelas/janelas_comuns.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

// A control of any kind, named and placed in its parent (twips).
template <typename Controle>
Controle *Criar(QWidget *pai, const QString &nome, double esquerda, double topo, double largura, double altura)
{
    auto *controle = new Controle(pai);
    controle->setObjectName(nome);
    controle->setGeometry(RetanguloTwips(esquerda, topo, largura, altura));
    return controle;
}

QCheckBox *CriarCaixa(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                      double largura, double altura);
// Option buttons are all 255 twips high.
QRadioButton *CriarOpcao(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                         double largura);
QGroupBox *CriarMoldura(QWidget *pai, const QString &nome, const QString &legenda, const QFont &fonte,
                        double esquerda, double topo, double largura, double altura);
// The toolbar's picture buttons: 345 × 285 twips on the top row.
QToolButton *CriarBotaoFigura(QWidget *pai, const QString &nome, const QIcon &icone, const QString &dica,
                              double esquerda);
// A label that sizes itself to its text.
QLabel *CriarRotulo(QWidget *pai, const QString &nome, const QString &legenda, double esquerda, double topo,
                    double largura, double altura);

// The "Arquivo da Bíblia" field: its caption is the path in use. Setting a different caption
// runs the change handler, as a user's choice would. The user may also type a path into it;
// Enter or leaving the field makes what was typed the caption.
class RotuloArquivo : public QLineEdit {
    Q_OBJECT
public:
    explicit RotuloArquivo(QWidget *pai = nullptr);
    void DefinirLegenda(const QString &legenda);
    // What was typed becomes the caption (Enter, or leaving the field).
    void Confirmar();

Q_SIGNALS:
    void LegendaMudou();

private:
    QString m_legenda;
};

// Value of a check box as the option fields hold it: 0 clear, 1 checked, 2 greyed.
int ValorCaixa(const QCheckBox *caixa);
// Sets a check box from such a value; anything else is an invalid property value (380).
void DefinirValorCaixa(QCheckBox *caixa, int valor);
