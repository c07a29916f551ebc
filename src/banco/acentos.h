// Letters without their accents, for the search that forgives them: «coração», «CORAÇÃO» and
// «coracão» all read «coracao». Two tables over the Basic Multilingual Plane, built once from
// Qt's Unicode data (canonical decomposition, categories, lower case); the hot loops of the
// engine and of the marking only look them up.
//
// Why a table and not QString::normalized(NFD) on every text: normalising allocates a new
// string per verse and still leaves the marks to drop and the case to fold, three passes where
// one lookup per character does; and a table keeps the folded text as long as the original in
// UTF-16 (a letter folds to one letter, a mark to nothing), which is what lets the marking map
// a match back to the verse's own characters. Qt's data stays the source: nothing is typed in
// by hand but the few Latin letters with a stroke or a bar, which Unicode does not decompose.
#pragma once

#include <QString>


// The letter without its diacritics, in the same case: «á» «a», «Ç» «C», «ø» «o».
// A combining mark (a nonspacing mark, «◌́») gives 0, meaning "drop it"; every other character
// is itself. U+0000 is itself.
char32_t LetraSemAcento(char32_t letra);

// Accents and case folded: «Á» «a», «ç» «c», «É» «e». 0 for a combining mark.
char32_t DobrarAcentos(char32_t letra);

// DobrarAcentos for the whole plane, indexed by code unit, for the loops that fold every verse.
const char16_t *TabelaSemAcentos();

// The text with DobrarAcentos applied, the combining marks left out.
QString TextoSemAcentos(QStringView texto);
