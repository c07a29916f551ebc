// Default Bible file.
#include "nucleo/biblia_padrao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString CaminhoBibliaPadrao()
{
    const QString pasta = QCoreApplication::applicationDirPath();
    const QString aoLado = QDir(pasta).filePath(u"BIBLIA.BBL"_s);
    const QStringList candidatos = {
        aoLado,
        QDir::cleanPath(pasta + u"/../share/quiltora/BIBLIA.BBL"_s),
        QDir::cleanPath(QStringLiteral(QUILTORA_PREFIXO) + u"/share/quiltora/BIBLIA.BBL"_s),
    };
    for (const QString &candidato : candidatos)
        if (QFileInfo(candidato).isFile())
            return candidato;
    return aoLado;
}
