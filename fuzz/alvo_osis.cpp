// The OSIS reader on any bytes, handed to it as a file: verses as containers or milestones,
// notes and titles dropped, the header's <work>. Promises: see leitor_fuzz.h.
#include "leitor_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static LeitorFuzz leitor(QStringLiteral("biblia.xml"));
    leitor.Ler(&ImportarOsis, dados, tamanho);
    return 0;
}
