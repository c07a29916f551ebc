// Text utilities: counting, cutting, fields, single-pass replacement and the letter test.
#include "referencia/utilitarios_texto.h"

#include <QChar>

QString Maiusculas(QStringView texto)
{
    QString resultado(texto.size(), Qt::Uninitialized);
    QChar *saida = resultado.data();
    const QChar *entrada = texto.data();
    const qsizetype tamanho = texto.size();
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char16_t c = entrada[i].unicode();
        if (c < 0x80) {
            saida[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < tamanho && entrada[i + 1].isLowSurrogate()) {
            const char32_t ponto = QChar::surrogateToUcs4(c, entrada[i + 1].unicode());
            const char32_t maiuscula = QChar::toUpper(ponto);
            const bool mesmoTamanho = QChar::requiresSurrogates(maiuscula);
            saida[i] = mesmoTamanho ? QChar(QChar::highSurrogate(maiuscula)) : QChar(c);
            saida[i + 1] = mesmoTamanho ? QChar(QChar::lowSurrogate(maiuscula)) : entrada[i + 1];
            ++i;
        } else if (QChar::isSurrogate(c)) {
            saida[i] = QChar(c);   // a lone surrogate stays as it is
        } else {
            const char32_t maiuscula = QChar::toUpper(char32_t(c));
            saida[i] = QChar::requiresSurrogates(maiuscula) ? QChar(c) : QChar(char16_t(maiuscula));
        }
    }
    return resultado;
}

QStringView ApararVista(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

QString Aparar(QStringView texto)
{
    return ApararVista(texto).toString();
}

qint32 ContarOcorrencias(QStringView texto, QString &procurado)
{
    procurado = Maiusculas(procurado);
    if (procurado.isEmpty() || texto.isEmpty())
        return 0;
    const QString copia = Maiusculas(texto);
    qint32 contagem = 0;
    qsizetype posicao = 0;
    while ((posicao = copia.indexOf(procurado, posicao)) >= 0) {
        posicao += procurado.size();
        ++contagem;
    }
    return contagem;
}

QStringView CortarAntes(QStringView &texto, QStringView separador)
{
    if (texto.isEmpty() || separador.isEmpty())
        return {};
    const qsizetype p = texto.indexOf(separador);
    if (p < 0)
        return {};
    const QStringView antes = ApararVista(texto.first(p));
    texto = ApararVista(texto.sliced(p + separador.size()));
    return antes;
}

QString CortarAntes(QString &texto, QStringView separador)
{
    QStringView vista(texto);
    const QString antes = CortarAntes(vista, separador).toString();
    if (vista.size() != texto.size())
        texto = vista.toString();
    return antes;
}

QString Campo(QStringView texto, QStringView separador, qint64 n)
{
    if (separador.isEmpty() || n <= 0)
        return texto.toString();
    qsizetype primeira = texto.indexOf(separador);
    if (primeira < 0)
        return texto.toString();
    if (n == 1)
        return texto.first(primeira).toString();
    // Find the (n-1)-th separator; each search starts just after the previous occurrence.
    qsizetype ocorrencia = primeira;
    for (qint64 k = 2; k < n; ++k) {
        ocorrencia = texto.indexOf(separador, ocorrencia + 1);
        if (ocorrencia < 0)
            return QString();
    }
    const qsizetype inicio = ocorrencia + separador.size();
    if (inicio > texto.size())
        return QString();
    const qsizetype proxima = texto.indexOf(separador, inicio);
    return (proxima < 0 ? texto.sliced(inicio) : texto.sliced(inicio, proxima - inicio)).toString();
}

QString SubstituirTudo(QStringView texto, QStringView procurado, QStringView substituto)
{
    if (procurado.isEmpty())
        return texto.toString();
    QString resultado;
    qsizetype copiado = 0;   // original text up to here is already in the result
    qsizetype busca = 0;     // where the next search starts, in the original text
    while (busca <= texto.size()) {
        const qsizetype p = texto.indexOf(procurado, busca);
        if (p < 0)
            break;
        if (resultado.isEmpty())
            resultado.reserve(texto.size() + 16);
        resultado.append(texto.sliced(copiado, p - copiado));
        resultado.append(substituto);
        copiado = p + procurado.size();
        // Resuming one character after the replacement skips the first original character after it.
        busca = copiado + 1;
    }
    if (copiado == 0)
        return texto.toString();
    resultado.append(texto.sliced(copiado));
    return resultado;
}

qint16 TemLetras(QStringView texto)
{
    for (const QChar letra : texto) {
        char16_t c = letra.unicode();
        if (c >= u'a' && c <= u'z')
            return 1;
        if (c >= 0x80 && !QChar::isSurrogate(c)) {
            const char32_t maiuscula = QChar::toUpper(char32_t(c));
            if (!QChar::requiresSurrogates(maiuscula))
                c = char16_t(maiuscula);
        }
        if ((c >= 65 && c <= 96) || (c >= 0xC0 && c <= 0xDD))
            return 1;
    }
    return 0;
}
