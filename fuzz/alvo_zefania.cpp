// The Zefania reader on any bytes, handed to it as a file: XMLBIBLE, BIBLEBOOK, CHAPTER, VERS
// and the INFORMATION block. Promises: see leitor_fuzz.h.
#include "leitor_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static LeitorFuzz leitor(QStringLiteral("biblia.xml"));
    leitor.Ler(&ImportarZefania, dados, tamanho);
    return 0;
}
