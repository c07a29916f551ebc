// How much of a document the reader takes on, so that a hostile or broken file can neither hang
// it nor exhaust memory. Each limit is far above what a real document reaches: the whole Bible is
// about 4 million characters.
#pragma once

#include <QtGlobal>

namespace limites {

// The file itself; a larger one is refused before anything is read.
inline constexpr qint64 TAMANHO_ARQUIVO = 200 * 1024 * 1024;
// The text handed back, in UTF-16 code units; what comes past it is left out, with a message.
inline constexpr qsizetype CARACTERES = 50'000'000;
// One entry of an ODT or DOCX once uncompressed, counted as it comes out (the size the ZIP
// declares is not trusted). The XML reader holds a text node whole until it ends, so this bounds
// its buffer too.
inline constexpr qint64 ENTRADA_ZIP = 128 * 1024 * 1024;
// A zip bomb: past this many uncompressed bytes, an entry may not have grown more than
// RAZAO_COMPRESSAO times its compressed size. Text XML deflates by 5 to 20 times.
inline constexpr qint64 ENTRADA_ZIP_SEM_RAZAO = 16 * 1024 * 1024;
inline constexpr qint64 RAZAO_COMPRESSAO = 100;
// Entries a ZIP declares in its central directory: libzip keeps a record of a few hundred bytes for
// each before anything is read, so a file made of nothing but entries would cost five times its
// size. An ODT or DOCX has some tens, or a few hundred with pictures.
inline constexpr qint64 ENTRADAS_ZIP = 20'000;
// XML elements inside each other, and paragraphs inside paragraphs (a footnote or a text box
// inside a paragraph, itself in a table cell ...). Real documents stay well under a hundred and
// under ten.
inline constexpr int PROFUNDIDADE_XML = 1000;
inline constexpr int PARAGRAFOS_ANINHADOS = 32;
// Blanks that one ODF <text:s text:c="…"/> stands for: a longer run is layout, not text.
inline constexpr int ESPACOS_SEGUIDOS = 1000;
// Pages of a PDF whose text is read.
inline constexpr int PAGINAS_PDF = 5000;

} // namespace limites
