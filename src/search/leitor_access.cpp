// Placeholder: the Access reader is being written.
#include "search/leitor_access.h"

#include "app/erros.h"

bool EhArquivoAccess(const QString &)
{
    return false;
}

void CopiarVersiculosAccess(const QString &, sqlite3 *)
{
    throw ErroNumerado{3343};
}
