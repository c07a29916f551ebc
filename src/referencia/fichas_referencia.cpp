// Tokens of a typed reference.
#include "referencia/fichas_referencia.h"

#include "referencia/nomes_usuais.h"

namespace {

bool Branco(char16_t c)
{
    return c == u' ' || c == u'\t' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

bool Quebra(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// Quotation marks around a reference, copied with it from a text.
bool Aspa(char16_t c)
{
    return c == u'"' || c == u'\'' || c == u'`' || c == 0x00B4 || c == 0x00AB || c == 0x00BB
           || (c >= 0x2018 && c <= 0x201F) || c == 0x2039 || c == 0x203A;
}

// Soft hyphens and zero-width characters that word processors leave inside words.
bool Invisivel(char16_t c)
{
    return c == 0x00AD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

} // namespace

QString PrepararReferencia(const QString &texto)
{
    QString limpo = texto;
    limpo.removeIf([](QChar c) { return Invisivel(c.unicode()); });
    return limpo.normalized(QString::NormalizationForm_C);
}

namespace {

// Signs as typed in word processors and phones, to the one each stands for.
QChar Sinal(char16_t c)
{
    switch (c) {
    case u'-': case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015:
    case 0x2212: case 0xFE58: case 0xFE63: case 0xFF0D:
        return u'-';
    case u':': case 0xFF1A: case 0x2236:
        return u':';
    case u'.': case 0x2026: case 0xFF0E:
        return u'.';
    case u',': case 0xFF0C:
        return u',';
    case u';': case 0xFF1B:
        return u';';
    case u'(': case u'[': case u'{':
        return u'(';
    case u')': case u']': case u'}':
        return u')';
    default:
        return QChar();
    }
}

bool Letra(QChar c)
{
    return c.isLetter() && c != QChar(0x00AA) && c != QChar(0x00BA);
}

} // namespace

QList<Ficha> DividirEmFichas(const QString &texto)
{
    QList<Ficha> fichas;
    bool espaco = true;
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
    while (i < tamanho) {
        const QChar c = texto[i];
        const char16_t u = c.unicode();
        if (Branco(u) || Aspa(u)) {
            espaco = true;
            ++i;
            continue;
        }
        Ficha ficha;
        ficha.inicio = i;
        ficha.colada = !espaco;
        if (Quebra(u)) {
            while (i < tamanho && (Quebra(texto[i].unicode()) || Branco(texto[i].unicode())))
                ++i;
            ficha.tipo = TipoFicha::Quebra;
        } else if (u >= u'0' && u <= u'9') {
            ficha.tipo = TipoFicha::Numero;
            while (i < tamanho && texto[i].unicode() >= u'0' && texto[i].unicode() <= u'9') {
                ficha.numero = qMin(NUMERO_GRANDE_DEMAIS, ficha.numero * 10 + (texto[i].unicode() - u'0'));
                ++i;
            }
        } else if (Letra(c)) {
            ficha.tipo = TipoFicha::Palavra;
            while (i < tamanho && (Letra(texto[i]) || texto[i].category() == QChar::Mark_NonSpacing))
                ++i;
            ficha.dobrada = Dobrar(QStringView(texto).sliced(ficha.inicio, i - ficha.inicio));
        } else if (u == 0x00AA || u == 0x00BA || u == 0x00B0) {
            ficha.tipo = TipoFicha::Ordinal;
            ++i;
        } else if (!Sinal(u).isNull()) {
            ficha.tipo = TipoFicha::Sinal;
            ficha.sinal = Sinal(u);
            ++i;
        } else {
            ficha.tipo = TipoFicha::Outro;
            i += c.isHighSurrogate() && i + 1 < tamanho && texto[i + 1].isLowSurrogate() ? 2 : 1;
        }
        ficha.fim = i;
        espaco = false;
        fichas.append(ficha);
    }
    return fichas;
}
