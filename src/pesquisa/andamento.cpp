// The text progress bar: its state is the text "total!position"; the bar is a run of letters
// "I", 78 for a full bar.
#include "pesquisa/andamento.h"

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

float Finito(double valor)
{
    const float numero = float(valor);
    return std::isfinite(numero) ? numero : 0.0f;
}

} // namespace

QString Andamento::Tag() const
{
    return m_iniciado ? TextoCurto(m_total) + u'!' + TextoCurto(m_posicao) : QString();
}

void Andamento::IniciarMarcador(double valor)
{
    if (valor < 0) {
        m_barraVisivel = false;
        BarraMudou();
        return;
    }
    m_iniciado = true;
    m_total = Finito(valor);
    m_posicao = 0;
    m_barra.clear();
    m_barraVisivel = true;
    BarraMudou();
}

void Andamento::AvancarMarcador(double passo)
{
    m_posicao = passo >= 0 ? Finito(double(m_posicao) + double(float(passo))) : Finito(-passo);
    // Both sides rounded half to even, as the bar always did; an empty total shows no letters.
    const double a = std::nearbyint(double(m_posicao) * LETRAS_BARRA_CHEIA);
    const double b = std::nearbyint(double(m_total));
    const qsizetype letras = qsizetype(b > 0 ? qBound(0.0, std::trunc(a / b), double(LETRAS_BARRA_CHEIA)) : 0);
    if (letras != m_barra.size())
        m_barra = QString(letras, u'I');
    BarraMudou();
    ServirEventos();
}
