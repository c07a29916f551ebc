// The result control kept in memory, for the command line and tests. It records colour and bold
// per character range, as marking leaves them.
#pragma once

#include "pesquisa/controle_resultado.h"

#include <optional>
#include <vector>

class ControleResultadoMemoria : public ControleResultado {
public:
    struct Formato {
        qsizetype Inicio;
        qsizetype Tamanho;
        std::optional<::Cor> Cor;
        std::optional<bool> Negrito;
    };

    QString Texto() const override { return m_texto; }
    void DefinirTexto(const QString &texto) override;
    void Acrescentar(const QString &texto) override { m_texto += texto; }
    void RemoverInicio(qsizetype quantidade) override;
    qsizetype Tamanho() const override { return m_texto.size(); }

    void DefinirSelInicio(qsizetype posicao) override;
    void DefinirSelTamanho(qsizetype tamanho) override;
    void DefinirSelCor(::Cor cor) override;
    void DefinirSelNegrito(bool negrito) override;
    void SubstituirSelecao(const QString &texto) override;
    qsizetype Localizar(const QString &texto, qsizetype inicio) const override;

    qsizetype SelInicio() const { return m_selInicio; }
    qsizetype SelTamanho() const { return m_selTamanho; }
    // Formats in the order they were applied; a later one wins where they overlap.
    const std::vector<Formato> &Formatos() const { return m_formatos; }
    // Colour and bold at one character, as the last format covering it left them (no colour and
    // false where none was set).
    std::optional<::Cor> CorEm(qsizetype posicao) const;
    bool NegritoEm(qsizetype posicao) const;

private:
    Formato &FormatoDaSelecao();

    QString m_texto;
    qsizetype m_selInicio = 0;
    qsizetype m_selTamanho = 0;
    std::vector<Formato> m_formatos;
};
