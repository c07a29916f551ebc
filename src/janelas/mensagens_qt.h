// Message boxes of the search routines and of startup, over whichever window of the program is
// active.
#pragma once

#include "nucleo/mensagens.h"

class MensagensQt : public Mensagens {
public:
    void Aviso(const QString &texto, const QString &titulo) override;
    void Erro(const QString &texto, const QString &titulo) override;
    void Informacao(const QString &texto, const QString &titulo) override;
};
