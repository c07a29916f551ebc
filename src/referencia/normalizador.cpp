// Reference normalizer: a fixed sequence of single-pass rewrites. The order is behaviour, since
// each step sees what the earlier ones left (a run of three blanks becomes two, not one).
#include "referencia/normalizador.h"

#include "referencia/utilitarios_texto.h"

using namespace Qt::StringLiterals;

namespace {

bool LetraI(QChar c)
{
    return c == u'I' || c == u'i';
}

// A Roman ordinal is a whole word of one to three letters I: it begins the text or follows ";"
// or a blank. The "i" that ends «Mi» (Miquéias) is not one.
bool FechaOrdinalRomano(QStringView texto, qsizetype posicaoI)
{
    qsizetype inicio = posicaoI;
    while (inicio > 0 && LetraI(texto[inicio - 1]))
        --inicio;
    const qsizetype tamanho = posicaoI - inicio + 1;
    if (tamanho > 3)
        return false;
    return inicio == 0 || texto[inicio - 1] == u';' || texto[inicio - 1] == u' ';
}

// «II Rs» -> «II_Rs», «iii jo» -> «iiI_jo»: the ordinal's last letter becomes "I_", with the
// same resumption rule as every other rewrite.
QString ColarOrdinalRomano(const QString &texto, QStringView procurado)
{
    QString resultado;
    qsizetype copiado = 0;
    qsizetype busca = 0;
    while (true) {
        const qsizetype p = texto.indexOf(procurado, busca);
        if (p < 0)
            break;
        if (!FechaOrdinalRomano(texto, p)) {
            busca = p + 1;
            continue;
        }
        resultado.append(QStringView(texto).sliced(copiado, p - copiado));
        resultado.append(u"I_"_s);
        copiado = p + procurado.size();
        busca = copiado + 1;
    }
    if (copiado == 0)
        return texto;
    resultado.append(QStringView(texto).sliced(copiado));
    return resultado;
}

QString SubstituirNoInicio(const QString &texto, QStringView prefixo, QStringView substituto)
{
    if (!texto.startsWith(prefixo))
        return texto;
    QString resultado = substituto.toString();
    resultado.append(QStringView(texto).sliced(prefixo.size()));
    return resultado;
}

} // namespace

QString NormalizarReferencia(const QString &referencia)
{
    QString r = Aparar(referencia);                                          // 1
    while (!r.isEmpty() && (r.endsWith(u';') || r.endsWith(u',') || r.endsWith(u'.') || r.endsWith(u' ')))
        r.chop(1);                                                           // 2
    r = SubstituirTudo(r, u"  ", u" ");                                      // 3
    r = SubstituirTudo(r, u" ;", u";");                                      // 4
    r = SubstituirTudo(r, u"; ", u";");                                      // 5
    // " e " joins references like ";" does, so it goes early enough for the ordinal that follows
    // it to be glued: «Gn 1:1 e 1 Jo 2» names I João.
    r = SubstituirTudo(r, u" e ", u";");
    r = SubstituirNoInicio(r, u"1 ", u"1_");                                 // 6
    r = SubstituirNoInicio(r, u"2 ", u"2_");                                 // 7
    r = SubstituirNoInicio(r, u"3 ", u"3_");                                 // 8
    r = SubstituirTudo(r, u";1 ", u";1_");                                   // 9
    r = SubstituirTudo(r, u";2 ", u";2_");                                   // 10
    r = SubstituirTudo(r, u";3 ", u";3_");                                   // 11
    r = ColarOrdinalRomano(r, u"I ");                                        // 12
    r = ColarOrdinalRomano(r, u"i ");                                        // 13
    r = SubstituirTudo(r, u" :", u":");                                      // 14
    r = SubstituirTudo(r, u": ", u":");                                      // 15
    r = SubstituirTudo(r, u" .", u".");                                      // 16
    r = SubstituirTudo(r, u" -", u"-");                                      // 17
    r = SubstituirTudo(r, u"- ", u"-");                                      // 18
    r = SubstituirTudo(r, u" ,", u",");                                      // 19
    r = SubstituirTudo(r, u", ", u",");                                      // 20
    r = SubstituirTudo(r, u";;", u";");                                      // 22
    r = SubstituirTudo(r, u"--", u"-");                                      // 23
    r = SubstituirTudo(r, u",,", u",");                                      // 24
    r = SubstituirTudo(r, u"..", u".");                                      // 25
    r = SubstituirTudo(r, u" ss", u"ss");                                    // 26
    for (char16_t digito = u'0'; digito <= u'9'; ++digito)                   // 27: «3:16ss» -> «3:16-200»
        r = SubstituirTudo(r, QString(QChar(digito)) + u"ss"_s, QString(QChar(digito)) + u"-200"_s);
    r = SubstituirTudo(r, u"Cf", u"");                                       // 28
    r = SubstituirTudo(r, u"CF", u"");                                       // 29
    r = SubstituirTudo(r, u"cf", u"");                                       // 30
    r = SubstituirTudo(r, u"(", u"");                                        // 31
    r = SubstituirTudo(r, u")", u"");                                        // 32
    return Aparar(r);                                                        // 33
}
