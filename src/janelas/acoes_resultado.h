// What a reader does with the result text besides reading it: copy, select all, save it as a
// text file, print it (to a printer or a PDF file), make the letters larger or smaller (Ctrl and
// the wheel, Ctrl++, Ctrl+-, Ctrl+0; the size is remembered in VISUALIZATEXTO) and find a word in
// it. The actions sit in the text's context menu and answer their shortcuts anywhere in the
// window. The file and printer choices go through replaceable functions, so tests need no dialog.
#pragma once

#include "nucleo/configuracao.h"

#include <QObject>
#include <QString>

#include <functional>

class ControleResultadoQt;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QWidget;

class AcoesResultado : public QObject {
    Q_OBJECT
public:
    static constexpr double PONTOS_NORMAL = 11.25;
    static constexpr int PASSO_MINIMO = -6;    // in points from the normal size
    static constexpr int PASSO_MAXIMO = 36;

    // texto: the result window's text widget and controle the result control on it; janela:
    // where the shortcuts live and the dialogs belong.
    AcoesResultado(QWidget &janela, QPlainTextEdit &texto, ControleResultadoQt &controle, Configuracao &configuracao);

    // Writes the text as UTF-8, line breaks as the text has them. False (and a message when
    // avisar) when the file cannot be written.
    bool SalvarEm(const QString &caminho, bool avisar = true);
    // Prints the text with its colours on an already chosen printer (a PDF file too).
    void ImprimirEm(QPrinter &impressora);
    // Steps of one point away from the normal size; stored at once.
    void DefinirZoom(int passos);
    int Zoom() const { return m_zoom; }
    // Finds the text from the caret on, starting again at the top when it reaches the end.
    // False when the text does not hold it anywhere.
    bool Localizar(const QString &procurado);

    // The context menu with every action, as the right button shows it.
    QMenu *MontarMenu(QWidget *pai);

    void Salvar();
    void Imprimir();
    void PerguntarLocalizar();

    // Replaceable choices: the file to save to ("" cancels) and whether to print on the printer
    // given (false cancels).
    std::function<QString(QWidget *dono)> EscolherArquivo;
    std::function<bool(QPrinter &impressora, QWidget *dono)> EscolherImpressora;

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

private:
    QAction *CriarAcao(const QString &texto, const QList<QKeySequence> &atalhos);
    void MostrarMenu(const QPoint &onde);
    void AplicarZoom();

    QWidget &m_janela;
    QPlainTextEdit &m_texto;
    ControleResultadoQt &m_controle;
    Configuracao &m_configuracao;
    int m_zoom = 0;
    QString m_procurado;
};
