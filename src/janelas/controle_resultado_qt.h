// The result control on a QPlainTextEdit. The text as the search routines see it (line breaks as
// CR LF, positions counted in it) is kept beside the document, so reading it back, finding in it
// and counting positions never walk the document. The document holds one paragraph break for
// each CR LF; a sorted list of where those pairs start maps a position in the text to one in the
// document with a binary search, so marking hundreds of thousands of ranges stays linear.
//
// The widget is read-only for the user: only these operations change the text, which is what
// keeps the two copies equal.
//
// Appended text waits in the kept copy until something needs the document (a mark, the caret,
// the window being shown): a run that appends a hundred pieces then changes the document once.
// This matters because a style without line breaks makes the whole result one paragraph, and
// every change to a paragraph lays all of it out again.
//
// For the same reason a paragraph is never handed to the document whole when it is long: past
// LIMITE_PARAGRAFO characters the next blank goes into the document as a paragraph break (one
// character for one, so positions do not move). The widget then lays out only what is on the
// screen, as it does for text with line breaks; the reader sees an early line end there, and
// everything read back (Texto, a copy from the widget) has the blank.
#pragma once

#include "pesquisa/controle_resultado.h"
#include "janelas/dados_resultado.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <memory>
#include <optional>
#include <vector>

class QPlainTextEdit;

class ControleResultadoQt : public ControleResultado {
public:
    static constexpr qsizetype LIMITE_PARAGRAFO = 3000;

    explicit ControleResultadoQt(QPlainTextEdit &editor);

    QString Texto() const override { return m_texto; }
    void DefinirTexto(const QString &texto) override;
    void Acrescentar(const QString &texto) override;
    void RemoverInicio(qsizetype quantidade) override;
    qsizetype Tamanho() const override { return m_texto.size(); }

    void DefinirSelInicio(qsizetype posicao) override;
    void DefinirSelTamanho(qsizetype tamanho) override;
    void DefinirSelCor(Cor cor) override;
    void DefinirSelNegrito(bool negrito) override;
    void SubstituirSelecao(const QString &texto) override;
    qsizetype Localizar(const QString &texto, qsizetype inicio) const override;

    void IniciarMarcacao() override;
    void TerminarMarcacao() override;

    qsizetype SelInicio() const { return m_selInicio; }
    qsizetype SelTamanho() const { return m_selTamanho; }
    // Position in the document of a position in the text (after Sincronizar).
    int PosicaoDocumento(qsizetype posicao) const;
    // Brings the appended text into the document.
    void Sincronizar() override;
    // The text between two positions of the document, as Texto() has it (for copying).
    QString TextoEntre(int inicioDocumento, int fimDocumento) const;
    // Position in the text of a position in the document.
    qsizetype PosicaoTexto(int posicaoDocumento) const;
    // The colour and bold given to the present text, for a paste elsewhere.
    std::shared_ptr<const MarcasResultado> Marcas() const { return m_marcas; }

private:
    // Replaces [inicio, fim) of the text, and the matching part of the document, by novo.
    void Substituir(qsizetype inicio, qsizetype fim, QString novo);
    void AplicarNaSelecao(const QTextCharFormat &formato);
    void GuardarMarca(qsizetype inicio, qsizetype fim, const QTextCharFormat &formato);
    // While marking, colour and bold for one selection are gathered and merged in one go.
    void AplicarPendente();
    // The widget's caret follows the selection, except while marking (it would scroll every time).
    void MostrarCursor();

    QPlainTextEdit &m_editor;
    QString m_texto;
    std::vector<qsizetype> m_pares;   // where each CR LF starts in m_texto, ascending
    qsizetype m_pendenteDesde = -1;   // where the text not yet in the document starts, -1 if none
    qsizetype m_selInicio = 0;
    qsizetype m_selTamanho = 0;
    QTextCharFormat m_formatoInsercao;   // colour and bold for the next inserted text
    std::optional<QTextCursor> m_cursorMarcacao;
    QTextCharFormat m_formatoPendente;
    std::shared_ptr<MarcasResultado> m_marcas = std::make_shared<MarcasResultado>();
};
