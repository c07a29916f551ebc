// The result control of --imprimir: the text goes to standard output as the search appends it,
// instead of being gathered first, so printing the whole Bible holds no more than one piece of it.
// Line breaks come out as LF, the text as UTF-8, and the output ends with a line break.
#pragma once

#include "pesquisa/controle_resultado.h"

#include <QByteArray>
#include <QStringEncoder>
#include <QTextStream>

// Append-only: the quick search only ever appends (the record loop never takes text back), and
// that is all this control supports. What has gone out cannot be read, found, selected or
// replaced: those operations do nothing (Texto() and Localizar() find nothing).
class ControleResultadoSaida : public ControleResultado {
public:
    explicit ControleResultadoSaida(QTextStream &saida) : m_saida(saida) {}

    QString Texto() const override { return QString(); }
    // Only emptying before anything went out means something here.
    void DefinirTexto(const QString &texto) override;
    void Acrescentar(const QString &texto) override;
    void RemoverInicio(qsizetype) override {}
    // The characters appended so far, each CRLF counting two.
    qsizetype Tamanho() const override { return m_tamanho; }

    void DefinirSelInicio(qsizetype) override {}
    void DefinirSelTamanho(qsizetype) override {}
    void DefinirSelCor(Cor) override {}
    void DefinirSelNegrito(bool) override {}
    void SubstituirSelecao(const QString &texto) override { Acrescentar(texto); }
    qsizetype Localizar(const QString &, qsizetype) const override { return -1; }

    // Ends the output: a CR held back goes out, then an LF unless the text already ends with a
    // line break. Flushes the stream. Returns whether any text was written.
    bool Concluir();

private:
    // Writes the first `tamanho` bytes of m_bytes.
    void Enviar(qsizetype tamanho);

    QTextStream &m_saida;
    QStringEncoder m_codificador{QStringEncoder::Utf8};
    QByteArray m_bytes;
    qsizetype m_tamanho = 0;
    bool m_crPendente = false;   // a CR at the end of the last piece, maybe half of a CRLF
    QChar m_ultimo;              // the last character written
};
