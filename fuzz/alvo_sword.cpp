// The SWORD reader's own text paths on any bytes: a raw module entry in OSIS or plain markup,
// UTF-8 or Latin-1, made plain as the import makes it (the other markups go through SWORD's own
// rendering). Input: a mode byte (bit 0 OSIS, bit 1 Latin-1, bit 2 the rest as UTF-16 straight
// into the OSIS scanner, so lone surrogates get there too), then the entry.
// Seeds: entries of the modules engWEB2015eb (public domain; those with «&» inside a note once
// kept the scan from ever ending) and PorBLivre (CC BY 3.0 BR), read raw with SWORD's mod2imp.
// Promises: every input ends (libFuzzer's -timeout catches a scan that stops moving), and the
// text comes out as the import stores it: trimmed, blanks single, no other white space.
#include "entrada_fuzz.h"

#include "importacao/texto_plano.h"

namespace {

void ExigirTextoPlano(const QString &texto)
{
    Exigir(texto == texto.trimmed(), "texto sem brancos nas pontas");
    Exigir(!texto.contains(QStringLiteral("  ")), "brancos nunca repetidos");
    for (const QChar c : texto)
        Exigir(c == u' ' || !c.isSpace(), "só o branco comum como espaço");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    const auto modo = entrada.Numero<quint8>();
    if (modo & 4) {
        for (const QString &fragmento : entrada.Textos(true))
            ExigirTextoPlano(TextoDeFragmentoOsis(fragmento));
        return 0;
    }
    const QByteArrayView bruto(reinterpret_cast<const char *>(dados) + 1, qsizetype(tamanho ? tamanho - 1 : 0));
    const std::optional<QString> texto = TextoDeEntradaSword(bruto, modo & 1, modo & 2);
    if (modo & 2)
        Exigir(texto.has_value(), "Latin-1 sempre se lê");
    if (texto)
        ExigirTextoPlano(*texto);
    return 0;
}
