// The stretches of a reference piece (whole chapters, or verses from one place to another) and
// the passages they make.
#pragma once

#include "referencia/passagem.h"

#include <QList>

// A stretch of one piece: whole chapters c1 to c2, or the verses from c1:v1 to c2:v2. c2 or v2
// may be FIM.
struct Trecho {
    bool versiculos = false;
    qint64 c1 = 0;
    qint64 v1 = 0;
    qint64 c2 = 0;
    qint64 v2 = 0;

    bool operator==(const Trecho &) const = default;
};

inline Trecho Capitulos(qint64 capitulo)
{
    return {false, capitulo, 0, capitulo, 0};
}

inline Trecho Versiculo(qint64 capitulo, qint64 versiculo)
{
    return {true, capitulo, versiculo, capitulo, versiculo};
}

// The passages of books livroInicial to livroFinal with these stretches (the whole books when
// there are none), appended to passagens. A stretch across chapters becomes the end of its
// first chapter, the chapters between and the beginning of its last. Each passage gets a piece
// number after the last one in passagens; verses of one chapter that follow each other share
// theirs.
void AcrescentarPassagens(Passagens &passagens, int livroInicial, int livroFinal, const QList<Trecho> &trechos);
