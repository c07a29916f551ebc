// Messages of the clipboard monitor's lookups.
#include "janelas/avisos_monitor.h"

using namespace Qt::StringLiterals;

namespace {

// A caption is one line: "Erro Durante a Pesquisa: 3075." and its description side by side.
QString UmaLinha(const QString &texto)
{
    QString linha = texto;
    linha.replace(u"\r\n"_s, u" "_s);
    linha.replace(u'\n', u' ');
    return linha.trimmed();
}

} // namespace

void AvisosMonitor::Aviso(const QString &texto, const QString &)
{
    m_ultima = UmaLinha(texto);
}

void AvisosMonitor::Erro(const QString &texto, const QString &)
{
    m_ultima = UmaLinha(texto);
}

void AvisosMonitor::Informacao(const QString &texto, const QString &)
{
    m_ultima = UmaLinha(texto);
}
