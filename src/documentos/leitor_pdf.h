// The text of a PDF, through poppler's C++ library.
#pragma once

#include "documentos/texto_documento.h"

#include <QByteArray>

// `bytes` are the whole file (they start with «%PDF-»); `caminho` names it in messages.
TextoDocumento LerPdf(const QByteArray &bytes, const QString &caminho);
