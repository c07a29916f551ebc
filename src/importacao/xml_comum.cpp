// Shared parts of the XML readers.
#include "importacao/xml_comum.h"

#include "importacao/escritor_biblia.h"

using namespace Qt::StringLiterals;

void AbrirXml(QFile &arquivo, const QString &origem)
{
    // Sets the name on the caller's QFile, so the caller keeps the open file to give to its
    // reader.
    arquivo.setFileName(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroImportacao{u"Não foi possível ler %1: %2"_s.arg(origem, arquivo.errorString())};
}

QString LugarXml(const QXmlStreamReader &xml, QStringView elemento)
{
    QString lugar = u"linha %1, coluna %2"_s.arg(xml.lineNumber()).arg(xml.columnNumber());
    if (!elemento.isEmpty())
        lugar += u", elemento %1"_s.arg(elemento);
    return lugar;
}

void VerificarErroXml(const QXmlStreamReader &xml, QStringView elemento)
{
    if (!xml.hasError())
        return;
    // A file that ends with elements still open gets its own message. Any other reader error is
    // reported with the reader's own text.
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        throw ErroImportacao{u"XML incompleto: termina antes de fechar os elementos (%1)."_s.arg(LugarXml(xml, elemento))};
    throw ErroImportacao{u"XML malformado (%1): %2"_s.arg(LugarXml(xml, elemento), xml.errorString())};
}

// Reads only up to the first start element, so a large file is not read whole. A file that cannot
// be opened, or an error before any element, gives "".
QString ElementoRaiz(const QString &origem)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&arquivo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return {};
}
