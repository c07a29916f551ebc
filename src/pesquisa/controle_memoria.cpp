// In-memory result control.
#include "pesquisa/controle_memoria.h"

void ControleResultadoMemoria::DefinirTexto(const QString &texto)
{
    m_texto = texto;
    m_formatos.clear();
    m_selInicio = 0;
    m_selTamanho = 0;
}

void ControleResultadoMemoria::RemoverInicio(qsizetype quantidade)
{
    const qsizetype removidos = qBound<qsizetype>(0, quantidade, m_texto.size());
    m_texto.remove(0, removidos);
    for (Formato &formato : m_formatos) {
        const qsizetype fim = qMax<qsizetype>(0, formato.Inicio + formato.Tamanho - removidos);
        formato.Inicio = qMax<qsizetype>(0, formato.Inicio - removidos);
        formato.Tamanho = fim - formato.Inicio;
    }
}

void ControleResultadoMemoria::DefinirSelInicio(qsizetype posicao)
{
    m_selInicio = qBound<qsizetype>(0, posicao, m_texto.size());
    m_selTamanho = 0;
}

void ControleResultadoMemoria::DefinirSelTamanho(qsizetype tamanho)
{
    m_selTamanho = qBound<qsizetype>(0, tamanho, m_texto.size() - m_selInicio);
}

// Colour and bold set on the same selection one after the other make one format.
ControleResultadoMemoria::Formato &ControleResultadoMemoria::FormatoDaSelecao()
{
    if (m_formatos.empty() || m_formatos.back().Inicio != m_selInicio || m_formatos.back().Tamanho != m_selTamanho)
        m_formatos.push_back({m_selInicio, m_selTamanho, std::nullopt, std::nullopt});
    return m_formatos.back();
}

void ControleResultadoMemoria::DefinirSelCor(::Cor cor)
{
    FormatoDaSelecao().Cor = cor;
}

void ControleResultadoMemoria::DefinirSelNegrito(bool negrito)
{
    FormatoDaSelecao().Negrito = negrito;
}

void ControleResultadoMemoria::SubstituirSelecao(const QString &texto)
{
    m_texto.replace(m_selInicio, m_selTamanho, texto);
    m_selInicio += texto.size();
    m_selTamanho = 0;
}

qsizetype ControleResultadoMemoria::Localizar(const QString &texto, qsizetype inicio) const
{
    if (texto.isEmpty() || inicio < 0 || inicio > m_texto.size())
        return -1;
    return m_texto.indexOf(texto, inicio, Qt::CaseInsensitive);
}

std::optional<Cor> ControleResultadoMemoria::CorEm(qsizetype posicao) const
{
    for (auto it = m_formatos.rbegin(); it != m_formatos.rend(); ++it)
        if (it->Cor && posicao >= it->Inicio && posicao < it->Inicio + it->Tamanho)
            return it->Cor;
    return std::nullopt;
}

bool ControleResultadoMemoria::NegritoEm(qsizetype posicao) const
{
    for (auto it = m_formatos.rbegin(); it != m_formatos.rend(); ++it)
        if (it->Negrito && posicao >= it->Inicio && posicao < it->Inicio + it->Tamanho)
            return *it->Negrito;
    return false;
}
