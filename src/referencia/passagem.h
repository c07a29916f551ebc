// What a reference names, as values: a stretch of the Bible the engine can look up without
// reading any text. The reader makes them; the query runs them; nothing typed goes further.
#pragma once

#include <QList>
#include <QtGlobal>

// The last book number: 1 to 66 are the books of every Bible, 67 to 78 the deuterocanonical
// books of Catholic Bibles (referencia/nomes_usuais.h).
inline constexpr int ULTIMO_LIVRO = 78;

inline constexpr qint64 FIM = -1;   // «ss»: to the end of the chapter, or of the book
// The chapter of verses «5» names alone after a book of one chapter: the same verse of every
// chapter.
inline constexpr qint64 QUALQUER_CAPITULO = -2;

// Books LivroInicial to LivroFinal (one book when they are equal; 1 to ULTIMO_LIVRO is the whole
// Bible, whatever books the open one has),
// and in each of them either everything, or chapters CapituloInicial to CapituloFinal, or the
// verses VersiculoInicial to VersiculoFinal of chapter CapituloInicial. FIM ends a stretch
// where its chapter or book ends.
struct Passagem {
    enum class Alcance { Livros, Capitulos, Versiculos };

    int LivroInicial = 1;
    int LivroFinal = ULTIMO_LIVRO;
    Alcance Abrange = Alcance::Livros;
    qint64 CapituloInicial = 0;
    qint64 CapituloFinal = 0;
    qint64 VersiculoInicial = 0;
    qint64 VersiculoFinal = 0;
    // Passages of one piece as it was typed (the verses of one chapter listed together, «Jo
    // 3:16,18»): the order typed keeps the pieces in their order, each piece in Bible order.
    int Peca = 0;

    bool operator==(const Passagem &) const = default;
};

using Passagens = QList<Passagem>;
