// The system clipboard, text only.
#pragma once

#include <QString>

class AreaTransferencia {
public:
    virtual ~AreaTransferencia() = default;
    virtual QString Texto() const = 0;
    virtual void DefinirTexto(const QString &texto) = 0;
    virtual void Limpar() = 0;
};
