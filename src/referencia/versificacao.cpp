// The alignment of the two numberings of the 66 books, kept as the KJV's verse counts, the chapters
// the Hebrew and Greek texts count differently, and a table of the ranges that move; every other
// verse keeps its number. Nothing is allocated and nothing is read at run time.
//
// Sources, and how they were settled:
// - The KJV counts are SWORD's KJV versification (libsword 1.9.0, Debian 12). The Bíblia Livre and
//   the Almeida 1911 in data/ have them too, but in three places they number as the Greek or
//   Hebrew text does: the Bíblia Livre's Ap 12 has a verse 18 (the KJV's start of 13:1), the
//   Almeida's 2 Co 13 has 13 verses (its 13:12 holds the KJV's 13:12-13) and its 1 Rs 22:43-53
//   are the Hebrew 22:43-53 (its 22:53 holds the Hebrew 22:53-54). This table follows the KJV.
// - The original counts are SWORD's Leningrad versification for the Old Testament and SWORD's
//   German one for the New (the Nestle-Aland numbering); they are those of Paratext's «Original»
//   versification, as the Copenhagen Alliance publishes it (versification-specification,
//   versification-mappings/standard-mappings/org.json, commit
//   630fefb80d18a5faf48f0794f0c099293a4a433d), in all 1,189 chapters.
// - The ranges are the mapping lines of Paratext's English versification (eng.vrs, «Version=2.0»,
//   as PTXprint ships it: GitHub n7s/ptx2pdf, python/lib/ptxprint/eng.vrs, commit
//   55750b219cbaf87a31fa2d34f9c17d12a4381650; its Nahum lines read «NAME» for NAM). The Copenhagen
//   Alliance's eng.json (same repository and commit) has the same lines, less the split notes, the
//   Acts line and the Hebrew verse 1 of four psalm titles (versos_salmos settles those). Paratext
//   reads a verse no line names as the verse of the same number, both ways; so an English verse
//   holds the original verse of its own number when no line takes that one (the original
//   1 Sm 20:42 is in the English 20:42, with 21:1), and the other way round (the original Sl 13:6
//   holds the English 13:5 and 13:6, as versos_salmos has it).
// - Where eng.vrs says less than the texts, Tyndale House's TVTMS (STEPBible-Data, the condensed
//   tables of «TVTMS - Tyndale Versification Traditions…», commit
//   00aaa79e3ca2f7d4a3c836b01633cf9a97edf4ca; consulted, nothing copied) and the two Bibles in data/
//   settle it:
//   * the split verses eng.vrs notes as comments («no support for splits yet») are mapped: the
//     English Nm 26:1, 1 Rs 22:43 and 1 Cr 12:4 hold two original verses each (TVTMS agrees, and
//     the Portuguese texts divide so). Its note on 1 Rs 18:33 is not followed: both Bibles divide
//     18:33-34 as the Hebrew does (as the NRSV, and so TVTMS, does), unlike the KJV.
//   * Ne 7:68 (horses and mules) is not in the Hebrew text: no original verse (TVTMS). eng.vrs
//     leaves it on the original 7:68, which is the English 7:69.
//   * Is 64:1 («Oh! se fendesses os céus») is the end of the original 63:19 (TVTMS; Catholic
//     Bibles print it as 63:19b). eng.vrs leaves it on the original 64:1, the English 64:2.
//   * In the New Testament eng.vrs is the RSV's numbering, not the KJV's: the KJV's 3 Jo 14 holds
//     the original 14-15, its Ap 13:1 begins with the original 12:18 (SWORD's NRSV mapping and
//     TVTMS say the same), and its 2 Co 13:12-13 are the original 13:12 (eng.vrs leaves 13:14 to
//     an original 13:14 that does not exist). In Acts eng.vrs's «#!» line, which Paratext reads,
//     is followed: the KJV's 19:40-41 are the original 19:40.
// tests/referencia/tst_versificacao.cpp checks every verse of the 66 books, both ways, against the
// lines of eng.vrs kept in tests/dados/versificacao/, with these departures listed there.
#include "referencia/versificacao.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace {

