// The part the full run and the quick search share: the result set, already on its first record,
// becomes result text in the control, framed by the style's quote marks and reference text.
#pragma once

#include "pesquisa/contexto.h"
#include "pesquisa/controle_resultado.h"

// Size past which the buffer moves into the control.
inline constexpr qsizetype LIMITE_BUFFER_RESULTADO = 50000;

// Walks the records from the current one to the end (or until PesquisaCancelada), formatting each
// into estado.TextoResultado, moving it into the control in pieces, then closes the block and, in
// style 0, drops the separator before the first group. With avancarBarra the bar moves one step
// per record (and the event queue is served). The text that reaches the control is the same
// wherever the pieces are cut, and the control is only appended to, never rewritten.
void TransferirRegistros(ContextoPesquisa &contexto, ControleResultado &controle, Consulta &consulta,
                         const Opcoes &opcoes, const QString &referencia, bool avancarBarra,
                         qsizetype limiteBuffer = LIMITE_BUFFER_RESULTADO);
