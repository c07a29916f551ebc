// Passages written out short, for tests to compare: pieces joined by ";", the passages of one
// piece by ","; a passage is its books («43», «40-66») and what it takes of them: chapters
// («43 3», «1 3-5»), verses («43 3:16», «43 3:16-18») or the same verses of every chapter («1-66
// *:5»); «$» is a stretch that runs to the end.
#pragma once

#include "referencia/passagem.h"

#include <QString>
#include <QStringList>

namespace passagens_texto {

inline QString Numero(qint64 n)
{
    return n == FIM ? QStringLiteral("$") : n == QUALQUER_CAPITULO ? QStringLiteral("*") : QString::number(n);
}

inline QString Intervalo(qint64 de, qint64 ate)
{
    return de == ate ? Numero(de) : Numero(de) + u'-' + Numero(ate);
}

inline QString Descrever(const Passagens &passagens)
{
    QString texto;
    for (qsizetype i = 0; i < passagens.size(); ++i) {
        const Passagem &p = passagens[i];
        if (i > 0)
            texto += p.Peca == passagens[i - 1].Peca ? u',' : u';';
        texto += Intervalo(p.LivroInicial, p.LivroFinal);
        if (p.Abrange == Passagem::Alcance::Capitulos)
            texto += u' ' + Intervalo(p.CapituloInicial, p.CapituloFinal);
        else if (p.Abrange == Passagem::Alcance::Versiculos)
            texto += u' ' + Numero(p.CapituloInicial) + u':' + Intervalo(p.VersiculoInicial, p.VersiculoFinal);
    }
    return texto;
}

} // namespace passagens_texto