constexpr int LIVROS = 66;
constexpr int CAPITULOS = 1189;

// Chapters of each book in the KJV (Joel has 4 in the original numbering, Malachi 3).
constexpr std::array<std::uint8_t, LIVROS> CAPITULOS_INGLESES = {
    50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16, 24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22,
};

// The verses of each chapter in the KJV, book after book.
constexpr std::array<std::uint8_t, CAPITULOS> VERSOS_INGLESES = {
    /* GEN */ 31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67,
              34, 35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22,
              33, 26,
    /* EXO */ 22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 36, 31, 33, 18,
              40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38,
    /* LEV */ 17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23,
              55, 46, 34,
    /* NUM */ 54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30, 25,
              18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13,
    /* DEU */ 46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25, 22,
              19, 19, 26, 68, 29, 20, 30, 52, 29, 12,
    /* JOS */ 18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16, 33,
    /* JDG */ 36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25,
    /* RUT */ 22, 23, 18, 22,
    /* 1SA */ 28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23, 29, 22,
              44, 25, 12, 25, 11, 31, 13,
    /* 2SA */ 27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25,
    /* 1KI */ 53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53,
    /* 2KI */ 18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20,
              30,
    /* 1CH */ 54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31,
              31, 32, 34, 21, 30,
    /* 2CH */ 17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27,
              28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23,
    /* EZR */ 11, 70, 13, 24, 17, 22, 28, 36, 15, 44,
    /* NEH */ 11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31,
    /* EST */ 22, 23, 15, 17, 14, 14, 10, 17, 32, 3,
    /* JOB */ 22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17, 25,
              6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17,
    /* PSA */ 6, 12, 8, 8, 12, 10, 17, 9, 20, 18, 7, 8, 6, 7, 5, 11, 15, 50, 14, 9, 13, 31, 6, 10, 22, 12,
              14, 9, 11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5, 26, 17, 11, 9, 14, 20, 23,
              19, 9, 6, 7, 23, 13, 11, 11, 17, 12, 8, 12, 11, 10, 13, 20, 7, 35, 36, 5, 24, 20, 28, 23, 10,
              12, 20, 72, 13, 19, 16, 8, 18, 12, 13, 17, 7, 18, 52, 17, 16, 15, 5, 23, 11, 13, 12, 9, 9, 5,
              8, 28, 22, 35, 45, 48, 43, 13, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8, 5, 6, 5,
              6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 13, 10, 7, 12, 15, 21, 10, 20, 14, 9, 6,
    /* PRO */ 33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35, 34,
              28, 28, 27, 28, 27, 33, 31,
    /* ECC */ 18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14,
    /* SNG */ 17, 17, 11, 16, 16, 13, 13, 14,
    /* ISA */ 31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23, 12,
              21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15, 22, 26,
              11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24,
    /* JER */ 19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10,
              38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28, 7, 47,
              39, 46, 64, 34,
    /* LAM */ 22, 22, 66, 22, 22,
    /* EZK */ 28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 49, 32, 31, 49, 27,
              17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35,
    /* DAN */ 21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13,
    /* HOS */ 11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9,
    /* JOL */ 20, 32, 21,
    /* AMO */ 15, 16, 15, 13, 27, 14, 17, 14, 15,
    /* OBA */ 21,
    /* JON */ 17, 10, 10, 11,
    /* MIC */ 16, 13, 12, 13, 15, 16, 20,
    /* NAM */ 15, 13, 19,
    /* HAB */ 17, 20, 19,
    /* ZEP */ 18, 15, 20,
    /* HAG */ 15, 23,
    /* ZEC */ 21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21,
    /* MAL */ 14, 17, 18, 6,
    /* MAT */ 25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51,
              46, 75, 66, 20,
    /* MRK */ 45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20,
    /* LUK */ 80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53,
    /* JHN */ 51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25,
    /* ACT */ 26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35, 27,
              27, 32, 44, 31,
    /* ROM */ 32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27,
    /* 1CO */ 31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24,
    /* 2CO */ 24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14,
    /* GAL */ 24, 21, 29, 31, 26, 18,
    /* EPH */ 23, 22, 21, 32, 33, 24,
    /* PHP */ 30, 30, 21, 23,
    /* COL */ 29, 23, 25, 18,
    /* 1TH */ 10, 20, 13, 18, 28,
    /* 2TH */ 12, 17, 18,
    /* 1TI */ 20, 15, 16, 16, 25, 21,
    /* 2TI */ 18, 26, 17, 22,
    /* TIT */ 16, 15, 15,
    /* PHM */ 25,
    /* HEB */ 14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25,
    /* JAS */ 27, 26, 18, 17, 20,
    /* 1PE */ 25, 25, 22, 19, 14,
    /* 2PE */ 21, 22, 18,
    /* 1JN */ 10, 29, 24, 21, 21,
    /* 2JN */ 13,
    /* 3JN */ 14,
    /* JUD */ 25,
    /* REV */ 20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21,
};

