// What the two tabular text formats (TSV and CSV) share: reading the file as text, the optional
// header line, and the checks on the numbered columns.
#pragma once

#include "importacao/coletor.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The whole file as text: UTF-8 (a BOM is dropped), Latin-1 when it is not valid UTF-8. Throws
// ErroImportacao when it cannot be read or holds NUL bytes (a binary file is no Bible).
QString LerArquivoTexto(const QString &origem);

// «livro;capitulo;versiculo;texto», «Book,Chapter,Verse,Text» ...: any case, with or without accents.
bool EhCabecalho(const QStringList &campos);

// Checks the four columns of one row and hands the verse on. `linha` is the row's line number;
// text "\N" (as database dumps write NULL) is a verse with a null text. The book is a number
// from 1 to 78 or a USFM code; a USFM code of a book this program does not know («1ES») is left
// out and named in the summary.
void AcrescentarLinha(const QStringList &campos, int linha, ColetorVersiculos &coletor);
