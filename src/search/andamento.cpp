// The text progress bar: its state is the text "total!position"; the bar is a run of letters
// "I", 78 for a full bar.
#include "search/andamento.h"

#include "reference/utilitarios_texto.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int LETRAS_BARRA_CHEIA = 78;

// Shortest decimal text that reads back as the same single-precision value, without exponent.
QString TextoCurto(float valor)
{
    char buffer[64];
    const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    if (resultado.ec != std::errc())
        return u"0"_s;
    return QString::fromLatin1(buffer, resultado.ptr - buffer);
}

float LerNumero(const QString &texto)
{
    bool ok = false;
    const float valor = texto.toFloat(&ok);
    return ok && std::isfinite(valor) ? valor : 0.0f;
}

} // namespace

void Andamento::IniciarMarcador(double valor)
{
    if (valor < 0) {
        m_barraVisivel = false;
        BarraMudou();
        return;
    }
    m_tag = TextoCurto(float(valor)) + u"!0"_s;
    m_barra.clear();
    m_barraVisivel = true;
    BarraMudou();
}

void Andamento::AvancarMarcador(double passo)
{
    const float total = LerNumero(Campo(m_tag, u"!", 1));
    float posicao = LerNumero(Campo(m_tag, u"!", 2));
    posicao = passo >= 0 ? posicao + float(passo) : float(-passo);
    // Both sides rounded half to even, as the bar always did; an empty total shows no letters.
    const double a = std::nearbyint(double(posicao) * LETRAS_BARRA_CHEIA);
    const double b = std::nearbyint(double(total));
    const double letras = b > 0 ? std::trunc(a / b) : 0;
    m_barra = u"I"_s.repeated(qsizetype(qBound(0.0, letras, double(LETRAS_BARRA_CHEIA))));
    m_tag = TextoCurto(total) + u'!' + TextoCurto(posicao);
    BarraMudou();
    ServirEventos();
}
