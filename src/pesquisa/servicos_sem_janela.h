// The seams as a run without windows has them: no caption, no bar to draw, no event queue to
// serve, and a clipboard that lives only in the process. The command line uses them.
#pragma once

#include "pesquisa/andamento.h"
#include "pesquisa/area_transferencia.h"

class AndamentoSemJanela : public Andamento {
public:
    void MostrarStatus(const QString &) override {}
    void ServirEventos() override {}
    bool Ampulheta() const override { return m_ampulheta; }
    void DefinirAmpulheta(bool ativa) override { m_ampulheta = ativa; }

private:
    bool m_ampulheta = false;
};

class AreaTransferenciaSemJanela : public AreaTransferencia {
public:
    QString Texto() const override { return m_texto; }
    void DefinirTexto(const QString &texto) override { m_texto = texto; }
    void Limpar() override { m_texto.clear(); }

private:
    QString m_texto;
};
