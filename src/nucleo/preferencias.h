// The settings of one run of the program, held in memory: everything the settings file holds is
// read once, when the run begins, and what changed is written back in one write of the file when
// the program saves (the main window's closing, an option that is stored as soon as it changes).
// The routines that turn options, window places and the history into keys (LerOpcoes,
// RestaurarJanela, LerItensRefs...) work on it as on any store, so the sections, the keys, the
// texts and the defaults for absent keys are the ones they always were.
#pragma once

#include "nucleo/configuracao.h"

#include <QHash>
#include <QList>
#include <QString>

class Preferencias : public Configuracao {
public:
    // Reads all the store holds. A store that cannot be read (ErroNumerado) leaves the set empty,
    // and every Ler raises that error, as the store itself would have.
    explicit Preferencias(ArmazemConfiguracao &armazem);

    // The text in memory, or padrao when the key is not there.
    QString Ler(const QString &secao, const QString &chave, const QString &padrao = QString()) override;
    // Into memory only; a text equal to the one already there changes nothing.
    void Gravar(const QString &secao, const QString &chave, const QString &valor) override;
    // The keys changed since the last save, in the order they first changed, in one
    // GravarVarios; nothing at all when none changed. When the store refuses (ErroNumerado) the
    // changes stay pending for the next save.
    void Salvar() override;

    bool Pendente() const { return !m_pendentes.isEmpty(); }
    // The error number of the first reading (0 when the store was read).
    int ErroLeitura() const { return m_erroLeitura; }

private:
    ArmazemConfiguracao &m_armazem;
    QHash<QString, ValorConfiguracao> m_valores;   // by the key's path, as the store finds it
    QList<QString> m_pendentes;
    int m_erroLeitura = 0;
};

// "SECAO/CHAVE" as the settings file finds it: no "/" at either end, no two in a row, so
// («PESQUISA», «ASPAS») and («PESQUISA/», «/ASPAS») name the same key, and («», «X») a key of
// [General].
QString CaminhoDaChave(const QString &secao, const QString &chave);
