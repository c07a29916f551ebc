// Standard book identifiers to the book numbers 1 to 66 (1 Genesis ... 39 Malachi, 40 Matthew ...
// 66 Revelation).
#pragma once

#include <QStringView>

// OSIS book name ("Gen", "1Cor", "Rev") to 1-66; 0 for any other book (Tob, Sir, 1Macc ...).
// SWORD names its books the same way.
int LivroPorNomeOsis(QStringView nome);
