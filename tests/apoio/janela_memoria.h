// In-memory window for the placement routines: holds the four values in twips and records which
// property each change touched, in order.
#pragma once

#include "nucleo/janela_posicionavel.h"

#include <QString>
#include <QStringList>

class JanelaMemoria : public JanelaPosicionavel {
public:
    JanelaMemoria() = default;
    JanelaMemoria(float topo, float esquerda, float altura, float largura)
        : m_topo(topo), m_esquerda(esquerda), m_altura(altura), m_largura(largura)
    {
    }

    float Topo() const override { return m_topo; }
    float Esquerda() const override { return m_esquerda; }
    float Altura() const override { return m_altura; }
    float Largura() const override { return m_largura; }

    void DefinirTopo(float twips) override { m_topo = twips; m_alteracoes.append(QStringLiteral("Topo")); }
    void DefinirEsquerda(float twips) override { m_esquerda = twips; m_alteracoes.append(QStringLiteral("Esquerda")); }
    void DefinirAltura(float twips) override { m_altura = twips; m_alteracoes.append(QStringLiteral("Altura")); }
    void DefinirLargura(float twips) override { m_largura = twips; m_alteracoes.append(QStringLiteral("Largura")); }

    // "Topo", "Esquerda", "Altura", "Largura": one entry per change, in order.
    const QStringList &Alteracoes() const { return m_alteracoes; }

private:
    float m_topo = 0;
    float m_esquerda = 0;
    float m_altura = 0;
    float m_largura = 0;
    QStringList m_alteracoes;
};
