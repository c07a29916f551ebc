// Jet's LIKE patterns: "*" any run, "?" any one character, "#" one digit, "[abc]", "[a-z]" and
// "[!abc]" classes. Letter case is ignored, accented letters included ("É" matches "é"); accents
// are significant ("e" does not match "é"). Every token but "*" takes exactly one character, so
// matching that remembers only the last "*" is exact and costs at most text × pattern.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PadraoJet {
public:
    // nullopt for a malformed pattern: an unclosed "[" or a descending range such as "[z-a]".
    static std::optional<PadraoJet> Compilar(std::string_view utf8);
    static std::optional<PadraoJet> Compilar(std::u32string_view pontos);

    bool Corresponde(std::string_view textoUtf8) const;
    bool Corresponde(std::u32string_view pontos) const;

private:
    enum class Tipo : unsigned char { Literal, Qualquer, Digito, Classe, Estrela };
    struct Item {
        Tipo tipo;
        bool negada = false;       // classes: "[!...]"
        char32_t letra = 0;        // literals, already lower-cased
        unsigned inicioFaixas = 0; // classes: their ranges in m_faixas
        unsigned totalFaixas = 0;
    };
    struct Faixa {
        char32_t de;
        char32_t ate;
    };

    bool CasaItem(const Item &item, char32_t letra) const;
    bool CasaDobrado(std::u32string_view dobrado) const;

    std::vector<Item> m_itens;
    std::vector<Faixa> m_faixas;
    std::size_t m_minimo = 0;   // characters a text needs at least
    std::u32string m_trecho;    // the longest run of literal characters: a match must contain it
};

// Lower-cases one code point for case-insensitive comparison.
char32_t DobrarCaixa(char32_t letra);
// Decodes UTF-8 (invalid bytes become U+FFFD), lower-casing each code point into `destino`.
void DecodificarDobrado(std::string_view utf8, std::u32string &destino);