constexpr bool CapitulosSomam()
{
    int soma = 0;
    for (const std::uint8_t capitulos : CAPITULOS_INGLESES)
        soma += capitulos;
    return soma == CAPITULOS;
}
static_assert(CapitulosSomam());

// A chapter the Hebrew or Greek text counts differently: {book, chapter, verses}. Joel has a
// fourth chapter there and Malachi no fourth (0 verses).
struct ContagemOriginal {
    std::uint8_t livro;
    std::uint8_t capitulo;
    std::uint8_t versos;
};

constexpr ContagemOriginal CONTAGENS_ORIGINAIS[] = {
    {1, 31, 54}, {1, 32, 33}, {2, 7, 29}, {2, 8, 28}, {2, 21, 37}, {2, 22, 30}, {3, 5, 26}, {3, 6, 23},
    {4, 16, 35}, {4, 17, 28}, {4, 25, 19}, {4, 29, 39}, {4, 30, 17}, {5, 12, 31}, {5, 13, 19}, {5, 22, 29},
    {5, 23, 26}, {5, 28, 69}, {5, 29, 28}, {9, 21, 16}, {9, 23, 28}, {9, 24, 23}, {10, 18, 32}, {10, 19, 44},
    {11, 4, 20}, {11, 5, 32}, {11, 22, 54}, {12, 11, 20}, {12, 12, 22}, {13, 5, 41}, {13, 6, 66},
    {13, 12, 41}, {14, 1, 18}, {14, 2, 17}, {14, 13, 23}, {14, 14, 14}, {16, 3, 38}, {16, 4, 17}, {16, 7, 72},
    {16, 9, 37}, {16, 10, 40}, {18, 40, 32}, {18, 41, 26},
    {19, 3, 9}, {19, 4, 9}, {19, 5, 13}, {19, 6, 11}, {19, 7, 18}, {19, 8, 10}, {19, 9, 21}, {19, 12, 9},
    {19, 18, 51}, {19, 19, 15}, {19, 20, 10}, {19, 21, 14}, {19, 22, 32}, {19, 30, 13}, {19, 31, 25},
    {19, 34, 23}, {19, 36, 13}, {19, 38, 23}, {19, 39, 14}, {19, 40, 18}, {19, 41, 14}, {19, 42, 12},
    {19, 44, 27}, {19, 45, 18}, {19, 46, 12}, {19, 47, 10}, {19, 48, 15}, {19, 49, 21}, {19, 51, 21},
    {19, 52, 11}, {19, 53, 7}, {19, 54, 9}, {19, 55, 24}, {19, 56, 14}, {19, 57, 12}, {19, 58, 12},
    {19, 59, 18}, {19, 60, 14}, {19, 61, 9}, {19, 62, 13}, {19, 63, 12}, {19, 64, 11}, {19, 65, 14},
    {19, 67, 8}, {19, 68, 36}, {19, 69, 37}, {19, 70, 6}, {19, 75, 11}, {19, 76, 13}, {19, 77, 21},
    {19, 80, 20}, {19, 81, 17}, {19, 83, 19}, {19, 84, 13}, {19, 85, 14}, {19, 88, 19}, {19, 89, 53},
    {19, 92, 16}, {19, 102, 29}, {19, 108, 14}, {19, 140, 14}, {19, 142, 8}, {21, 4, 17}, {21, 5, 19},
    {22, 6, 12}, {22, 7, 14}, {23, 8, 23}, {23, 9, 20}, {23, 64, 11}, {24, 8, 23}, {24, 9, 25}, {26, 20, 44},
    {26, 21, 37}, {27, 3, 33}, {27, 4, 34}, {27, 5, 30}, {27, 6, 29}, {28, 1, 9}, {28, 2, 25}, {28, 11, 11},
    {28, 12, 15}, {28, 13, 15}, {28, 14, 10}, {29, 2, 27}, {29, 3, 5}, {29, 4, 21}, {32, 1, 16}, {32, 2, 11},
    {33, 4, 14}, {33, 5, 14}, {34, 1, 14}, {34, 2, 14}, {38, 1, 17}, {38, 2, 17}, {39, 3, 24}, {39, 4, 0},
    {44, 19, 40}, {47, 13, 13}, {64, 1, 15}, {66, 12, 18},
};

