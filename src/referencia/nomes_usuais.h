// The names of the books: the catalogue's names and abbreviations, any beginning of which names a
// book; beside them the names as Portuguese readers write them: the Almeida and Catholic
// abbreviations, European spellings, names without accents, titles of several words, numbered
// books after an ordinal, groups of books, and the deuterocanonical books of Catholic Bibles
// («Tb», «Eclo», «1 Mc», «Sabedoria»). Also the name a result shows for each
// book, how many chapters a book may have, and which books have only one. The deuterocanonical
// books are books like any other here; whether the open Bible has them is the reader's question.
#pragma once

#include "referencia/passagem.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// Upper case without diacritics, for names typed with or without accents: «Génesis» ->
// «GENESIS», «Lamentações» -> «LAMENTACOES».
QString Dobrar(QStringView texto);

enum class EspecieNome {
    Nenhum,         // a name this table does not know
    Livros,         // books Primeiro to Ultimo (one book when they are equal)
    SemNumero,      // a numbered book without its number («Coríntios»); Nome lists the books
};

struct NomeUsual {
    EspecieNome Especie = EspecieNome::Nenhum;
    int Primeiro = 0;
    int Ultimo = 0;
    QString Nome;
};

// A folded name of one or more words joined by single blanks («FP», «CANTICO DOS CANTICOS»,
// «NOVO TESTAMENTO»). Exact names and abbreviations first; then a beginning of at least three
// letters of the names of exactly one book («DEUTERONO»), unless soExato.
NomeUsual ProcurarNomeUsual(QStringView dobrado, bool soExato = false);

// A numbered book: ordinal 1 to 3 and the folded name after it («SM», «SAMUEL», «COR», «J»).
struct LivroNumerado {
    int Livro = 0;        // the book, or 0
    bool Familia = false;       // the name is a numbered family («Samuel») even when Livro is 0
    QString Nome;               // what exists, for a message: "I Samuel e II Samuel"
};
LivroNumerado ProcurarLivroNumerado(int ordinal, QStringView dobrado);

// The book a mistyped name most likely meant, as the result names it («MATEIS» -> «Mateus»,
// ordinal 1 and «CORINTOS» -> «I Coríntios»): one or two letters off a full name (one for names
// of five letters or fewer), and only when one book is that close. "" otherwise.
QString LivroParecido(int ordinal, QStringView dobrado);

// The ordinal a folded word stands for: "PRIMEIRO"/"PRIMEIRA" 1, "II" 2, "TERCEIRA" 3 ... 0 for
// none.
int OrdinalPorExtenso(QStringView dobrado);

// The catalogue's rule: the first row of its names with one that begins with the trimmed,
// upper-cased text («JO» is João, «JÓ» is Jó, «GÊN» Gênesis, «CAPS» the book livroPadrao). 0 for
// none, and for an empty text.
int NumeroDoLivro(QStringView texto, qint16 livroPadrao);

// Book numbers. 1 to 66 are the books every Bible has (1 Gênesis ... 39 Malaquias, 40 Mateus ...
// 66 Apocalipse). 67 to 78 are the deuterocanonical books of Catholic Bibles, numbered as Paratext
// and USX number them: 67 Tobias, 68 Judite, 70 Sabedoria, 71 Eclesiástico, 72 Baruc (with the
// Letter of Jeremiah as its chapter 6), 77 I Macabeus, 78 II Macabeus. 69 (Ester grego), 73 (Carta
// de Jeremias), 74 (Cântico dos três jovens), 75 (Susana) and 76 (Bel e o dragão) are for Bibles
// that print those texts as books of their own; Catholic Bibles keep them inside Ester (17),
// Daniel (27: 3:24-90, 13 and 14) and Baruc.
// ULTIMO_LIVRO, 78, is in referencia/passagem.h.
inline constexpr int ULTIMO_LIVRO_COMUM = 66;
inline constexpr int PRIMEIRO_DEUTEROCANONICO = 67;

// 1 to 78.
bool LivroConhecido(qint64 livro);
// 67 to 78: a book of Catholic Bibles only.
bool Deuterocanonico(qint64 livro);

// Display name of a book ("Gênesis", "I João", "Eclesiástico"), "" outside 1 to 78.
QString NomeDoLivro(int numero);
// The same for any book number a file may hold: «Livro 90» for one this program does not know.
QString NomeOuNumeroDoLivro(qint64 numero);

// The most chapters the book has in any common numbering (Joel 4, Daniel 14 and Ester 16 as in
// Catholic Bibles, Malaquias 4 as in Almeida, Baruc 6 with the Letter of Jeremiah), 0 outside 1
// to 78.
int CapitulosDoLivro(int livro);

// A book's place in the order of Catholic Bibles: Tobias, Judite, Ester (and its Greek parts), I
// and II Macabeus after Neemias; Sabedoria and Eclesiástico after Cantares; Baruc (and the Letter
// of Jeremiah) after Lamentações; Daniel's Greek parts after Daniel. Books 1 to 66 keep their own
// order in it. 0 outside 1 to 78.
int OrdemDeLeitura(int livro);
// The books strictly between two books in that order, as runs of consecutive book numbers.
QList<std::pair<int, int>> LivrosEntre(int de, int ate);

// The most verses a chapter has in any common numbering (Almeida's and the KJV's, the Hebrew text's,
// the Catholic Bibles'); 0 for a chapter no numbering has.
int VersiculosDoCapitulo(int livro, qint64 capitulo);

// Is the folded word a name or an abbreviation of one book as it stands, not only the beginning of
// one («GN», «JO», «GENESIS», «FILEMOM»; not «GE», «JUDA», «DEUTERON»)?
bool NomeDeLivroExato(const QString &dobrado);
// Can a name of a book (or the ordinal or title before one) begin with this folded word, in
// full or as the beginning of a name? A quick test before reading a book where a text may cite one.
bool PodeComecarNomeDeLivro(const QString &dobrado);

// Obadias, Filemom, II João, III João and Judas; and the Letter of Jeremiah, the Song of the Three
// Young Men, Susana and Bel as books of their own.
bool TemUmSoCapitulo(int livro);
