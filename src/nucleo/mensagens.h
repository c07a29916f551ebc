// Message boxes of the search routines, behind a seam: the windows show them, the command line
// writes them to standard error, tests read them.
#pragma once

#include <QString>

class Mensagens {
public:
    virtual ~Mensagens() = default;
    // Exclamation icon, OK button ("Nenhum versículo foi encontrado!").
    virtual void Aviso(const QString &texto, const QString &titulo) = 0;
    // Stop (critical) icon, OK button ("Erro Durante a Pesquisa: N." ...).
    virtual void Erro(const QString &texto, const QString &titulo) = 0;
    // Information icon, OK button (the startup message).
    virtual void Informacao(const QString &texto, const QString &titulo) = 0;
};
