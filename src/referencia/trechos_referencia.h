// The stretches of a reference piece (whole chapters, or verses from one place to another) and
// how they are written in the criteria builder's own syntax.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr qint64 FIM = -1;          // «ss»: to the end of the chapter, or of the book
inline constexpr qint64 ATE_O_FIM = 200;   // how the builder writes it, beyond every chapter and verse

// A stretch of one piece: whole chapters c1 to c2, or the verses from c1:v1 to c2:v2. c2 or v2
// may be FIM.
struct Trecho {
    bool versiculos = false;
    qint64 c1 = 0;
    qint64 v1 = 0;
    qint64 c2 = 0;
    qint64 v2 = 0;
};

inline Trecho Capitulos(qint64 capitulo)
{
    return {false, capitulo, 0, capitulo, 0};
}

inline Trecho Versiculo(qint64 capitulo, qint64 versiculo)
{
    return {true, capitulo, versiculo, capitulo, versiculo};
}

// One book's stretches in the builder's syntax, one piece per chapter («JOÃO 3:16,18»,
// «JOÃO 4-5»), appended to pecas. Where the builder would take bare numbers for
// verses (the book, or the book it last named, has one chapter), chapters are written with
// their verses, «3:1-200».
void EscreverTrechos(QStringList &pecas, const QString &nome, const QList<Trecho> &trechos, bool capitulosSaoVersiculos);
