// A document that is neither ODT, DOCX nor PDF, read as plain text.
#pragma once

#include "documentos/texto_documento.h"

#include <QByteArray>

// UTF-8, UTF-16 or UTF-32 with a byte order mark (the mark dropped), UTF-8 without one, and
// anything else as Windows-1252, what Brazilian Windows writes. Line ends become '\n'. Bytes with a
// NUL and no byte order mark are not text. `caminho` names the file in messages.
TextoDocumento LerTextoSimples(const QByteArray &bytes, const QString &caminho);
