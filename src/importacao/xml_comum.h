// What the two XML readers (OSIS and Zefania) share: opening the file and naming the place of a
// fault («linha 12, coluna 5, elemento verse»).
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

// Opens `origem` for reading; throws ErroImportacao when it cannot.
void AbrirXml(QFile &arquivo, const QString &origem);

// «linha L, coluna C, elemento E»: where the reader stands, E being the element being read.
QString LugarXml(const QXmlStreamReader &xml, QStringView elemento);

// Throws ErroImportacao for the reader's own error (malformed XML, unreadable file), if any.
void VerificarErroXml(const QXmlStreamReader &xml, QStringView elemento);

// The name of the first element, "" when the document has none (or is not XML).
QString ElementoRaiz(const QString &origem);
