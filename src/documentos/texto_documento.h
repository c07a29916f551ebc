// What a document reads to, and how a folder of the program reaches the document reader. The
// reader (LerDocumento, in leitura_documento.h) lives in a part loaded on demand,
// libquiltora_documentos.so, because it brings libzip and poppler with it: the command line loads
// it only for a route that reads documents, so that --imprimir and the windows never load either.
//
// This header is the one other folders include. It is header-only on purpose: the value type and
// an inline call of nucleo/partes.h, with nothing to link. A folder above this layer (the command
// line) includes it without linking the part, and finds the function at run time. It sits in
// src/documentos rather than in nucleo so that the ground layer does not learn about documents,
// and the layering check still lets every folder above use it.
#pragma once

#include "nucleo/partes.h"

#include <QString>

struct TextoDocumento {
    QString Texto;   // the document's text; paragraphs and line breaks as '\n'
    QString Erro;    // "" when read whole; otherwise a message for the user in Portuguese naming the
                     // file. Texto then holds what was read before the problem, often nothing.
};

// The part's C entry point, «QuiltoraLerDocumento» (C linkage, so it can be looked up by name; the
// value comes back through a reference because a function with C linkage should not return a C++
// type).
using FuncaoLerDocumento = void (*)(const QString &caminho, TextoDocumento &documento);

// Loads the part (once) and returns its entry point; nullptr with a message for the user in `erro`
// when the part is missing or of another version (the caller exits with STATUS_PARTE_AUSENTE):
//     QString erro;
//     const FuncaoLerDocumento lerDocumento = CarregarLeitorDocumento(erro);
//     if (!lerDocumento) ... erro ...
//     TextoDocumento documento;
//     lerDocumento(caminho, documento);
inline FuncaoLerDocumento CarregarLeitorDocumento(QString &erro)
{
    return CarregarParte<FuncaoLerDocumento>(QStringLiteral("documentos"), "QuiltoraLerDocumento", erro);
}
