// The text of a Word document (DOCX), from word/document.xml, then its footnotes and endnotes.
#pragma once

#include "documentos/texto_documento.h"

class ArquivoZip;

// `arquivo` is already known to hold word/document.xml; `caminho` names it in messages.
TextoDocumento LerDocx(const ArquivoZip &arquivo, const QString &caminho);
