// The TSV reader on any bytes, handed to it as a file: four tab-separated columns (book,
// chapter, verse, text), a header line or none, CRLF or LF. Promises: see leitor_fuzz.h.
#include "leitor_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static LeitorFuzz leitor(QStringLiteral("biblia.tsv"));
    leitor.Ler(&ImportarTsv, dados, tamanho);
    return 0;
}