// Verses `primeiro` to `ultimo` of one chapter; verse 0 stands for nothing in that numbering (a
// psalm title in the English one, a verse the Hebrew text lacks in the original one).
struct Versos {
    std::uint8_t capitulo;
    std::uint8_t primeiro;
    std::uint8_t ultimo;
};

// English verses and the original verses that hold the same text: verse by verse when the two
// ranges have the same length, else one verse against the whole other range.
struct Correspondencia {
    std::uint8_t livro;
    Versos inglesa;
    Versos original;
};

// By book; a verse may be in several rows (1 Sm 20:42 is the original 20:42 and 21:1).
constexpr Correspondencia CORRESPONDENCIAS[] = {
    // GEN
    {1, {31, 55, 55}, {32, 1, 1}}, {1, {32, 1, 32}, {32, 2, 33}},
    // EXO
    {2, {8, 1, 4}, {7, 26, 29}}, {2, {8, 5, 32}, {8, 1, 28}}, {2, {22, 1, 1}, {21, 37, 37}},
    {2, {22, 2, 31}, {22, 1, 30}},
    // LEV
    {3, {6, 1, 7}, {5, 20, 26}}, {3, {6, 8, 30}, {6, 1, 23}},
    // NUM (26:1: the split eng.vrs notes but does not map, «NUM 26:1a = NUM 25:19b»)
    {4, {16, 36, 50}, {17, 1, 15}}, {4, {17, 1, 13}, {17, 16, 28}}, {4, {26, 1, 1}, {25, 19, 19}},
    {4, {26, 1, 1}, {26, 1, 1}}, {4, {29, 40, 40}, {30, 1, 1}}, {4, {30, 1, 16}, {30, 2, 17}},
    // DEU
    {5, {12, 32, 32}, {13, 1, 1}}, {5, {13, 1, 18}, {13, 2, 19}}, {5, {22, 30, 30}, {23, 1, 1}},
    {5, {23, 1, 25}, {23, 2, 26}}, {5, {29, 1, 1}, {28, 69, 69}}, {5, {29, 2, 29}, {29, 1, 28}},
    // 1SA (20:42: the original 20:42, which no line names, and 21:1)
    {9, {20, 42, 42}, {20, 42, 42}}, {9, {20, 42, 42}, {21, 1, 1}}, {9, {21, 1, 15}, {21, 2, 16}},
    {9, {23, 29, 29}, {24, 1, 1}}, {9, {24, 1, 22}, {24, 2, 23}},
    // 2SA
    {10, {18, 33, 33}, {19, 1, 1}}, {10, {19, 1, 43}, {19, 2, 44}},
    // 1KI (22:43: the split eng.vrs notes, «1KI 22:43a = 1KI 22:43b»; its line starts at 22:43)
    {11, {4, 21, 34}, {5, 1, 14}}, {11, {5, 1, 18}, {5, 15, 32}}, {11, {22, 43, 43}, {22, 43, 44}},
    {11, {22, 44, 53}, {22, 45, 54}},
    // 2KI
    {12, {11, 21, 21}, {12, 1, 1}}, {12, {12, 1, 21}, {12, 2, 22}},
    // 1CH (12:4: the split eng.vrs notes, «1CH 12:4b = 1CH 12:4»; its line starts at 12:4)
    {13, {6, 1, 15}, {5, 27, 41}}, {13, {6, 16, 81}, {6, 1, 66}}, {13, {12, 4, 4}, {12, 4, 5}},
    {13, {12, 5, 40}, {12, 6, 41}},
    // 2CH
    {14, {2, 1, 1}, {1, 18, 18}}, {14, {2, 2, 18}, {2, 1, 17}}, {14, {14, 1, 1}, {13, 23, 23}},
    {14, {14, 2, 15}, {14, 1, 14}},
    // NEH (7:68: not in the Hebrew text)
    {16, {4, 1, 6}, {3, 33, 38}}, {16, {4, 7, 23}, {4, 1, 17}}, {16, {7, 68, 68}, {7, 0, 0}},
    {16, {7, 69, 73}, {7, 68, 72}}, {16, {9, 38, 38}, {10, 1, 1}}, {16, {10, 1, 39}, {10, 2, 40}},
    // JOB
    {18, {41, 1, 8}, {40, 25, 32}}, {18, {41, 9, 34}, {41, 1, 26}},
    // PSA (verse 0 is the title; 13:6 keeps its number, with 13:5 inside the original 13:6)
    {19, {3, 0, 8}, {3, 1, 9}}, {19, {4, 0, 8}, {4, 1, 9}}, {19, {5, 0, 12}, {5, 1, 13}},
    {19, {6, 0, 10}, {6, 1, 11}}, {19, {7, 0, 17}, {7, 1, 18}}, {19, {8, 0, 9}, {8, 1, 10}},
    {19, {9, 0, 20}, {9, 1, 21}}, {19, {12, 0, 8}, {12, 1, 9}}, {19, {13, 0, 5}, {13, 1, 6}},
    {19, {13, 6, 6}, {13, 6, 6}}, {19, {18, 0, 50}, {18, 1, 51}}, {19, {19, 0, 14}, {19, 1, 15}},
    {19, {20, 0, 9}, {20, 1, 10}}, {19, {21, 0, 13}, {21, 1, 14}}, {19, {22, 0, 31}, {22, 1, 32}},
    {19, {30, 0, 12}, {30, 1, 13}}, {19, {31, 0, 24}, {31, 1, 25}}, {19, {34, 0, 22}, {34, 1, 23}},
    {19, {36, 0, 12}, {36, 1, 13}}, {19, {38, 0, 22}, {38, 1, 23}}, {19, {39, 0, 13}, {39, 1, 14}},
    {19, {40, 0, 17}, {40, 1, 18}}, {19, {41, 0, 13}, {41, 1, 14}}, {19, {42, 0, 11}, {42, 1, 12}},
    {19, {44, 0, 26}, {44, 1, 27}}, {19, {45, 0, 17}, {45, 1, 18}}, {19, {46, 0, 11}, {46, 1, 12}},
    {19, {47, 0, 9}, {47, 1, 10}}, {19, {48, 0, 14}, {48, 1, 15}}, {19, {49, 0, 20}, {49, 1, 21}},
    {19, {51, 0, 0}, {51, 1, 2}}, {19, {51, 1, 19}, {51, 3, 21}}, {19, {52, 0, 0}, {52, 1, 2}},
    {19, {52, 1, 9}, {52, 3, 11}}, {19, {53, 0, 6}, {53, 1, 7}}, {19, {54, 0, 0}, {54, 1, 2}},
    {19, {54, 1, 7}, {54, 3, 9}}, {19, {55, 0, 23}, {55, 1, 24}}, {19, {56, 0, 13}, {56, 1, 14}},
    {19, {57, 0, 11}, {57, 1, 12}}, {19, {58, 0, 11}, {58, 1, 12}}, {19, {59, 0, 17}, {59, 1, 18}},
    {19, {60, 0, 0}, {60, 1, 2}}, {19, {60, 1, 12}, {60, 3, 14}}, {19, {61, 0, 8}, {61, 1, 9}},
    {19, {62, 0, 12}, {62, 1, 13}}, {19, {63, 0, 11}, {63, 1, 12}}, {19, {64, 0, 10}, {64, 1, 11}},
    {19, {65, 0, 13}, {65, 1, 14}}, {19, {67, 0, 7}, {67, 1, 8}}, {19, {68, 0, 35}, {68, 1, 36}},
    {19, {69, 0, 36}, {69, 1, 37}}, {19, {70, 0, 5}, {70, 1, 6}}, {19, {75, 0, 10}, {75, 1, 11}},
    {19, {76, 0, 12}, {76, 1, 13}}, {19, {77, 0, 20}, {77, 1, 21}}, {19, {80, 0, 19}, {80, 1, 20}},
    {19, {81, 0, 16}, {81, 1, 17}}, {19, {83, 0, 18}, {83, 1, 19}}, {19, {84, 0, 12}, {84, 1, 13}},
    {19, {85, 0, 13}, {85, 1, 14}}, {19, {88, 0, 18}, {88, 1, 19}}, {19, {89, 0, 52}, {89, 1, 53}},
    {19, {92, 0, 15}, {92, 1, 16}}, {19, {102, 0, 28}, {102, 1, 29}}, {19, {108, 0, 13}, {108, 1, 14}},
    {19, {140, 0, 13}, {140, 1, 14}}, {19, {142, 0, 7}, {142, 1, 8}},
    // ECC
    {21, {5, 1, 1}, {4, 17, 17}}, {21, {5, 2, 20}, {5, 1, 19}},
    // SNG
    {22, {6, 13, 13}, {7, 1, 1}}, {22, {7, 1, 13}, {7, 2, 14}},
    // ISA (64:1: the end of the original 63:19)
    {23, {9, 1, 1}, {8, 23, 23}}, {23, {9, 2, 21}, {9, 1, 20}}, {23, {63, 19, 19}, {63, 19, 19}},
    {23, {64, 1, 1}, {63, 19, 19}}, {23, {64, 2, 12}, {64, 1, 11}},
    // JER
    {24, {9, 1, 1}, {8, 23, 23}}, {24, {9, 2, 26}, {9, 1, 25}},
    // EZK
    {26, {20, 45, 46}, {21, 1, 2}}, {26, {20, 47, 47}, {21, 3, 3}}, {26, {20, 48, 49}, {21, 4, 5}},
    {26, {21, 1, 32}, {21, 6, 37}},
    // DAN
    {27, {4, 1, 3}, {3, 31, 33}}, {27, {4, 4, 37}, {4, 1, 34}}, {27, {5, 31, 31}, {6, 1, 1}},
    {27, {6, 1, 28}, {6, 2, 29}},
    // HOS
    {28, {1, 10, 11}, {2, 1, 2}}, {28, {2, 1, 23}, {2, 3, 25}}, {28, {11, 12, 12}, {12, 1, 1}},
    {28, {12, 1, 14}, {12, 2, 15}}, {28, {13, 16, 16}, {14, 1, 1}}, {28, {14, 1, 9}, {14, 2, 10}},
    // JOL
    {29, {2, 28, 32}, {3, 1, 5}}, {29, {3, 1, 21}, {4, 1, 21}},
    // JON
    {32, {1, 17, 17}, {2, 1, 1}}, {32, {2, 1, 10}, {2, 2, 11}},
    // MIC
    {33, {5, 1, 1}, {4, 14, 14}}, {33, {5, 2, 15}, {5, 1, 14}},
    // NAM
    {34, {1, 15, 15}, {2, 1, 1}}, {34, {2, 1, 13}, {2, 2, 14}},
    // ZEC
    {38, {1, 18, 21}, {2, 1, 4}}, {38, {2, 1, 13}, {2, 5, 17}},
    // MAL
    {39, {4, 1, 6}, {3, 19, 24}},
    // ACT (eng.vrs: «#! &ACT 19:40-41 = ACT 19:40») and the KJV's numbering of 2CO, 3JN and REV
    {44, {19, 40, 41}, {19, 40, 40}},
    {47, {13, 12, 13}, {13, 12, 12}}, {47, {13, 14, 14}, {13, 13, 13}},
    {64, {1, 14, 14}, {1, 14, 15}},
    {66, {13, 1, 1}, {12, 18, 18}}, {66, {13, 1, 1}, {13, 1, 1}},
};

