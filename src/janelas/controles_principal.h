// The kinds of control the main window is made of, named and in the system font (the window's
// layouts place and size them), and the two control behaviours its handlers rely on: the file
// field whose caption change is an event, and check box values as the option fields hold them.
#pragma once

#include "janelas/janelas_comuns.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

// A control of any kind, named, in its parent.
template <typename Controle>
Controle *Criar(QWidget *pai, const QString &nome)
{
    auto *controle = new Controle(pai);
    controle->setObjectName(nome);
    return controle;
}

QCheckBox *CriarCaixa(QWidget *pai, const QString &nome, const QString &legenda);
QRadioButton *CriarOpcao(QWidget *pai, const QString &nome, const QString &legenda);
// A frame with a bold title.
QGroupBox *CriarMoldura(QWidget *pai, const QString &nome, const QString &legenda);
// The toolbar's picture buttons.
QToolButton *CriarBotaoFigura(QWidget *pai, const QString &nome, const QIcon &icone, const QString &dica);
// A bold label in front of a field.
QLabel *CriarRotulo(QWidget *pai, const QString &nome, const QString &legenda);

// The scrolling area the options panel lies in: it asks for the whole panel's size, so on a
// screen with room for it nothing scrolls, yet it may shrink to a few lines on a small screen.
class AreaRolavel : public QScrollArea {
    Q_OBJECT
public:
    explicit AreaRolavel(QWidget *pai = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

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
