// Stretches to passages.
#include "referencia/trechos_referencia.h"

void AcrescentarPassagens(Passagens &passagens, int livroInicial, int livroFinal, const QList<Trecho> &trechos)
{
    int peca = passagens.isEmpty() ? 0 : passagens.last().Peca + 1;
    Passagem base;
    base.LivroInicial = livroInicial;
    base.LivroFinal = livroFinal;
    if (trechos.isEmpty()) {
        base.Peca = peca;
        passagens << base;
        return;
    }
    bool juntandoVersiculos = false;   // the last passage is verses that the next ones of its chapter join
    const auto versiculos = [&](qint64 capitulo, qint64 de, qint64 ate) {
        if (juntandoVersiculos && passagens.last().CapituloInicial != capitulo)
            ++peca;
        Passagem p = base;
        p.Abrange = Passagem::Alcance::Versiculos;
        p.CapituloInicial = p.CapituloFinal = capitulo;
        p.VersiculoInicial = de;
        p.VersiculoFinal = ate;
        p.Peca = peca;
        passagens << p;
        juntandoVersiculos = true;
    };
    const auto capitulos = [&](qint64 de, qint64 ate) {
        if (juntandoVersiculos)
            ++peca;
        Passagem p = base;
        p.Abrange = Passagem::Alcance::Capitulos;
        p.CapituloInicial = de;
        p.CapituloFinal = ate;
        p.Peca = peca++;
        passagens << p;
        juntandoVersiculos = false;
    };
    for (const Trecho &trecho : trechos) {
        if (!trecho.versiculos) {
            capitulos(trecho.c1, trecho.c2);
        } else if (trecho.c1 == trecho.c2) {
            versiculos(trecho.c1, trecho.v1, trecho.v2);
        } else {
            versiculos(trecho.c1, trecho.v1, FIM);
            if (trecho.c2 == FIM || trecho.c2 - trecho.c1 > 1)
                capitulos(trecho.c1 + 1, trecho.c2 == FIM ? FIM : trecho.c2 - 1);
            if (trecho.c2 != FIM)
                versiculos(trecho.c2, 1, trecho.v2);
        }
    }
}
