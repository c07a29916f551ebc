// Streaming output of --imprimir. The text would be printed with every CRLF turned into LF and a
// final LF added when it ends without a line break; done piece by piece, a CR at the end of a
// piece waits for the next one, which may start with the LF of the same line break. Each piece is
// encoded into one reused buffer and written to the stream's device in one call.
#include "linha_comando/saida_impressao.h"

#include <QFileDevice>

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
    m_bytes.resize(m_codificador.requiredSpace(texto.size() + 1));
    char *fim = m_bytes.data();
    const auto escrever = [&](QStringView trecho) {
        if (trecho.isEmpty())
            return;
        fim = m_codificador.appendToBuffer(fim, trecho);
        m_ultimo = trecho.back();
    };

    QStringView resto(texto);
    if (m_crPendente) {
        m_crPendente = false;
        if (resto.front() != u'\n')
            escrever(u"\r");
    }
    // Up to each CR: the CR of a CRLF stays out, a CR alone goes out, a CR that ends the piece waits.
    for (qsizetype cr = resto.indexOf(u'\r'); cr >= 0; cr = resto.indexOf(u'\r')) {
        if (cr + 1 == resto.size()) {
            m_crPendente = true;
            resto = resto.first(cr);
            break;
        }
        const bool crlf = resto[cr + 1] == u'\n';
        escrever(resto.first(crlf ? cr : cr + 1));
        resto = resto.sliced(cr + 1);
    }
    escrever(resto);
    Enviar(fim - m_bytes.constData());
}

void ControleResultadoSaida::Enviar(qsizetype tamanho)
{
    if (tamanho == 0)
        return;
    if (QIODevice *dispositivo = m_saida.device()) {
        m_saida.flush();   // whatever went through the stream itself comes first
        dispositivo->write(m_bytes.constData(), tamanho);
    } else {
        m_saida << QString::fromUtf8(m_bytes.constData(), tamanho);
    }
}

bool ControleResultadoSaida::Concluir()
{
    QString fim;
    if (m_crPendente)
        fim += u'\r';
    else if (m_tamanho > 0 && m_ultimo != u'\n' && m_ultimo != u'\r')
        fim += u'\n';
    m_crPendente = false;
    if (!fim.isEmpty()) {
        m_bytes = fim.toUtf8();
        Enviar(m_bytes.size());
        m_ultimo = fim.back();
    }
    m_saida.flush();
    if (QIODevice *dispositivo = m_saida.device()) {
        if (auto *arquivo = qobject_cast<QFileDevice *>(dispositivo))
            arquivo->flush();
    }
    return m_tamanho > 0;
}
