// Brings a reference as typed to the canonical form the criteria builder splits: pieces joined
// by ";", no blanks around ";", ":", "-", ",", ordinals glued to their book with "_", "ss" as a
// range to 200, citation marks and parentheses gone.
#pragma once

#include <QString>

QString NormalizarReferencia(const QString &referencia);
