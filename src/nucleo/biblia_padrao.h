// Where the program finds its Bible when none is remembered.
#pragma once

#include <QString>

// BIBLIA.BBL beside the executable; when not there, the one of an installed program
// (<prefix>/share/quiltora/BIBLIA.BBL). When neither exists, the path beside the executable, so
// a message names the place where the file is expected.
QString CaminhoBibliaPadrao();
