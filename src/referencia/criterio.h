// A typed reference to the criteria text of an SQL WHERE clause over [Livro], [Capítulo] and
// [Versículo], character for character as the query assembly and the Bible files expect it.
#pragma once

#include "nucleo/opcoes.h"

#include <QString>

// Builds the criteria for a reference («Jo 3:16», «Gn 1:1-5,7; Sl 23», «NT», «Caps 3»). Reads
// and moves estado.LivroPadrao to each book named by letters. "" for an empty reference.
// Nothing it cannot read raises an error: such text ends up in the criteria for the engine to
// refuse.
QString CriterioReferencia(const QString &referencia, EstadoPrograma &estado);
