// The per-user settings store: text values by section and key under the application "QuilApp".
// Every setting of the program goes through this seam.
#pragma once

#include <QList>
#include <QString>

// One stored value: the text of a key in a section.
struct ValorConfiguracao {
    QString Secao;
    QString Chave;
    QString Valor;
    bool operator==(const ValorConfiguracao &) const = default;
};

class Configuracao {
public:
    virtual ~Configuracao() = default;
    virtual QString Ler(const QString &secao, const QString &chave, const QString &padrao = QString()) = 0;
    virtual void Gravar(const QString &secao, const QString &chave, const QString &valor) = 0;
    // Writes what the store still holds back. A store that keeps the changes in memory
    // (Preferencias) writes them now; one that writes every value as it comes has nothing to do.
    virtual void Salvar() {}
};

// A store that hands over everything it holds in one read and takes many values in one write:
// what a set of preferences loads from once and saves to once.
class ArmazemConfiguracao : public Configuracao {
public:
    // Every value stored, sections and keys as the store names them.
    virtual QList<ValorConfiguracao> LerTodos() = 0;
    // The values in this order, in one write of the store.
    virtual void GravarVarios(const QList<ValorConfiguracao> &valores) = 0;
};
