// The text of an OpenDocument text (ODT), from its content.xml.
#pragma once

#include "documentos/texto_documento.h"

class ArquivoZip;

// `arquivo` is already known to be an ODT (its «mimetype»); `caminho` names it in messages.
TextoDocumento LerOdt(const ArquivoZip &arquivo, const QString &caminho);
