// Settings read once and written once.
#include "nucleo/preferencias.h"

#include "nucleo/erros.h"

using namespace Qt::StringLiterals;

QString CaminhoDaChave(const QString &secao, const QString &chave)
{
    const QString juntos = secao + u'/' + chave;
    QString caminho;
    caminho.reserve(juntos.size());
    for (const QChar c : juntos) {
        if (c == u'/' && (caminho.isEmpty() || caminho.endsWith(u'/')))
            continue;
        caminho.append(c);
    }
    if (caminho.endsWith(u'/'))
        caminho.chop(1);
    return caminho;
}

Preferencias::Preferencias(ArmazemConfiguracao &armazem) : m_armazem(armazem)
{
    try {
        for (const ValorConfiguracao &valor : m_armazem.LerTodos())
            m_valores.insert(CaminhoDaChave(valor.Secao, valor.Chave), valor);
    } catch (const ErroNumerado &erro) {
        m_erroLeitura = erro.Numero;
        m_valores.clear();
    }
}

QString Preferencias::Ler(const QString &secao, const QString &chave, const QString &padrao)
{
    if (m_erroLeitura != 0)
        throw ErroNumerado{m_erroLeitura};
    const auto valor = m_valores.constFind(CaminhoDaChave(secao, chave));
    return valor == m_valores.constEnd() ? padrao : valor->Valor;
}

void Preferencias::Gravar(const QString &secao, const QString &chave, const QString &valor)
{
    const QString caminho = CaminhoDaChave(secao, chave);
    const auto atual = m_valores.constFind(caminho);
    if (atual != m_valores.constEnd() && atual->Valor == valor)
        return;
    m_valores.insert(caminho, {secao, chave, valor});
    if (!m_pendentes.contains(caminho))
        m_pendentes.append(caminho);
}

void Preferencias::Salvar()
{
    if (m_pendentes.isEmpty())
        return;
    QList<ValorConfiguracao> valores;
    valores.reserve(m_pendentes.size());
    for (const QString &caminho : std::as_const(m_pendentes))
        valores.append(m_valores.value(caminho));
    m_armazem.GravarVarios(valores);
    m_pendentes.clear();
}
