// Small text operations that the reference parser and the search routines rest on. Their edge
// behaviour (which occurrence counts, where a replacement scan resumes) shapes the parser's
// results, so they are exact to the character. Positions and counts are not limited to 16 bits.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Upper-cases code point by code point, accented letters included ("ê" -> "Ê"), never changing
// the length, so positions in the result match positions in the input.
QString Maiusculas(QStringView texto);

// Removes leading and trailing blanks (U+0020) only; tabs and line breaks stay.
QString Aparar(QStringView texto);
QStringView ApararVista(QStringView texto);

// Case-insensitive count of non-overlapping occurrences, taken from the left. Hands the search
// text back upper-cased. An empty search text counts 0.
qint32 ContarOcorrencias(QStringView texto, QString &procurado);

// Cuts off the head before the first separator: returns it trimmed and leaves the trimmed rest
// after the separator in texto. Without the separator returns "" and leaves texto alone.
QString CortarAntes(QString &texto, QStringView separador);
// The same rule on a view, for parsers that consume long texts piece by piece without copying.
QStringView CortarAntes(QStringView &texto, QStringView separador);

// The n-th field (from 1) of a text split at the separator, untrimmed. A text without the
// separator, n = 0 or a negative n give the whole text; a missing field gives "".
QString Campo(QStringView texto, QStringView separador, qint64 n);

// Replaces every occurrence in one left-to-right pass; the next search starts one character
// after the inserted replacement, so «((» with "(" removed keeps one "(".
QString SubstituirTudo(QStringView texto, QStringView procurado, QStringView substituto);

// 1 when the upper-cased text holds a character of the Windows-1252 codes 65-96 or 192-221
// ("A"-"Z", "[\]^_`", "À"-"Ý"), else 0. "_" counts, which the parser relies on for "1_Jo".
qint16 TemLetras(QStringView texto);