// Chapter counts of one numbering, book after book (index 0 unused).
struct Numeracao {
    std::array<std::uint8_t, LIVROS + 1> capitulos{};
    std::array<std::uint16_t, LIVROS + 1> inicio{};
    std::array<std::uint8_t, CAPITULOS + 1> versos{};
};

constexpr Numeracao NUMERACAO_INGLESA = [] {
    Numeracao numeracao;
    int indice = 0;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        numeracao.capitulos[livro] = CAPITULOS_INGLESES[livro - 1];
        numeracao.inicio[livro] = static_cast<std::uint16_t>(indice);
        indice += CAPITULOS_INGLESES[livro - 1];
    }
    for (int capitulo = 0; capitulo < CAPITULOS; ++capitulo)
        numeracao.versos[capitulo] = VERSOS_INGLESES[capitulo];
    return numeracao;
}();

// The original counts: the KJV's with the differing chapters replaced, a chapter added or dropped
// at a book's end.
constexpr Numeracao NUMERACAO_ORIGINAL = [] {
    Numeracao numeracao;
    int indice = 0;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        int capitulos = CAPITULOS_INGLESES[livro - 1];
        for (const ContagemOriginal &contagem : CONTAGENS_ORIGINAIS) {
            if (contagem.livro != livro)
                continue;
            if (contagem.versos > 0 && contagem.capitulo > capitulos)
                capitulos = contagem.capitulo;
            if (contagem.versos == 0 && contagem.capitulo == capitulos)
                capitulos = contagem.capitulo - 1;
        }
        numeracao.capitulos[livro] = static_cast<std::uint8_t>(capitulos);
        numeracao.inicio[livro] = static_cast<std::uint16_t>(indice);
        for (int capitulo = 1; capitulo <= capitulos; ++capitulo) {
            int versos = capitulo <= CAPITULOS_INGLESES[livro - 1]
                ? VERSOS_INGLESES[NUMERACAO_INGLESA.inicio[livro] + capitulo - 1] : 0;
            for (const ContagemOriginal &contagem : CONTAGENS_ORIGINAIS)
                if (contagem.livro == livro && contagem.capitulo == capitulo)
                    versos = contagem.versos;
            numeracao.versos[indice++] = static_cast<std::uint8_t>(versos);
        }
    }
    return numeracao;
}();

