// Default placement of a window beside the main window's input boxes.
#include "janelas/posicionamento.h"

#include <QList>
#include <QWidget>

namespace {

constexpr int FOLGA = 8;   // pixels between the window and what it keeps clear of

// The rectangle moved inside the screen along one axis only, when it fits there.
QRect DentroDaTela(QRect r, const QRect &tela)
{
    if (r.width() <= tela.width()) {
        if (r.left() < tela.left())
            r.moveLeft(tela.left());
        if (r.right() > tela.right())
            r.moveRight(tela.right());
    }
    if (r.height() <= tela.height()) {
        if (r.top() < tela.top())
            r.moveTop(tela.top());
        if (r.bottom() > tela.bottom())
            r.moveBottom(tela.bottom());
    }
    return r;
}

} // namespace

QRect LugarLivre(const QRect &janela, const QRect &protegida, const QRect &tela)
{
    if (protegida.isEmpty() || !janela.intersects(protegida))
        return janela;
    const QRect folgada = protegida.adjusted(-FOLGA, -FOLGA, FOLGA, FOLGA);
    QRect direita = janela, esquerda = janela, abaixo = janela, acima = janela;
    direita.moveLeft(folgada.right() + 1);
    esquerda.moveRight(folgada.left() - 1);
    abaixo.moveTop(folgada.bottom() + 1);
    acima.moveBottom(folgada.top() - 1);
    for (const QRect &candidato : {direita, esquerda, abaixo, acima}) {
        const QRect ajustado = DentroDaTela(candidato, tela);
        if (tela.contains(ajustado) && !ajustado.intersects(protegida))
            return ajustado;
    }
    // No place shows it whole: below the boxes, as tall as the screen leaves there.
    QRect resto = abaixo;
    resto.setBottom(qMax(resto.top() + 1, tela.bottom()));
    return DentroDaTela(resto, tela);
}

void AfastarDe(QWidget &janela, const QRect &protegida, const QRect &tela, const QSize &moldura)
{
    const QRect externo(janela.pos(), janela.size() + moldura);
    const QRect lugar = LugarLivre(externo, protegida, tela);
    if (lugar == externo)
        return;
    janela.move(lugar.topLeft());
    if (lugar.size() != externo.size() && janela.minimumSize() != janela.maximumSize()) {
        janela.resize(qMax(48, lugar.width() - moldura.width()), qMax(24, lugar.height() - moldura.height()));
        // A window that cannot be that small keeps its minimum and goes back up into the screen,
        // over the boxes if it must.
        janela.move(DentroDaTela(QRect(janela.pos(), janela.size() + moldura), tela).topLeft());
    }
}
