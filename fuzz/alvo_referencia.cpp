// The reference path as the criteria builder takes it: any text, any default book left by an
// earlier reference. Input: LivroPadrao (2 bytes), a mode byte (bit 0: UTF-16), the reference.
#include "entrada_fuzz.h"

#include "referencia/criterio.h"
#include "referencia/normalizador.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    EstadoPrograma estado;
    estado.LivroPadrao = entrada.Numero<qint16>();
    const bool utf16 = entrada.Numero<quint8>() & 1;
    const QString referencia = entrada.Textos(utf16).join(u';');

    // The builder normalizes what it is handed; handing it an already normalized text as well
    // reaches shapes that typing alone rarely gives it.
    EstadoPrograma outro = estado;
    const QString normalizada = NormalizarReferencia(referencia);
    const QString criterio = CriterioReferencia(referencia, estado);
    const QString criterioNormalizada = CriterioReferencia(normalizada, outro);
    // Only an empty reference has no criteria; anything else ends up in a WHERE clause.
    Exigir(criterio.isEmpty() == referencia.isEmpty(), "critério vazio só para referência vazia");
    Exigir(criterioNormalizada.isEmpty() == normalizada.isEmpty(), "critério vazio só para referência vazia");
    return 0;
}
