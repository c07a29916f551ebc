// Streaming output of --imprimir. The text would be printed with every CRLF turned into LF and a
// final LF added when it ends without a line break; done piece by piece, a CR at the end of a
// piece waits for the next one, which may start with the LF of the same line break.
#include "linha_comando/saida_impressao.h"

using namespace Qt::StringLiterals;

void ControleResultadoSaida::DefinirTexto(const QString &texto)
{
    Acrescentar(texto);
}

void ControleResultadoSaida::Acrescentar(const QString &texto)
{
    if (texto.isEmpty())
        return;
    m_tamanho += texto.size();
    QString pedaco = m_crPendente ? u'\r' + texto : texto;
    m_crPendente = pedaco.endsWith(u'\r');
    if (m_crPendente)
        pedaco.chop(1);
    pedaco.replace(u"\r\n"_s, u"\n"_s);
    if (pedaco.isEmpty())
        return;
    m_saida << pedaco;
    m_ultimo = pedaco.back();
}

bool ControleResultadoSaida::Concluir()
{
    if (m_crPendente) {
        m_saida << u'\r';
        m_ultimo = u'\r';
        m_crPendente = false;
    }
    if (m_tamanho > 0 && m_ultimo != u'\n' && m_ultimo != u'\r')
        m_saida << u'\n';
    m_saida.flush();
    return m_tamanho > 0;
}
