// Walks an XML entry of an ODT or DOCX while it is being decompressed, so that a large document is
// never held whole in memory, and hands its elements and text to a visitor that knows the format.
// What stops a walk (XML that is not well formed, an entry that is damaged or a bomb, elements
// nested deeper than limites::PROFUNDIDADE_XML) comes back as a message for the user; the visitor
// keeps whatever it took before that.
#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <functional>

class EntradaZip;

enum class PassoXml {
    Seguir,
    Pular,   // on a start element: leave out everything inside it, its end included
    Parar,   // the visitor has had enough (its text limit); the walk ends without a message
};

// Called for each start element, end element and piece of text (Characters) outside the
// elements left out.
using VisitanteXml = std::function<PassoXml(const QXmlStreamReader &xml)>;

// "" when the entry was walked to its end or the visitor stopped it; otherwise why it was not,
// naming the document at `caminho`.
QString PercorrerXml(EntradaZip &entrada, const QString &caminho, const VisitanteXml &visitante);
