// Standard book identifiers to this program's book numbers (referencia/nomes_usuais.h): 1 to 66
// for the books of every Bible, 67 to 78 for the deuterocanonical books of Catholic Bibles.
#pragma once

#include <QString>
#include <QStringView>

// Where a book of a source goes. Capitulo is 0 when the source's chapters are kept; otherwise
// every verse of the book goes to that chapter: the Letter of Jeremiah, a book of its own in OSIS,
// USFM and SWORD, is Baruc 6, as Catholic Bibles print it.
struct LivroDaFonte {
    int Livro = 0;      // 0: a book this program does not know
    int Capitulo = 0;

    int CapituloDe(int capituloNaFonte) const { return Capitulo != 0 ? Capitulo : capituloNaFonte; }
};

// OSIS book name ("Gen", "1Cor", "Rev", "Tob", "Sir", "1Macc", "EpJer", "AddEsth") to its book;
// Livro 0 for any other (1Esd, PrMan, 3Macc ...). SWORD names its books the same way, whatever
// the versification (KJVA, NRSVA, Catholic, Catholic2, Vulg, LXX).
LivroDaFonte LivroPorNomeOsis(QStringView nome);

// USFM/Paratext book code, any case ("GEN", "TOB", "SIR", "LJE", "1MA"); Livro 0 for any other.
LivroDaFonte LivroPorCodigoUsfm(QStringView codigo);

// A deuterocanonical book by the name a Zefania file gives it, in Portuguese, English or German,
// or by its OSIS name or USFM code («Tobit», «Eclesiástico», «1 Maccabees», «Jesus Sirach»,
// «Carta de Jeremias»); Livro 0 for a name not known.
LivroDaFonte LivroDeuterocanonicoPorNome(QStringView nome);

// The numbers Zefania files commonly give the deuterocanonical books (67 Judite, 68 Sabedoria,
// 69 Tobias, 70 Eclesiástico, 71 Baruc, 72 and 73 Macabeus, 75 the Greek parts of Ester, 79 the
// Letter of Jeremiah), for a book without a name; Livro 0 for any other number.
LivroDaFonte LivroPorNumeroZefania(int numero);
