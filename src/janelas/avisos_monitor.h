// The messages of a lookup the clipboard monitor runs. The user is working in another program
// when it runs, so nothing may stop there waiting for an OK: the messages are kept here and the
// monitor says them in the result window, then goes on watching the clipboard.
#pragma once

#include "nucleo/mensagens.h"

#include <QString>

class AvisosMonitor : public Mensagens {
public:
    void Aviso(const QString &texto, const QString &titulo) override;
    void Erro(const QString &texto, const QString &titulo) override;
    void Informacao(const QString &texto, const QString &titulo) override;

    // The last message, line breaks as blanks ("" when there was none).
    QString Ultima() const { return m_ultima; }

private:
    QString m_ultima;
};
