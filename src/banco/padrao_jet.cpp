// Jet pattern matcher used as the engine's LIKE.
#include "banco/padrao_jet.h"

#include "banco/acentos.h"

#include <QChar>

#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

// Decodes one UTF-8 sequence at i; malformed input gives U+FFFD and advances one byte.
char32_t ProximoPonto(std::string_view texto, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extras = 0;
    char32_t ponto = 0;
    char32_t minimo = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extras = 1;
        ponto = b0 & 0x1F;
        minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extras = 2;
        ponto = b0 & 0x0F;
        minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extras = 3;
        ponto = b0 & 0x07;
        minimo = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + std::size_t(extras) >= texto.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extras; ++k) {
        const unsigned char b = byte(i + std::size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        ponto = (ponto << 6) | (b & 0x3F);
    }
    i += std::size_t(extras) + 1;
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
        return 0xFFFD;
    return ponto;
}

char32_t Maiuscula(char32_t letra)
{
    if (letra < 0x80)
        return (letra >= U'a' && letra <= U'z') ? letra - 32 : letra;
    return QChar::toUpper(letra);
}

void Decodificar(std::string_view utf8, std::u32string &destino)
{
    destino.clear();
    destino.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
        destino.push_back(ProximoPonto(utf8, i));
}

// Writes one code point as UTF-8 at `destino`; returns the byte after it.
char *Codificar(char32_t ponto, char *destino)
{
    if (ponto < 0x80) {
        *destino++ = char(ponto);
    } else if (ponto < 0x800) {
        *destino++ = char(0xC0 | (ponto >> 6));
        *destino++ = char(0x80 | (ponto & 0x3F));
    } else if (ponto < 0x10000) {
        *destino++ = char(0xE0 | (ponto >> 12));
        *destino++ = char(0x80 | ((ponto >> 6) & 0x3F));
        *destino++ = char(0x80 | (ponto & 0x3F));
    } else {
        *destino++ = char(0xF0 | (ponto >> 18));
        *destino++ = char(0x80 | ((ponto >> 12) & 0x3F));
        *destino++ = char(0x80 | ((ponto >> 6) & 0x3F));
        *destino++ = char(0x80 | (ponto & 0x3F));
    }
    return destino;
}

} // namespace

char32_t DobrarCaixa(char32_t letra)
{
    if (letra < 0x80)
        return (letra >= U'A' && letra <= U'Z') ? letra + 32 : letra;
    if (letra >= 0xC0 && letra <= 0xDE && letra != 0xD7)
        return letra + 32;
    return QChar::toLower(letra);
}

void DecodificarDobrado(std::string_view utf8, std::u32string &destino)
{
    destino.clear();
    destino.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            destino.push_back((b >= 'A' && b <= 'Z') ? char32_t(b + 32) : char32_t(b));
            ++i;
        } else {
            destino.push_back(DobrarCaixa(ProximoPonto(utf8, i)));
        }
    }
}

