// The program's pictures: the three toolbar buttons and the program icon. The artwork is kept
// as SVG in the resources (:/icones/...). When Qt can draw SVG the files are used; otherwise the
// same shapes are painted here, so the buttons never come up blank.
#pragma once

#include <QIcon>

QIcon IconePesquisar();
QIcon IconeOpcoes();
QIcon IconeAjuda();
QIcon IconePrograma();
