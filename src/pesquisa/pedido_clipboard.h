// Is a text copied in another program a request for verses? The clipboard monitor's decision,
// kept apart from the timer and the windows so it can be tested and fuzzed on any text.
#pragma once

#include "nucleo/opcoes.h"

#include <QString>

enum class PedidoClipboard {
    SemNovidade,      // the same text as before, or too short or too long: the tick just ends
    NaoEReferencia,   // new text that is no reference: nothing is looked up
    Pesquisar,        // look the whole text up (it is in estado.UltimoTextoClipboard)
};

// Takes the clipboard text just read. A new text (its first 50 characters, blanks trimmed, differ
// from the last one seen) becomes estado.UltimoTextoClipboard; it is a request when it is 2 to 500
// characters long, its first word without dots names a book (or it begins with a book as readers
// write it: «Fp 4:13», «1 Sm 16:7», «(Jo 3:16)»), and the reader does not refuse it, so a sentence
// such as «O Senhor é o meu pastor» is not taken for one.
PedidoClipboard AvaliarTextoClipboard(const QString &textoLido, EstadoPrograma &estado);
