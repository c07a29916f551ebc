// Access (Jet 3, Jet 4, ACE) Bible files, read with mdbtools' libmdb: the verses table is copied
// into an SQLite database at open, so every query runs on one engine.
#pragma once

#include <QString>

struct sqlite3;

// True when the file's bytes 4 to 18 read "Standard Jet DB" or "Standard ACE DB".
bool EhArquivoAccess(const QString &caminho);

// Copies the table «Versículos» of the Access file into `destino`, an open, empty SQLite
// database, as CREATE TABLE "Versículos" ("Livro" INTEGER NOT NULL, "Capítulo" INTEGER NOT NULL,
// "Versículo" INTEGER NOT NULL, "Texto" TEXT, PRIMARY KEY ("Livro", "Capítulo", "Versículo")).
// NULL stays apart from "". Throws ErroNumerado: 3024 missing file, 3343 not an Access file it
// can read, 3078 no table «Versículos» (or one without the four columns), 3049 damaged rows.
void CopiarVersiculosAccess(const QString &caminho, sqlite3 *destino);
