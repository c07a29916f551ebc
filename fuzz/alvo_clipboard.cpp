// The clipboard monitor's decision on any copied text, after any text seen before and with any
// default book. Input: LivroPadrao (2 bytes), a mode byte (bit 0 UTF-16), the text seen before,
// a 0xFF byte (U+FFFF in UTF-16), the text just read.
#include "entrada_fuzz.h"

#include "referencia/utilitarios_texto.h"
#include "pesquisa/pedido_clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    EstadoPrograma estado;
    estado.LivroPadrao = entrada.Numero<qint16>();
    const bool utf16 = entrada.Numero<quint8>() & 1;
    const QStringList textos = entrada.Textos(utf16);
    estado.UltimoTextoClipboard = textos.value(0);
    const QString lido = textos.value(1);
    const qint16 livroPadrao = estado.LivroPadrao;

    const PedidoClipboard pedido = AvaliarTextoClipboard(lido, estado);
    Exigir(estado.LivroPadrao == livroPadrao, "a decisão não muda o livro padrão");
    const QString aparado = Aparar(lido);
    Exigir(QStringView(estado.UltimoTextoClipboard).left(50) == QStringView(aparado).left(50),
           "o texto lido fica como o último visto");
    if (pedido == PedidoClipboard::Pesquisar)
        Exigir(aparado.size() >= 2 && aparado.size() <= 500 && estado.UltimoTextoClipboard == aparado,
               "pedido de 2 a 500 caracteres, guardado inteiro");
    // The same text on the next tick is nothing new.
    Exigir(AvaliarTextoClipboard(lido, estado) == PedidoClipboard::SemNovidade, "o mesmo texto não é novidade");
    return 0;
}
