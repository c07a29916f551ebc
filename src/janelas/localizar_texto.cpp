// Finding a text forgiving accents and case.
#include "janelas/localizar_texto.h"

#include "banco/acentos.h"

TextoDobrado DobrarParaLocalizar(QStringView texto)
{
    // One code unit folds to one or to none (a mark), as the search's own folding: what it gives
    // for a surrogate is the surrogate itself, so a letter outside the first plane stays whole.
    TextoDobrado dobrado;
    dobrado.Texto.reserve(texto.size());
    dobrado.Origem.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t unidade = texto.at(i).unicode();
        const char32_t letra = DobrarAcentos(unidade);
        if (letra == 0 && unidade != 0)
            continue;
        dobrado.Texto.append(QChar(char16_t(letra)));
        dobrado.Origem.append(i);
    }
    return dobrado;
}

std::optional<Trecho> LocalizarSemAcentos(QStringView texto, QStringView procurado, qsizetype de)
{
    const QString agulha = DobrarParaLocalizar(procurado).Texto;
    if (agulha.isEmpty())
        return std::nullopt;
    const TextoDobrado palheiro = DobrarParaLocalizar(texto);
    const auto primeiro = std::lower_bound(palheiro.Origem.cbegin(), palheiro.Origem.cend(), qMax<qsizetype>(0, de));
    const qsizetype achado = palheiro.Texto.indexOf(agulha, primeiro - palheiro.Origem.cbegin());
    if (achado < 0)
        return std::nullopt;
    // The match ends after its last letter and the marks that follow it (dropped in the folding).
    const qsizetype ultimo = palheiro.Origem.at(achado + agulha.size() - 1);
    const qsizetype proximo = achado + agulha.size() < palheiro.Origem.size() ? palheiro.Origem.at(achado + agulha.size())
                                                                               : texto.size();
    return Trecho{palheiro.Origem.at(achado), qMax(ultimo + 1, proximo)};
}
