// The paragraphs of an ODT or DOCX, in reading order, nested ones after their holder.
#include "documentos/coletor_paragrafos.h"

#include "documentos/limites.h"

bool ColetorParagrafos::AbrirParagrafo()
{
    if (m_abertos.size() >= std::size_t(limites::PARAGRAFOS_ANINHADOS))
        return false;
    m_abertos.emplace_back();
    return true;
}

// «A¹ B» with the note «Jo 3:16» inside: the holder gets "A B", then "Jo 3:16" after it.
void ColetorParagrafos::FecharParagrafo()
{
    if (m_abertos.empty())
        return;
    Paragrafo fechado = std::move(m_abertos.back());
    m_abertos.pop_back();
    QString &destino = m_abertos.empty() ? m_texto : m_abertos.back().Depois;
    destino += fechado.Linha;
    destino += u'\n';
    destino += fechado.Depois;
}

// How much of `texto` is taken: all of it, up to the limit, or nothing outside a paragraph.
QStringView ColetorParagrafos::Admitir(QStringView texto)
{
    if (m_abertos.empty() || m_textoDemais)
        return {};
    if (texto.size() > limites::CARACTERES - m_total) {
        m_textoDemais = true;
        texto = texto.first(limites::CARACTERES - m_total);
    }
    m_total += texto.size();
    return texto;
}

void ColetorParagrafos::Acrescentar(QStringView texto)
{
    texto = Admitir(texto);
    if (texto.isEmpty())
        return;
    Paragrafo &paragrafo = m_abertos.back();
    paragrafo.Linha += texto;
    paragrafo.AposBranco = false;
}

void ColetorParagrafos::AcrescentarCompactando(QStringView texto)
{
    texto = Admitir(texto);
    if (texto.isEmpty())
        return;
    Paragrafo &paragrafo = m_abertos.back();
    for (const QChar caractere : texto) {
        const bool branco = caractere == u' ' || caractere == u'\t' || caractere == u'\n' || caractere == u'\r';
        if (!branco) {
            paragrafo.Linha += caractere;
            paragrafo.AposBranco = false;
        } else if (!paragrafo.AposBranco) {
            paragrafo.Linha += u' ';
            paragrafo.AposBranco = true;
        }
    }
}

QString ColetorParagrafos::Concluir()
{
    while (!m_abertos.empty())
        FecharParagrafo();
    return std::move(m_texto);
}
