// The reader of Bible databases on any bytes, handed to it as a file: Access (Jet 3, Jet 4, read
// with libmdb) or SQLite. Seeded from the Access test files of tests/dados/jet, so most inputs are damaged
// Jet pages. Promises: see leitor_fuzz.h.
#include "leitor_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static LeitorFuzz leitor(QStringLiteral("BIBLIA.BBL"));
    leitor.Ler(&ImportarBanco, dados, tamanho);
    return 0;
}
