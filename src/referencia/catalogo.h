// The book catalogue: a typed book name or abbreviation to its number (1-66, 0 for none), and a
// number to the name shown in the result text.
#pragma once

#include "nucleo/opcoes.h"

#include <QString>

// Resolves a book text by the prefix rule over the alias table: the first row with an alias that
// begins with the trimmed, upper-cased text wins («JO» is João, «JÓ» is Jó, «CAPS» is the default
// book). The caller's text is replaced by its trimmed upper-case form.
int NumeroDoLivro(QString &texto, const EstadoPrograma &estado);

// Display name of a book ("Gênesis", "I João"), "" outside 1 to 66.
QString NomeDoLivro(int numero);