const Numeracao &NumeracaoDe(Versificacao versificacao)
{
    return versificacao == Versificacao::Inglesa ? NUMERACAO_INGLESA : NUMERACAO_ORIGINAL;
}

constexpr bool LivroComum(int livro)
{
    return livro >= 1 && livro <= LIVROS;
}

constexpr int Versiculos(const Numeracao &numeracao, int livro, int capitulo)
{
    if (!LivroComum(livro) || capitulo < 1 || capitulo > numeracao.capitulos[livro])
        return 0;
    return numeracao.versos[numeracao.inicio[livro] + capitulo - 1];
}

// The rows of each book: CORRESPONDENCIAS[inicio[livro]] up to inicio[livro + 1].
constexpr int TOTAL_CORRESPONDENCIAS = static_cast<int>(std::size(CORRESPONDENCIAS));

constexpr std::array<std::uint8_t, LIVROS + 2> INICIO_CORRESPONDENCIAS = [] {
    std::array<std::uint8_t, LIVROS + 2> inicio{};
    for (int livro = 1; livro <= LIVROS + 1; ++livro) {
        int primeira = 0;
        while (primeira < TOTAL_CORRESPONDENCIAS && CORRESPONDENCIAS[primeira].livro < livro)
            ++primeira;
        inicio[livro] = static_cast<std::uint8_t>(primeira);
    }
    return inicio;
}();

