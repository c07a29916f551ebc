// Psalm numbers and verses between the numberings: the Greek and Hebrew chapters here, the verses
// verse by verse through referencia/versos_salmos (with the titles and without them), always by the
// Hebrew number in between.
#include "referencia/salmos_referencia.h"

#include "referencia/versos_salmos.h"

LugarNoSalmo GregoParaHebraico(LugarNoSalmo lugar)
{
    const qint64 versiculo = lugar.versiculo;
    // The Greek psalm is the Hebrew `primeiro` (of `versiculos` verses) and the one after it.
    const auto dividido = [&](qint64 primeiro, qint64 versiculos) -> LugarNoSalmo {
        if (versiculo == 0)
            return {primeiro, 0};
        if (versiculo == FIM)
            return {primeiro + 1, FIM};
        return versiculo <= versiculos ? LugarNoSalmo{primeiro, versiculo} : LugarNoSalmo{primeiro + 1, versiculo - versiculos};
    };
    // The Greek psalm is verses `primeiro` to `ultimo` of the Hebrew `salmo`.
    const auto parte = [&](qint64 salmo, qint64 primeiro, qint64 ultimo) -> LugarNoSalmo {
        if (versiculo == 0)
            return {salmo, primeiro == 1 ? 0 : primeiro};
        return {salmo, versiculo == FIM ? ultimo : versiculo + primeiro - 1};
    };
    switch (lugar.salmo) {
    case 9: return dividido(9, 21);
    case 113: return dividido(114, 8);
    case 114: return parte(116, 1, 9);
    case 115: return parte(116, 10, 19);
    case 146: return parte(147, 1, 11);
    case 147: return parte(147, 12, 20);
    default: break;
    }
    const qint64 g = lugar.salmo;
    return {(g >= 10 && g <= 112) || (g >= 116 && g <= 145) ? g + 1 : g, versiculo};
}

LugarNoSalmo HebraicoParaGrego(LugarNoSalmo lugar, bool titulos)
{
    const qint64 versiculo = lugar.versiculo;
    const qint64 nove = titulos ? 21 : 20;
    switch (lugar.salmo) {
    case 9: return {9, versiculo == FIM ? nove : versiculo};
    case 10: return {9, versiculo == 0 ? nove + 1 : versiculo == FIM ? FIM : versiculo + nove};
    case 114: return {113, versiculo == FIM ? 8 : versiculo};
    case 115: return {113, versiculo == 0 ? 9 : versiculo == FIM ? FIM : versiculo + 8};
    case 116:
        if (versiculo == 0 || (versiculo != FIM && versiculo <= 9))
            return {114, versiculo};
        return {115, versiculo == FIM ? FIM : versiculo - 9};
    case 147:
        if (versiculo == 0 || (versiculo != FIM && versiculo <= 11))
            return {146, versiculo};
        return {147, versiculo == FIM ? FIM : versiculo - 11};
    default: break;
    }
    const qint64 h = lugar.salmo;
    return {(h >= 11 && h <= 113) || (h >= 117 && h <= 146) ? h - 1 : h, versiculo};
}

namespace {

// A verse that is only a title has no place without the titles: as a beginning it moves to the
// psalm's first verse, as an end to before it.
constexpr qint64 ANTES_DO_PRIMEIRO = -100;

// One verse of a psalm, from one counting to another; 0 and FIM (the psalm's beginning and end)
// stay as they are.
qint64 ConverterVerso(ContagemSalmos de, ContagemSalmos para, qint64 salmo, qint64 versiculo, bool fim, bool &titulo)
{
    if (de == para || versiculo == 0 || versiculo == FIM || salmo < 1 || salmo > 150 || versiculo > 1000)
        return versiculo;
    const FaixaVersos faixa = ConverterVersoSalmo(de, para, int(salmo), int(versiculo));
    if (faixa.primeiro == 0) {
        // A title, or a verse past the psalm's end, which stays as typed for the check that
        // follows to name.
        if (versiculo <= VersosDeTitulo(de, int(salmo))) {
            titulo = true;
            return fim ? ANTES_DO_PRIMEIRO : 0;
        }
        return versiculo + VersosDeTitulo(para, int(salmo)) - VersosDeTitulo(de, int(salmo));
    }
    return fim ? faixa.ultimo : faixa.primeiro;
}

ContagemSalmos ContagemDaBiblia(NumeracaoSalmos biblia)
{
    // A Bible that counts the titles was imported from a module of SWORD's Catholic2 or Vulg
    // numbering, or said so on import: its verses are counted as Catholic2 counts them.
    return biblia.TitulosContados ? ContagemSalmos::Catholic2 : ContagemSalmos::SemTitulos;
}

} // namespace

