// What a reader does with the result text besides reading it: copy, select all, save it as a
// text file (named after the reference searched, in the documents folder), print it (to a printer
// or a PDF file), make the letters larger or smaller (Ctrl and the wheel, Ctrl++, Ctrl+-, Ctrl+0;
// the size is remembered in VISUALIZATEXTO) and find a word in it, forgiving accents and case as
// the search does. The actions sit in the text's context menu and answer their shortcuts anywhere
// in the window. The file and printer choices go through replaceable functions, so tests need no
// dialog.
#pragma once

#include "pesquisa/paralelo.h"

#include "nucleo/configuracao.h"

#include <QObject>
#include <QString>

#include <functional>

class ControleResultadoQt;
class QAction;
class QAbstractScrollArea;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QWidget;

// The file name the save proposes for a result: the reference as typed, trimmed, «:» as «-» and
// the other characters a file name cannot hold on common systems (\ / * ? " < > | and control
// characters) as «_», tabs and line breaks as blanks, blanks in a row as one, no dot or blank at
// the end, at most 120 characters, with ".txt": «Jo 3:16» gives «Jo 3-16.txt».
// «Resultado.txt» when there is no reference (or nothing of it is left).
QString NomeArquivoResultado(const QString &referencia);
// Where the save dialog opens: the user's documents folder, or the home folder without one.
QString PastaDocumentos();

class AcoesResultado : public QObject {
    Q_OBJECT
public:
    static constexpr double PONTOS_NORMAL = 11.25;
    static constexpr int PASSO_MINIMO = -6;    // in points from the normal size
    static constexpr int PASSO_MAXIMO = 36;

    // texto: the result window's text widget and controle the result control on it; janela:
    // where the shortcuts live and the dialogs belong.
    AcoesResultado(QWidget &janela, QPlainTextEdit &texto, ControleResultadoQt &controle, Configuracao &configuracao);

    // Writes the text as UTF-8 with LF line ends (the program's CR LF and a lone CR become LF).
    // False (and a message when avisar) when the file cannot be written.
    bool SalvarEm(const QString &caminho, bool avisar = true);
    // Prints the text with its colours on an already chosen printer (a PDF file too).
    void ImprimirEm(QPrinter &impressora);
    // Steps of one point away from the normal size; stored at once.
    void DefinirZoom(int passos);
    int Zoom() const { return m_zoom; }
    // Finds the text from the caret on, starting again at the top when it reaches the end, and
    // selects it; accents and case do not count (LocalizarSemAcentos). False when the text does
    // not hold it anywhere.
    bool Localizar(const QString &procurado);
    // The reference typed for the result now shown ("" for a search of words only).
    void DefinirReferencia(const QString &referencia) { m_referencia = referencia; }
    QString Referencia() const { return m_referencia; }
    // The file the save dialog offers: NomeArquivoResultado in PastaDocumentos.
    QString CaminhoProposto() const;

    // The context menu with every action, as the right button shows it.
    QMenu *MontarMenu(QWidget *pai);
    // That menu at a point of a text or table's viewport (the right button there).
    void MostrarMenu(QAbstractScrollArea &controle, const QPoint &onde);

    void Salvar();
    void Imprimir();
    void PerguntarLocalizar();

    // Replaceable choices: the file to save to ("" cancels; the dialog offers CaminhoProposto)
    // and whether to print on the printer given (false cancels).
    std::function<QString(QWidget *dono)> EscolherArquivo;
    std::function<bool(QPrinter &impressora, QWidget *dono)> EscolherImpressora;
    // Set by the window: the Bibles side by side it shows in place of the text, null while it
    // shows the text. Saving, printing and copying then take that result; finding and selecting
    // in the text wait (AjustarAoParalelo).
    std::function<const ResultadoParalelo *()> Paralelo;
    void AjustarAoParalelo();

    QAction *Copiar = nullptr;
    QAction *SelecionarTudo = nullptr;
    QAction *SalvarComo = nullptr;
    QAction *ImprimirTexto = nullptr;
    QAction *Aumentar = nullptr;
    QAction *Diminuir = nullptr;
    QAction *TamanhoNormal = nullptr;
    QAction *LocalizarTexto = nullptr;
    QAction *LocalizarProxima = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

Q_SIGNALS:
    // The text's font after a change of size (the Bibles side by side follow it).
    void FonteMudou(const QFont &fonte);

private:
    QAction *CriarAcao(const QString &texto, const QList<QKeySequence> &atalhos);
    void AplicarZoom();

    QWidget &m_janela;
    QPlainTextEdit &m_texto;
    ControleResultadoQt &m_controle;
    Configuracao &m_configuracao;
    int m_zoom = 0;
    QString m_procurado;
    QString m_referencia;
};
