// The words to find written out as the WHERE clause they make (« Texto LIKE '*amor*'», «
// ((' ' || Texto || ' ') LIKE ... AND ...)», an apostrophe doubled), so that the tests of the
// words read as they always have.
#pragma once

#include "banco/pedido_pesquisa.h"

#include <QString>
#include <QStringList>

namespace palavras_teste {

inline QString ComoSql(const CriterioPalavras &criterio)
{
    if (criterio.Padroes.isEmpty())
        return QString();
    QStringList termos;
    for (QString padrao : criterio.Padroes) {
        padrao.replace(u'\'', QStringLiteral("''"));
        termos << (criterio.Delimitado ? QStringLiteral("(' ' || Texto || ' ') LIKE '") : QStringLiteral("Texto LIKE '")) + padrao + u'\'';
    }
    if (termos.size() == 1)
        return u' ' + termos.first();
    return QStringLiteral(" (") + termos.join(criterio.Qualquer ? QStringLiteral(" OR ") : QStringLiteral(" AND ")) + u')';
}

} // namespace palavras_teste
