// Verse by verse alignment of the 66 books between the numbering of the Bibles the program ships
// (the KJV's, which Almeida and the Bíblia Livre follow) and the numbering of the Hebrew and Greek
// texts, which Catholic Bibles and the lectionary follow: «Jl 3,1» of the lectionary is Joel 2:28
// in Almeida. The Psalms are here too, titles included; the reader keeps using versos_salmos for
// them. The deuterocanonical books (67 to 78) and the Greek parts of Daniel and Esther are left to
// others: their numbers are kept as they are.
#pragma once

// How a Bible numbers chapters and verses: as the KJV and Almeida do, or as the Hebrew and Greek
// texts do (Catholic Bibles and the lectionary).
enum class Versificacao { Inglesa, Original };

struct LugarBiblico {
    int capitulo = 0;
    int versiculo = 0;

    bool operator==(const LugarBiblico &) const = default;
};

// The verses of `para` that hold verse `versiculo` of chapter `capitulo` of book `livro` numbered by `de`:
// first and last (equal for a one-to-one verse; a range when one verse of `de` holds parts of several of `para`).
// {} (zeros) when it has no counterpart (a psalm title, a verse one numbering lacks).
// Outside the mapped ranges a verse keeps its number. Books outside 1..66 keep their numbers.
// Original Jl 3:1 -> Inglesa {2:28, 2:28}; Inglesa Ap 13:1 -> Original {12:18, 13:1};
// Original Sl 51:1 -> Inglesa {} (title only); Inglesa Jl 4:1 -> {} (Joel has 3 chapters there).
struct FaixaBiblica {
    LugarBiblico primeiro;
    LugarBiblico ultimo;

    bool operator==(const FaixaBiblica &) const = default;
};
FaixaBiblica ConverterVersiculo(Versificacao de, Versificacao para, int livro, int capitulo, int versiculo);

// Does chapter `capitulo` of the book (in either numbering; 0 for any chapter) have verses numbered
// differently in the two, so that a reference to it may need converting? False outside 1..66.
bool VersificacaoDifere(int livro, int capitulo);

// The last verse of a chapter in that numbering (0 when the chapter or the book does not exist:
// Joel has 3 chapters in Inglesa and 4 in Original, Malachi 4 and 3).
int UltimoVersiculo(Versificacao versificacao, int livro, int capitulo);
