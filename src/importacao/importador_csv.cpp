// Comma-separated verses with the same four columns as the TSV: RFC 4180 quoting («"»-quoted
// fields, «""» for a quote, line ends inside quoted fields), CRLF or LF, an optional header line
// («livro,capitulo,versiculo,texto», «Book;Chapter;Verse;Text» ...). «;» is the separator when the
// first row reads as four columns with it and not with «,». An unquoted text that holds the
// separator («1,1,1,No princípio, criou») keeps it: the text is the last column.
#include "importacao/coletor.h"
#include "importacao/tabela_texto.h"

using namespace Qt::StringLiterals;

namespace {

struct Registro {
    int Linha = 0;              // line where the record starts
    QStringList Campos;
    QList<bool> Citados;        // field was quoted
};

class LeitorCsv {
public:
    LeitorCsv(const QString &texto, QChar separador) : m_texto(texto), m_separador(separador) {}

    // The next record; false at the end. Throws ErroImportacao for an unclosed quote.
    bool Proximo(Registro &registro)
    {
        if (m_posicao >= m_texto.size())
            return false;
        registro = Registro{};
        registro.Linha = m_linha;
        QString campo;
        bool citado = false;
        for (;;) {
            if (m_posicao >= m_texto.size()) {
                Fechar(registro, campo, citado);
                return true;
            }
            const QChar c = m_texto[m_posicao++];
            if (c == u'"' && campo.isEmpty() && !citado) {
                citado = true;
                LerCitado(campo, registro.Linha);
            } else if (c == m_separador) {
                Fechar(registro, campo, citado);
            } else if (c == u'\n' || c == u'\r') {
                if (c == u'\r' && m_posicao < m_texto.size() && m_texto[m_posicao] == u'\n')
                    ++m_posicao;
                ++m_linha;
                Fechar(registro, campo, citado);
                return true;
            } else {
                campo.append(c);
            }
        }
    }

    bool NoFim() const { return m_posicao >= m_texto.size(); }

private:
    void LerCitado(QString &campo, int linhaInicial)
    {
        const int linhaAspas = m_linha;
        for (;;) {
            if (m_posicao >= m_texto.size())
                throw ErroImportacao{u"linha %1: aspas abertas na linha %2 não foram fechadas (arquivo truncado?)."_s
                                         .arg(linhaInicial).arg(linhaAspas)};
            const QChar c = m_texto[m_posicao++];
            if (c == u'"') {
                if (m_posicao < m_texto.size() && m_texto[m_posicao] == u'"') {
                    campo.append(u'"');
                    ++m_posicao;
                    continue;
                }
                return;
            }
            if (c == u'\r' && m_posicao < m_texto.size() && m_texto[m_posicao] == u'\n')
                continue;   // CRLF inside the text is kept as one line end
            if (c == u'\n')
                ++m_linha;
            campo.append(c);
        }
    }

    static void Fechar(Registro &registro, QString &campo, bool &citado)
    {
        registro.Campos.append(std::move(campo));
        registro.Citados.append(citado);
        campo.clear();
        citado = false;
    }

    const QString &m_texto;
    QChar m_separador;
    qsizetype m_posicao = 0;
    int m_linha = 1;
};

bool ComecaComNumeros(const Registro &registro)
{
    if (registro.Campos.size() < 4)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QString &campo = registro.Campos[i];
        if (campo.isEmpty() || !std::all_of(campo.begin(), campo.end(), [](QChar c) { return c.isDigit(); }))
            return false;
    }
    return true;
}

// Reads the first data row (after a header, if any) with each separator.
QChar DetectarSeparador(const QString &texto)
{
    for (QChar separador : {u',', u';'}) {
        try {
            LeitorCsv leitor(texto, separador);
            Registro registro;
            if (!leitor.Proximo(registro))
                continue;
            if (EhCabecalho(registro.Campos))
                return separador;
            if (ComecaComNumeros(registro))
                return separador;
        } catch (const ErroImportacao &) {
            // an unclosed quote is reported by the real pass
        }
    }
    return u',';
}

// «1,1,1,No princípio, criou» is four columns: unquoted fields past the third join back.
void JuntarTexto(Registro &registro, QChar separador)
{
    if (registro.Campos.size() <= 4)
        return;
    for (qsizetype i = 3; i < registro.Campos.size(); ++i)
        if (registro.Citados[i])
            return;   // a quoted field among them: genuinely too many columns
    const QString texto = registro.Campos.mid(3).join(separador);
    registro.Campos.resize(3);
    registro.Campos.append(texto);
}

} // namespace

void ImportarCsv(const QString &origem, ColetorVersiculos &coletor)
{
    const QString texto = LerArquivoTexto(origem);
    const QChar separador = DetectarSeparador(texto);
    LeitorCsv leitor(texto, separador);
    Registro registro;
    bool primeiro = true;
    while (leitor.Proximo(registro)) {
        const bool ultimaVazia = registro.Campos.size() == 1 && registro.Campos[0].isEmpty() && leitor.NoFim();
        if (ultimaVazia)
            break;
        if (primeiro && EhCabecalho(registro.Campos)) {
            primeiro = false;
            continue;
        }
        primeiro = false;
        JuntarTexto(registro, separador);
        AcrescentarLinha(registro.Campos, registro.Linha, coletor);
    }
}
