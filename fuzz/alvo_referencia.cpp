// The reference path as the program takes it: any text, any default book left by an earlier
// reference, either notation. Input: LivroPadrao (2 bytes), a mode byte (bit 0: UTF-16, bit 1:
// Catholic notation), the reference.
#include "entrada_fuzz.h"

#include "referencia/criterio.h"
#include "referencia/leitor_referencia.h"
#include "referencia/normalizador.h"

namespace {

// The reader writes only book names, numbers and the builder's separators: nothing typed reaches
// the criteria through it as it was typed.
bool SoTextoCanonico(const QString &canonica)
{
    for (const QChar c : canonica)
        if (!(c.isUpper() || c.isDigit() || c == u' ' || c == u':' || c == u';' || c == u',' || c == u'-'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    EstadoPrograma estado;
    estado.LivroPadrao = entrada.Numero<qint16>();
    const quint8 modo = entrada.Numero<quint8>();
    const bool utf16 = modo & 1;
    const bool catolica = modo & 2;
    const QString referencia = entrada.Textos(utf16).join(u';');

    // The builder normalizes what it is handed; handing it an already normalized text as well
    // reaches shapes that typing alone rarely gives it.
    EstadoPrograma outro = estado;
    const QString normalizada = NormalizarReferencia(referencia);
    const QString criterio = CriterioReferencia(referencia, outro);
    const QString criterioNormalizada = CriterioReferencia(normalizada, outro);
    // Only an empty reference has no criteria; anything else ends up in a WHERE clause.
    Exigir(criterio.isEmpty() == referencia.isEmpty(), "critério vazio só para referência vazia");
    Exigir(criterioNormalizada.isEmpty() == normalizada.isEmpty(), "critério vazio só para referência vazia");

    if (referencia.isEmpty())
        return 0;
    const LeituraReferencia leitura = LerReferencia(referencia, catolica, estado.LivroPadrao);
    switch (leitura.Resultado) {
    case ResultadoLeitura::Entendida:
        Exigir(!leitura.Canonica.isEmpty() && leitura.Mensagem.isEmpty(), "referência entendida tem texto canônico");
        Exigir(SoTextoCanonico(leitura.Canonica), "o texto canônico só tem nomes, números e separadores");
        Exigir(!CriterioReferencia(leitura.Canonica, estado).isEmpty(), "o texto canônico dá um critério");
        break;
    case ResultadoLeitura::Recusada:
        Exigir(!leitura.Mensagem.isEmpty() && leitura.Canonica.isEmpty(), "a recusa diz o que não entendeu");
        break;
    case ResultadoLeitura::Duvidosa:
        Exigir(leitura.Canonica.isEmpty(), "a dúvida não dá texto canônico");
        break;
    }
    // The clipboard monitor's first-word test on the same text.
    static_cast<void>(ComecaComLivro(referencia, estado.LivroPadrao));
    return 0;
}
