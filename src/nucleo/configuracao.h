// The per-user settings store: text values by section and key under the application "QuilApp".
// Every setting of the program goes through this seam.
#pragma once

#include <QString>

class Configuracao {
public:
    virtual ~Configuracao() = default;
    virtual QString Ler(const QString &secao, const QString &chave, const QString &padrao = QString()) = 0;
    virtual void Gravar(const QString &secao, const QString &chave, const QString &valor) = 0;
};
