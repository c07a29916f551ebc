// Clipboard.
#include "ui/area_transferencia_qt.h"

#include <QClipboard>
#include <QGuiApplication>

QString AreaTransferenciaQt::Texto() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void AreaTransferenciaQt::DefinirTexto(const QString &texto)
{
    QGuiApplication::clipboard()->setText(texto, QClipboard::Clipboard);
}

void AreaTransferenciaQt::Limpar()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}
