// Any table of an Access file, read the way the verses are: the reader behind
// CopiarVersiculosAccess, open to callers that need another table (the tests check the text
// decoding of Jet 3 and Jet 4 with files that have no verses table). Defined in leitor_access.cpp.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Every row of `tabela` in storage order, with the named columns in the order asked: text as
// stored, integers (byte, integer, long integer) in decimal, NULL as nullopt. Table and column
// names compare as in CopiarVersiculosAccess. Throws ErroNumerado: 3024, 3343 and 3049 as
// CopiarVersiculosAccess, 3078 for a missing table or column, or a column of another type.
std::vector<std::vector<std::optional<QString>>> LerTabelaAccess(const QString &caminho, const QString &tabela,
                                                                 const QStringList &colunas);