QList<Trecho> SalmosNaBiblia(const QList<Trecho> &digitados, ModoSalmo modo, NumeracaoSalmos biblia,
                             QList<qint64> *soTitulo, QList<qint64> *mudados)
{
    const ContagemSalmos daBiblia = ContagemDaBiblia(biblia);
    const ContagemSalmos digitada = modo == ModoSalmo::Hebraico ? ContagemSalmos::SemTitulos : ContagemSalmos::Massoretica;
    // A place as typed, to the Bible's.
    const auto converter = [&](LugarNoSalmo lugar, bool fim, bool &titulo) {
        if (modo == ModoSalmo::Lecionario)
            lugar = GregoParaHebraico(lugar);
        lugar.versiculo = ConverterVerso(digitada, daBiblia, lugar.salmo, lugar.versiculo, fim, titulo);
        if (lugar.versiculo == ANTES_DO_PRIMEIRO)
            return lugar;
        if (biblia.Grega)
            lugar = HebraicoParaGrego(lugar, biblia.TitulosContados);
        return lugar;
    };

    QList<Trecho> trechos;
    for (const Trecho &trecho : digitados) {
        if (trecho.c1 == 0 || trecho.c2 == 0 || (trecho.versiculos && (trecho.v1 == 0 || trecho.v2 == 0))) {
            trechos << trecho;   // refused as it was typed
            continue;
        }
        const bool ateOFim = !trecho.versiculos && trecho.c2 == FIM;   // «Sl 100ss»: to the last psalm
        bool tituloNoInicio = false;
        bool tituloNoFim = false;
        const LugarNoSalmo inicio = converter({trecho.c1, trecho.versiculos ? trecho.v1 : 0}, false, tituloNoInicio);
        LugarNoSalmo fim = converter({ateOFim ? 150 : trecho.c2, trecho.versiculos ? trecho.v2 : FIM}, true, tituloNoFim);
        if (soTitulo && tituloNoInicio)
            *soTitulo << trecho.v1;
        if (soTitulo && tituloNoFim && trecho.v2 != trecho.v1)
            *soTitulo << trecho.v2;
        // The last verse of a Greek psalm that is part of a Hebrew one is that psalm's end.
        if (biblia.Grega
            && ((fim.salmo == 114 && fim.versiculo == 9) || (fim.salmo == 115 && fim.versiculo == 10)
                || (fim.salmo == 146 && fim.versiculo == 11) || (fim.salmo == 147 && fim.versiculo == 9)))
            fim.versiculo = FIM;
        if (fim.versiculo == ANTES_DO_PRIMEIRO) {
            // The range ends with a title: it ends where the psalm before this one ends.
            if (fim.salmo <= inicio.salmo)
                continue;   // nothing but the title
            fim = {fim.salmo - 1, FIM};
            if (biblia.Grega)
                fim = HebraicoParaGrego(fim, biblia.TitulosContados);
        }
        Trecho novo;
        if (!trecho.versiculos && inicio.versiculo <= 1 && fim.versiculo == FIM)
            novo = {false, inicio.salmo, 0, ateOFim ? FIM : fim.salmo, 0};
        else
            novo = {true, inicio.salmo, qMax(qint64(1), inicio.versiculo), fim.salmo, fim.versiculo};
        if (mudados && (novo.c1 != trecho.c1 || (novo.versiculos && !trecho.versiculos)))
            *mudados << trecho.c1;
        trechos << novo;
    }
    return trechos;
}
