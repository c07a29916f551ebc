// The tables of a Bible file made by this program: the verses, and an optional table of facts
// about the text (name, source, licence) for the About window. Files that lack it open the same.
#pragma once

// The one definition of the verses table; the engine, the Access reader and the writer all use it.
inline constexpr char ESQUEMA_VERSICULOS[] =
    "CREATE TABLE \"Versículos\" (\"Livro\" INTEGER NOT NULL, \"Capítulo\" INTEGER NOT NULL, "
    "\"Versículo\" INTEGER NOT NULL, \"Texto\" TEXT, PRIMARY KEY (\"Livro\", \"Capítulo\", \"Versículo\"))";

inline constexpr char ESQUEMA_INFORMACOES[] = "CREATE TABLE \"Informações\" (\"Chave\" TEXT PRIMARY KEY, \"Valor\" TEXT)";

// Rows go into the verses table through this statement, in the table's column order.
inline constexpr char INSERCAO_VERSICULO[] = "INSERT INTO \"Versículos\" VALUES (?1, ?2, ?3, ?4)";