constexpr int Tamanho(const Versos &versos)
{
    return versos.ultimo - versos.primeiro + 1;
}

// Every row within its chapters, books in order, and two ranges that pair up.
constexpr bool LadoValido(const Versos &versos, const Numeracao &numeracao, int livro)
{
    return versos.primeiro <= versos.ultimo && versos.ultimo <= Versiculos(numeracao, livro, versos.capitulo);
}

constexpr bool TabelaValida()
{
    for (int indice = 0; indice < TOTAL_CORRESPONDENCIAS; ++indice) {
        const Correspondencia &linha = CORRESPONDENCIAS[indice];
        if (!LivroComum(linha.livro) || (indice > 0 && CORRESPONDENCIAS[indice - 1].livro > linha.livro))
            return false;
        if (!LadoValido(linha.inglesa, NUMERACAO_INGLESA, linha.livro)
            || !LadoValido(linha.original, NUMERACAO_ORIGINAL, linha.livro))
            return false;
        const int inglesa = Tamanho(linha.inglesa);
        const int original = Tamanho(linha.original);
        if (inglesa != original && inglesa != 1 && original != 1)
            return false;
    }
    return true;
}
static_assert(TabelaValida());
static_assert(TOTAL_CORRESPONDENCIAS < 256);

const Versos &Lado(const Correspondencia &linha, Versificacao versificacao)
{
    return versificacao == Versificacao::Inglesa ? linha.inglesa : linha.original;
}

