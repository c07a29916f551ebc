// Finding words in the result text.
#include "pesquisa/localizador.h"

#include "banco/acentos.h"
#include "banco/padrao_jet.h"

#include <algorithm>

namespace {

// One UTF-16 unit folded: through the accent table (looked up by the caller once), or by case
// alone. A surrogate stays itself either way.
char16_t DobrarUnidade(char16_t unidade, const char16_t *semAcento)
{
    if (semAcento)
        return semAcento[unidade];
    const char32_t minuscula = DobrarCaixa(unidade);
    return minuscula < 0x10000 ? char16_t(minuscula) : unidade;
}

} // namespace

ModoLocalizacao ModoDasOpcoes(const Opcoes &opcoes)
{
    return {opcoes.Minuciosa == 0, opcoes.IgnorarAcentos != 0};
}

bool DelimitaPalavra(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n')
        return true;
    for (const char16_t *d = DELIMITADORES_PALAVRA; *d; ++d)
        if (*d == u)
            return true;
    return false;
}

LocalizadorPalavras::LocalizadorPalavras(const QString &texto, ModoLocalizacao modo) : m_texto(texto), m_modo(modo)
{
    m_dobrado = QString(texto.size(), Qt::Uninitialized);
    char16_t *destino = reinterpret_cast<char16_t *>(m_dobrado.data());
    const char16_t *origem = reinterpret_cast<const char16_t *>(texto.utf16());
    const char16_t *semAcento = modo.IgnorarAcentos ? TabelaSemAcentos() : nullptr;
    qsizetype n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t unidade = origem[i];
        const char16_t dobrada = DobrarUnidade(unidade, semAcento);
        if (dobrada == 0 && unidade != 0) {
            // A mark dropped: from here on the positions differ.
            if (m_original.empty()) {
                m_original.resize(std::size_t(n));
                for (qsizetype k = 0; k < n; ++k)
                    m_original[std::size_t(k)] = k;
            }
            continue;
        }
        if (!m_original.empty() || n != i)
            m_original.push_back(i);
        destino[n++] = dobrada;
    }
    m_dobrado.truncate(n);
    if (!m_original.empty())
        m_original.push_back(texto.size());
}

QString LocalizadorPalavras::Dobrar(QStringView texto) const
{
    QString dobrado;
    dobrado.reserve(texto.size());
    const char16_t *semAcento = m_modo.IgnorarAcentos ? TabelaSemAcentos() : nullptr;
    for (const QChar c : texto) {
        const char16_t dobrada = DobrarUnidade(c.unicode(), semAcento);
        if (dobrada != 0 || c.unicode() == 0)
            dobrado.append(QChar(dobrada));
    }
    return dobrado;
}

const QString &LocalizadorPalavras::ExpressaoDobrada(const QString &expressao) const
{
    if (expressao != m_expressao) {
        m_expressao = expressao;
        m_expressaoDobrada = Dobrar(expressao);
    }
    return m_expressaoDobrada;
}

qsizetype LocalizadorPalavras::PosicaoDobrada(qsizetype posicao) const
{
    if (m_original.empty())
        return posicao;
    return qsizetype(std::lower_bound(m_original.begin(), m_original.end(), posicao) - m_original.begin());
}

qsizetype LocalizadorPalavras::PosicaoOriginal(qsizetype posicaoDobrada) const
{
    return m_original.empty() ? posicaoDobrada : m_original[std::size_t(posicaoDobrada)];
}

LocalizadorPalavras::Ocorrencia LocalizadorPalavras::Localizar(const QString &expressao, qsizetype inicio) const
{
    const QString &procurado = ExpressaoDobrada(expressao);
    if (procurado.isEmpty() || inicio < 0 || inicio > m_texto.size())
        return {};
    for (qsizetype p = QStringView(m_dobrado).indexOf(procurado, PosicaoDobrada(inicio)); p >= 0;
         p = QStringView(m_dobrado).indexOf(procurado, p + 1)) {
        const qsizetype comeco = PosicaoOriginal(p);
        const qsizetype fim = PosicaoOriginal(p + procurado.size());   // with the marks that follow
        if (!m_modo.PalavraInteira
            || ((comeco == 0 || DelimitaPalavra(m_texto[comeco - 1]))
                && (fim == m_texto.size() || DelimitaPalavra(m_texto[fim]))))
            return {comeco, fim - comeco};
    }
    return {};
}

qint64 LocalizadorPalavras::Contar(const QString &expressao) const
{
    qint64 contagem = 0;
    for (Ocorrencia o = Localizar(expressao, 0); o.Inicio >= 0; o = Localizar(expressao, o.Inicio + o.Tamanho))
        ++contagem;
    return contagem;
}
