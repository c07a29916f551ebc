// The Jet LIKE matcher on any pattern and any text, as SQLite hands them over: raw bytes that are
// meant to be UTF-8 but need not be. Input: the pattern, a NUL byte, the text; without a NUL the
// pattern is matched against itself.
#include "entrada_fuzz.h"

#include "banco/padrao_jet.h"

#include <string>
#include <string_view>

namespace {

// A pattern that stands for the text itself: each wildcard character is put in a class of its own
// («*» as «[*]», «[» as «[[]»), every other character is a literal.
std::u32string PadraoLiteral(std::u32string_view pontos)
{
    std::u32string padrao;
    for (char32_t c : pontos) {
        if (c == U'*' || c == U'?' || c == U'#' || c == U'[')
            padrao += std::u32string{U'[', c, U']'};
        else
            padrao += c;
    }
    return padrao;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const std::string_view entrada(reinterpret_cast<const char *>(dados), tamanho);
    const std::size_t nulo = entrada.find('\0');
    const std::string_view padrao = entrada.substr(0, nulo);
    const std::string_view texto = nulo == std::string_view::npos ? padrao : entrada.substr(nulo + 1);

    std::u32string pontos;
    DecodificarDobrado(texto, pontos);
    const std::u32string literal = PadraoLiteral(pontos);
    const std::optional<PadraoJet> exato = PadraoJet::Compilar(std::u32string_view(literal));
    Exigir(exato && exato->Corresponde(texto), "o texto, com os curingas entre colchetes, casa consigo mesmo");
    const std::u32string cercado = U"*" + literal + U"*";
    Exigir(PadraoJet::Compilar(std::u32string_view(cercado))->Corresponde(texto), "«*texto*» casa com o texto");

    const std::optional<PadraoJet> compilado = PadraoJet::Compilar(padrao);
    const std::optional<PadraoJet> semAcentos = PadraoJet::Compilar(padrao, true);
    Exigir(compilado.has_value() == semAcentos.has_value(), "bem formado ou não, com ou sem acentos");
    if (!compilado)
        return 0;   // malformed: the engine refuses the query with 3075
    semAcentos->Corresponde(texto);
    // The code-point entry must agree with the byte entry on the same characters.
    Exigir(compilado->Corresponde(std::u32string_view(pontos)) == compilado->Corresponde(texto),
           "UTF-8 e pontos de código concordam");
    return 0;
}
