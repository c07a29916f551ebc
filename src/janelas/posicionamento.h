// Where a window goes when nothing stored says where: its design place, unless that would cover
// the main window's input boxes, which the user is about to type into again. Then the first free
// place beside them (right, then left), below or above them that the screen shows whole; failing all of those, below
// them with the height the screen leaves.
#pragma once

#include <QRect>

// janela: the window's outer rectangle at its design place (global pixels); protegida: what it
// must not cover; tela: the screen's available area. Returns the outer rectangle to use.
QRect LugarLivre(const QRect &janela, const QRect &protegida, const QRect &tela);

class QWidget;

// A window not yet shown, at the place it was given, moved by LugarLivre; with its border
// estimated as `moldura` (the frame is known only once shown). A window that may change size
// takes the height LugarLivre leaves it; a fixed one only moves.
void AfastarDe(QWidget &janela, const QRect &protegida, const QRect &tela, const QSize &moldura);
