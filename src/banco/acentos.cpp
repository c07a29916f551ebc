// Accent folding tables.
#include "banco/acentos.h"

#include "banco/padrao_jet.h"

#include <QChar>
#include <QList>

#include <array>
#include <memory>

namespace {

constexpr char32_t LARGURA_TABELA = 0x10000;

// Latin letters with a stroke, a bar or no dot: Unicode gives them no decomposition, yet a
// reader takes «ø» for an «o» with something on it as readily as «ó».
constexpr std::pair<char16_t, char16_t> SEM_DECOMPOSICAO[] = {
    {u'Ø', u'O'}, {u'ø', u'o'}, {u'Đ', u'D'}, {u'đ', u'd'}, {u'Ħ', u'H'}, {u'ħ', u'h'},
    {u'ı', u'i'}, {u'Ł', u'L'}, {u'ł', u'l'}, {u'Ŧ', u'T'}, {u'ŧ', u't'}, {u'ƀ', u'b'},
    {u'Ɨ', u'I'}, {u'ɨ', u'i'}, {u'Ƶ', u'Z'}, {u'ƶ', u'z'}, {u'Ǥ', u'G'}, {u'ǥ', u'g'},
};

bool EhMarca(char32_t letra)
{
    return QChar::category(letra) == QChar::Mark_NonSpacing;
}

// The first character of the canonical decomposition, taken again until it has none, when all
// the rest are marks: «ǘ» is «u» with two marks. A letter whose decomposition holds other
// letters (a Hangul syllable and its jamo) is left whole.
char32_t BaseCanonica(char32_t letra)
{
    char32_t base = letra;
    while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString partes = QChar::decomposition(base);
        const QList<uint> pontos = partes.toUcs4();
        if (pontos.isEmpty())
            break;
        for (qsizetype i = 1; i < pontos.size(); ++i)
            if (!EhMarca(pontos[i]))
                return letra;
        if (pontos.size() == 1 && !QChar::isLetter(pontos[0]))
            break;   // a singleton such as the Ohm sign: it is a letter already
        base = pontos[0];
    }
    return base;
}

struct Tabelas {
    std::array<char16_t, LARGURA_TABELA> semAcento;
    std::array<char16_t, LARGURA_TABELA> dobrado;
};

const Tabelas &TabelasDeAcentos()
{
    static const std::unique_ptr<Tabelas> tabelas = [] {
        auto t = std::make_unique<Tabelas>();
        for (char32_t letra = 0; letra < LARGURA_TABELA; ++letra) {
            char32_t base = letra;
            if (letra >= 0xD800 && letra <= 0xDFFF)
                base = letra;   // a lone surrogate stays what it is
            else if (EhMarca(letra))
                base = 0;
            else if (QChar::isLetter(letra))
                base = BaseCanonica(letra);
            if (base >= LARGURA_TABELA)
                base = letra;   // a compatibility ideograph whose unified form lies beyond the plane
            t->semAcento[letra] = char16_t(base);
        }
        for (const auto &[letra, base] : SEM_DECOMPOSICAO)
            t->semAcento[letra] = base;
        for (char32_t letra = 0; letra < LARGURA_TABELA; ++letra) {
            const char16_t base = t->semAcento[letra];
            const char32_t minuscula = base == 0 && letra != 0 ? 0 : DobrarCaixa(base);
            t->dobrado[letra] = minuscula < LARGURA_TABELA ? char16_t(minuscula) : base;
        }
        return t;
    }();
    return *tabelas;
}

} // namespace

char32_t LetraSemAcento(char32_t letra)
{
    return letra < LARGURA_TABELA ? TabelasDeAcentos().semAcento[letra] : letra;
}

const char16_t *TabelaSemAcentos()
{
    return TabelasDeAcentos().dobrado.data();
}

char32_t DobrarAcentos(char32_t letra)
{
    if (letra < LARGURA_TABELA)
        return TabelasDeAcentos().dobrado[letra];
    return EhMarca(letra) ? 0 : DobrarCaixa(letra);
}

QString TextoSemAcentos(QStringView texto)
{
    const Tabelas &tabelas = TabelasDeAcentos();
    QString dobrado(texto.size(), Qt::Uninitialized);
    char16_t *destino = reinterpret_cast<char16_t *>(dobrado.data());
    qsizetype n = 0;
    for (const QChar c : texto) {
        const char16_t unidade = c.unicode();
        const char16_t folded = tabelas.dobrado[unidade];
        if (folded != 0 || unidade == 0)
            destino[n++] = folded;
    }
    dobrado.truncate(n);
    return dobrado;
}
