// One verse of the result set as result text, in the chosen reference, quote and line-break
// style. Styles 0 and 4 group consecutive verses of a chapter under one heading and remember the
// group in EstadoPrograma (LivroAnterior, CapituloAnterior).
#pragma once

#include "nucleo/opcoes.h"
#include "banco/motor.h"

#include <QString>

// Quote mark of a style: posicao 0 opening, 1 closing. "" for style 0, styles outside 1-4 and
// any other position.
QString MarcaAspas(qint16 aspas, int posicao);

// Text for the current record of the result set.
QString FormatarVersiculo(const RegistroVersiculo &registro, const Opcoes &opcoes, EstadoPrograma &estado);