bool Antes(const LugarBiblico &a, const LugarBiblico &b)
{
    return a.capitulo < b.capitulo || (a.capitulo == b.capitulo && a.versiculo < b.versiculo);
}

void Incluir(FaixaBiblica &faixa, const LugarBiblico &lugar)
{
    if (faixa.primeiro.capitulo == 0) {
        faixa = {lugar, lugar};
        return;
    }
    if (Antes(lugar, faixa.primeiro))
        faixa.primeiro = lugar;
    if (Antes(faixa.ultimo, lugar))
        faixa.ultimo = lugar;
}

} // namespace

FaixaBiblica ConverterVersiculo(Versificacao de, Versificacao para, int livro, int capitulo, int versiculo)
{
    const LugarBiblico lugar{capitulo, versiculo};
    if (!LivroComum(livro))
        return capitulo >= 1 && versiculo >= 1 ? FaixaBiblica{lugar, lugar} : FaixaBiblica{};
    if (versiculo < 1 || versiculo > UltimoVersiculo(de, livro, capitulo))
        return {};
    if (de == para)
        return {lugar, lugar};
    FaixaBiblica faixa;
    bool citado = false;
    for (int indice = INICIO_CORRESPONDENCIAS[livro]; indice < INICIO_CORRESPONDENCIAS[livro + 1]; ++indice) {
        const Versos &origem = Lado(CORRESPONDENCIAS[indice], de);
        const Versos &destino = Lado(CORRESPONDENCIAS[indice], para);
        if (origem.capitulo != capitulo || versiculo < origem.primeiro || versiculo > origem.ultimo)
            continue;
        citado = true;
        int primeiro = destino.primeiro;
        int ultimo = destino.ultimo;
        if (Tamanho(origem) == Tamanho(destino))
            primeiro = ultimo = destino.primeiro + (versiculo - origem.primeiro);
        // Verse 0 is a title or nothing: not a verse to show.
        if (ultimo == 0)
            continue;
        Incluir(faixa, {destino.capitulo, primeiro == 0 ? 1 : primeiro});
        Incluir(faixa, {destino.capitulo, ultimo});
    }
    return citado ? faixa : FaixaBiblica{lugar, lugar};
}

bool VersificacaoDifere(int livro, int capitulo)
{
    if (!LivroComum(livro))
        return false;
    for (int indice = INICIO_CORRESPONDENCIAS[livro]; indice < INICIO_CORRESPONDENCIAS[livro + 1]; ++indice) {
        const Correspondencia &linha = CORRESPONDENCIAS[indice];
        if (capitulo == 0 || linha.inglesa.capitulo == capitulo || linha.original.capitulo == capitulo)
            return true;
    }
    return false;
}

int UltimoVersiculo(Versificacao versificacao, int livro, int capitulo)
{
    return Versiculos(NumeracaoDe(versificacao), livro, capitulo);
}