// Every byte of the text goes through here once per row: ASCII by a table, two-byte sequences
// (the Latin letters with accents) decoded on the spot, the rest by the general decoder. A folded
// character may take up to three bytes more than the input gave (one invalid byte becomes
// U+FFFD), hence the room made first; the buffer only ever grows, so a row costs no clearing.
std::size_t DobrarUtf8(std::string_view utf8, bool semAcentos, std::string &destino)
{
    static const auto minusculas = [] {
        std::array<char, 128> tabela{};
        for (int b = 0; b < 128; ++b)
            tabela[std::size_t(b)] = char(b >= 'A' && b <= 'Z' ? b + 32 : b);
        return tabela;
    }();
    const char16_t *semAcento = semAcentos ? TabelaSemAcentos() : nullptr;
    const auto dobrar = [semAcento](char32_t ponto) -> char32_t {
        if (!semAcento)
            return DobrarCaixa(ponto);
        return ponto < 0x10000 ? semAcento[ponto] : DobrarAcentos(ponto);
    };
    if (destino.size() < utf8.size() * 3)
        destino.resize(utf8.size() * 3);
    char *saida = destino.data();
    const std::size_t tamanho = utf8.size();
    std::size_t i = 0;
    while (i < tamanho) {
        // Eight ASCII bytes at a time: each byte from «A» to «Z» gets its 0x20 bit. No byte below
        // 0x80 carries into the next when 0x3F or 0x25 is added to it.
        if (i + 8 <= tamanho) {
            std::uint64_t bloco;
            std::memcpy(&bloco, utf8.data() + i, 8);
            constexpr std::uint64_t altos = 0x8080808080808080ULL;
            if ((bloco & altos) == 0) {
                const std::uint64_t maiusculas = (bloco + 0x3F3F3F3F3F3F3F3FULL) & ~(bloco + 0x2525252525252525ULL) & altos;
                bloco |= maiusculas >> 2;
                std::memcpy(saida, &bloco, 8);
                saida += 8;
                i += 8;
                continue;
            }
        }
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            *saida++ = minusculas[b];
            ++i;
            continue;
        }
        char32_t ponto;
        if (b >= 0xC2 && b < 0xE0 && i + 1 < tamanho && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            ponto = (char32_t(b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            i += 2;
        } else {
            ponto = ProximoPonto(utf8, i);
        }
        const char32_t dobrado = dobrar(ponto);
        if (dobrado < 0x80 && dobrado != 0)
            *saida++ = char(dobrado);
        else if (dobrado != 0)
            saida = Codificar(dobrado, saida);
    }
    return std::size_t(saida - destino.data());
}

std::optional<PadraoJet> PadraoJet::Compilar(std::string_view utf8, bool semAcentos)
{
    std::u32string pontos;
    Decodificar(utf8, pontos);
    return Compilar(pontos, semAcentos);
}

char32_t PadraoJet::Dobrar(char32_t letra) const
{
    return m_semAcentos ? DobrarAcentos(letra) : DobrarCaixa(letra);
}

std::optional<PadraoJet> PadraoJet::Compilar(std::u32string_view pontos, bool semAcentos)
{
    PadraoJet padrao;
    padrao.m_semAcentos = semAcentos;
    // A class is read by the plain forms of its letters; a mark alone in it stays as written.
    const auto ponta = [semAcentos](char32_t letra) {
        const char32_t simples = semAcentos ? LetraSemAcento(letra) : letra;
        return simples != 0 ? simples : letra;
    };
    std::size_t i = 0;
    while (i < pontos.size()) {
        const char32_t c = pontos[i];
        if (c == U'*') {
            if (padrao.m_itens.empty() || padrao.m_itens.back().tipo != Tipo::Estrela)
                padrao.m_itens.push_back({Tipo::Estrela});
            ++i;
        } else if (c == U'?') {
            padrao.m_itens.push_back({Tipo::Qualquer});
            ++i;
        } else if (c == U'#') {
            padrao.m_itens.push_back({Tipo::Digito});
            ++i;
        } else if (c == U'[') {
            std::size_t fim = i + 1;
            while (fim < pontos.size() && pontos[fim] != U']')
                ++fim;
            if (fim >= pontos.size())
                return std::nullopt;   // unclosed class
            std::u32string_view corpo = pontos.substr(i + 1, fim - i - 1);
            i = fim + 1;
            if (corpo.empty())
                continue;   // "[]" stands for the empty text: it takes no character
            Item item{Tipo::Classe};
            if (corpo.front() == U'!') {
                item.negada = true;
                corpo.remove_prefix(1);
                if (corpo.empty()) {
                    padrao.m_itens.push_back({Tipo::Qualquer});
                    continue;
                }
            }
            item.inicioFaixas = unsigned(padrao.m_faixas.size());
            for (std::size_t k = 0; k < corpo.size(); ++k) {
                // A "-" first or last in the class is the character itself.
                if (k + 2 < corpo.size() && corpo[k + 1] == U'-') {
                    if (corpo[k] > corpo[k + 2])
                        return std::nullopt;   // descending range
                    padrao.m_faixas.push_back({ponta(corpo[k]), ponta(corpo[k + 2])});
                    k += 2;
                } else {
                    padrao.m_faixas.push_back({ponta(corpo[k]), ponta(corpo[k])});
                }
            }
            item.totalFaixas = unsigned(padrao.m_faixas.size()) - item.inicioFaixas;
            padrao.m_itens.push_back(item);
        } else {
            ++i;
            Item item{Tipo::Literal};
            item.letra = padrao.Dobrar(c);
            if (item.letra == 0 && c != 0)
                continue;   // a combining mark, with accents ignored: the text has none either
            padrao.m_itens.push_back(item);
        }
    }
    std::u32string trecho;
    for (const Item &item : padrao.m_itens) {
        if (item.tipo != Tipo::Estrela)
            ++padrao.m_minimo;
        if (item.tipo == Tipo::Literal) {
            trecho.push_back(item.letra);
            if (trecho.size() > padrao.m_trecho.size())
                padrao.m_trecho = trecho;
        } else {
            trecho.clear();
        }
    }
    std::string utf8(padrao.m_trecho.size() * 4, '\0');
    utf8.resize(std::size_t(std::accumulate(padrao.m_trecho.begin(), padrao.m_trecho.end(), utf8.data(),
                                            [](char *saida, char32_t letra) { return Codificar(letra, saida); })
                            - utf8.data()));
    padrao.m_trechoUtf8 = std::move(utf8);
    return padrao;
}

bool PadraoJet::CasaItem(const Item &item, char32_t letra) const
{
    switch (item.tipo) {
    case Tipo::Literal:
        return item.letra == letra;
    case Tipo::Qualquer:
        return true;
    case Tipo::Digito:
        return letra >= U'0' && letra <= U'9';
    case Tipo::Classe: {
        // The text is lower-cased; a class may name either case («[A-Z]», «[É]»).
        const char32_t maiuscula = Maiuscula(letra);
        bool dentro = false;
        for (unsigned k = 0; k < item.totalFaixas && !dentro; ++k) {
            const Faixa &faixa = m_faixas[item.inicioFaixas + k];
            dentro = (letra >= faixa.de && letra <= faixa.ate) || (maiuscula >= faixa.de && maiuscula <= faixa.ate);
        }
        return dentro != item.negada;
    }
    case Tipo::Estrela:
        break;
    }
    return false;
}

bool PadraoJet::CasaDobrado(std::u32string_view texto) const
{
    if (texto.size() < m_minimo)
        return false;
    // Most texts lack the pattern's literal part: a plain search rules them out at once.
    if (!m_trecho.empty() && texto.find(m_trecho) == std::u32string_view::npos)
        return false;
    const std::size_t total = m_itens.size();
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t depoisDaEstrela = std::string::npos;   // pattern index after the last "*"
    std::size_t retomada = 0;                          // text index that "*" has swallowed up to
    while (t < texto.size()) {
        if (p < total && m_itens[p].tipo == Tipo::Estrela) {
            depoisDaEstrela = ++p;
            retomada = t;
        } else if (p < total && CasaItem(m_itens[p], texto[t])) {
            ++p;
            ++t;
        } else if (depoisDaEstrela != std::string::npos) {
            p = depoisDaEstrela;
            t = ++retomada;
        } else {
            return false;
        }
    }
    while (p < total && m_itens[p].tipo == Tipo::Estrela)
        ++p;
    return p == total;
}

// The text is folded as bytes and the literal part looked for there, with the library's byte
// search: most verses end at that step. Only the rest is decoded and matched token by token.
bool PadraoJet::Corresponde(std::string_view textoUtf8) const
{
    // The fold may grow the buffer: its address is taken only afterwards.
    const std::size_t tamanho = DobrarUtf8(textoUtf8, m_semAcentos, m_espaco);
    const std::string_view bytes(m_espaco.data(), tamanho);
    if (bytes.size() < m_minimo)
        return false;   // never fewer bytes than characters
    if (!m_trechoUtf8.empty() && bytes.find(m_trechoUtf8) == std::string_view::npos)
        return false;
    Decodificar(bytes, m_dobrado);
    return CasaDobrado(m_dobrado);
}

bool PadraoJet::Corresponde(std::u32string_view pontos) const
{
    std::u32string dobrado;
    dobrado.reserve(pontos.size());
    for (char32_t c : pontos) {
        const char32_t letra = Dobrar(c);
        if (letra != 0 || c == 0)
            dobrado.push_back(letra);
    }
    return CasaDobrado(dobrado);
}
