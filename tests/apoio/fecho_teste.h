// Every result closes naming its Bible: a fixture Bible without "Informações" is named by its file
// name. The expected texts of the tests are written without that closing and get it here, where
// its rule is written once: a blank line before it, one line break less after a text that
// already ends with one.
#pragma once

#include <QString>

namespace fecho_teste {

// The result text as the search leaves it (CRLF); nothing found, nothing closed.
inline QString ComFecho(const QString &texto, const QString &arquivo)
{
    if (texto.isEmpty())
        return texto;
    return texto + (texto.endsWith(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\n"))
           + QStringLiteral("Tradução: ") + arquivo;
}

// The same as --imprimir prints it (LF, a final LF): `saida` is the output without the closing.
inline QString SaidaComFecho(const QString &saida, const QString &arquivo)
{
    return saida.isEmpty() ? saida : saida + QStringLiteral("\nTradução: ") + arquivo + QStringLiteral("\n");
}

} // namespace fecho_teste
