// The system clipboard (the X11 CLIPBOARD selection), text only.
#pragma once

#include "pesquisa/area_transferencia.h"

class AreaTransferenciaQt : public AreaTransferencia {
public:
    QString Texto() const override;
    void DefinirTexto(const QString &texto) override;
    void Limpar() override;
};
