// Jet's LIKE patterns: "*" any run, "?" any one character, "#" one digit, "[abc]", "[a-z]" and
// "[!abc]" classes. Letter case is ignored, accented letters included ("É" matches "é"); accents
// are significant ("e" does not match "é") unless the pattern is compiled to ignore them. Every
// token but "*" takes exactly one character, so matching that remembers only the last "*" is
// exact and costs at most text × pattern. One object is matched by one thread at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PadraoJet {
public:
    // nullopt for a malformed pattern: an unclosed "[" or a descending range such as "[z-a]".
    // With semAcentos every letter, in the pattern and in the text, stands for its plain form
    // («coracao» matches «Coração», «[é]» takes «e», «[a-c]» takes «á»); a range is read by the
    // plain forms of its ends, and is malformed or not by the ends as written.
    static std::optional<PadraoJet> Compilar(std::string_view utf8, bool semAcentos = false);
    static std::optional<PadraoJet> Compilar(std::u32string_view pontos, bool semAcentos = false);

    bool Corresponde(std::string_view textoUtf8) const;
    bool Corresponde(std::u32string_view pontos) const;

private:
    enum class Tipo : unsigned char { Literal, Qualquer, Digito, Classe, Estrela };
    struct Item {
        Tipo tipo;
        bool negada = false;       // classes: "[!...]"
        char32_t letra = 0;        // literals, already folded
        unsigned inicioFaixas = 0; // classes: their ranges in m_faixas
        unsigned totalFaixas = 0;
    };
    struct Faixa {
        char32_t de;
        char32_t ate;
    };

    char32_t Dobrar(char32_t letra) const;
    bool CasaItem(const Item &item, char32_t letra) const;
    bool CasaDobrado(std::u32string_view dobrado) const;

    std::vector<Item> m_itens;
    std::vector<Faixa> m_faixas;
    bool m_semAcentos = false;
    std::size_t m_minimo = 0;   // characters a text needs at least
    std::u32string m_trecho;    // the longest run of literal characters: a match must contain it
    std::string m_trechoUtf8;   // the same in UTF-8, looked for in the folded bytes first
    // Room for the text being matched, folded and decoded, kept from one verse to the next: a
    // pattern is matched by one thread at a time (the statement that compiled it). Not
    // thread_local: dynamic thread-local storage in a library opened at run time trips
    // LeakSanitizer's thread walk on exit.
    mutable std::string m_espaco;
    mutable std::u32string m_dobrado;
};

// Lower-cases one code point for case-insensitive comparison.
char32_t DobrarCaixa(char32_t letra);
// Decodes UTF-8 (invalid bytes become U+FFFD), lower-casing each code point into `destino`.
void DecodificarDobrado(std::string_view utf8, std::u32string &destino);
// UTF-8 folded for comparison, as UTF-8: case always, and with semAcentos the accents too
// (combining marks left out). Invalid bytes become U+FFFD, as in DecodificarDobrado. Written at
// the start of `destino`, which grows when it must and never shrinks; returns the bytes written.
std::size_t DobrarUtf8(std::string_view utf8, bool semAcentos, std::string &destino);
