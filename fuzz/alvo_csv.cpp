// The CSV reader on any bytes, handed to it as a file: RFC 4180 quoting, «,» or «;», a header
// line or none, line ends inside quoted fields. Promises: see leitor_fuzz.h.
#include "leitor_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static LeitorFuzz leitor(QStringLiteral("biblia.csv"));
    leitor.Ler(&ImportarCsv, dados, tamanho);
    return 0;
}
