// The document reader: a file of plain text, ODT, DOCX or PDF to its text. This is the part's own
// interface, for the part itself, its tests and its fuzz target; other folders reach the reader
// through texto_documento.h without linking the part.
#pragma once

#include "documentos/texto_documento.h"

#include <QByteArrayView>

enum class TipoDocumento { Texto, Zip, Pdf, WordAntigo };

// The kind of a file by its first bytes (a kilobyte is enough), never by its name: a ZIP (what an
// ODT or a DOCX is), a PDF («%PDF-» in the first kilobyte, where PDF readers look for it), a
// Word 97-2003 file or an encrypted Office file (both OLE compound files), else plain text.
TipoDocumento TipoDoConteudo(QByteArrayView inicio);

// Reads the document at `caminho`. Never throws, never writes anything, and gives up with a
// message rather than hang or exhaust memory on a hostile file (limites.h). An empty file is an
// empty text without error. When reading stops partway (XML that is not well formed, a limit)
// Erro says so and Texto holds what was read up to there.
TextoDocumento LerDocumento(const QString &caminho);

// The entry point the other folders load by name (texto_documento.h): LerDocumento into `documento`.
extern "C" void QuiltoraLerDocumento(const QString &caminho, TextoDocumento &documento);
