// The SWORD reader, a part of the program loaded only when an import names «sword:NOME». Its
// entry point has C linkage so that the import can look it up by name (nucleo/partes.h).
#pragma once

#include "importacao/coletor.h"

// Reads the installed SWORD module `modulo` (what follows "sword:") into the collector. Throws
// ErroImportacao like every other reader.
extern "C" void QuiltoraImportarSword(const QString &modulo, ColetorVersiculos &coletor);
