// The result text control: the operations the search routines use on the text they show.
// Positions are 0-based indices into Texto(), a line break counting as its two characters CR LF.
// The window implements it on a Qt text widget; ControleResultadoMemoria keeps it in memory for
// the command line and tests.
#pragma once

#include <QString>

// A colour as one number, 0xRRGGBB: red in the high byte, then green, then blue. The core has no
// use for a colour class; the window turns the number into its own.
using Cor = quint32;

constexpr Cor CorRgb(int vermelho, int verde, int azul)
{
    return (Cor(vermelho & 0xff) << 16) | (Cor(verde & 0xff) << 8) | Cor(azul & 0xff);
}

class ControleResultado {
public:
    virtual ~ControleResultado() = default;

    // The whole plain text, line breaks as CRLF.
    virtual QString Texto() const = 0;
    // Replaces the whole content; earlier colour and bold are gone. "" empties the control.
    virtual void DefinirTexto(const QString &texto) = 0;
    // Appends at the end without rewriting what is there (the runs move their buffer in pieces).
    virtual void Acrescentar(const QString &texto) = 0;
    // Drops the first characters (style 0 drops the separator before its first group).
    virtual void RemoverInicio(qsizetype quantidade) = 0;
    virtual qsizetype Tamanho() const = 0;

    // Caret and selection.
    virtual void DefinirSelInicio(qsizetype posicao) = 0;   // caret there, selection empty
    virtual void DefinirSelTamanho(qsizetype tamanho) = 0;  // selects that many from the caret
    virtual void DefinirSelCor(Cor cor) = 0;               // selection, or the next insertion
    virtual void DefinirSelNegrito(bool negrito) = 0;
    virtual void SubstituirSelecao(const QString &texto) = 0;

    // First occurrence at or after inicio, letter case ignored, -1 when none. The selection and
    // the view do not change.
    virtual qsizetype Localizar(const QString &texto, qsizetype inicio) const = 0;

    // Marks many ranges in one go; the window wraps them in one edit block. The default marks
    // them one by one.
    virtual void IniciarMarcacao() {}
    virtual void TerminarMarcacao() {}
    // Brings text appended so far into view now; a control that shows it later (the window's
    // waits for the next mark or caret move) is told when a long result arrives in pieces.
    virtual void Sincronizar() {}
};
