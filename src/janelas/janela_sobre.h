// The About window: a white dialog with the program's picture, version, author line and note,
// a link to the help's chapter about the program, the Bible file in use with what
// the file says about itself (name, source, licence), "Fechar" and "Info Sistema...", which opens
// the window with what helps a bug report (JanelaInfoSistema).
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class BancoBiblia;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The text of TextoInfoSistema in a read-only box, «Copiar» to put it on the clipboard, and,
// when one of the system-information programs is installed, a button that starts it.
class JanelaInfoSistema : public QDialog {
    Q_OBJECT
public:
    explicit JanelaInfoSistema(const QString &texto, QWidget *dono = nullptr);

    // The first of the system-information programs that is on the PATH ("" for none).
    static QString ProgramaInfoSistema();

    QPlainTextEdit *CaixaTexto() const { return m_caixaTexto; }
    QPushButton *BotaoCopiar() const { return m_botaoCopiar; }
    QPushButton *BotaoPrograma() const { return m_botaoPrograma; }   // hidden when there is no such program
    QPushButton *BotaoFechar() const { return m_botaoFechar; }

private:
    QPlainTextEdit *m_caixaTexto = nullptr;
    QPushButton *m_botaoCopiar = nullptr;
    QPushButton *m_botaoPrograma = nullptr;
    QPushButton *m_botaoFechar = nullptr;
};

// The program has no web site of its own: the link leads to what the help says about it.
inline constexpr char16_t CAPITULO_SOBRE_O_PROGRAMA[] = u"oque";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // sempreVisivel: the main window's "Sempre Visível" is ticked.
    frmAbout(const BancoBiblia &banco, bool sempreVisivel, QWidget *dono = nullptr);

    // System-information programs, in the order they are looked for on the PATH.
    static QStringList ProgramasInfoSistema();
    // Opens the «Info Sistema» window (or brings the open one forward).
    void StartSysInfo();
    JanelaInfoSistema *InfoSistema() const { return m_infoSistema; }

Q_SIGNALS:
    // The link was clicked: the help, at the chapter named by its anchor.
    void AjudaPedida(const QString &ancora);

public:
    // The first size at 96 DPI, cut to the screen; the layout may ask for more.
    static constexpr int LARGURA_INICIAL = 493;
    static constexpr int ALTURA_INICIAL = 378;

    QLabel *RotuloVersao() const { return m_rotuloVersao; }
    QLabel *RotuloAutoria() const { return m_rotuloAutoria; }   // who made the program
    QLabel *RotuloNota() const { return m_rotuloNota; }         // the note about its use
    QLabel *RotuloLeiaNaAjuda() const { return m_rotuloLeiaNaAjuda; }
    QLabel *LinkAjuda() const { return m_linkAjuda; }
    QLabel *RotuloBiblia() const { return m_rotuloBiblia; }     // the Bible file in use
    QScrollArea *AreaBiblia() const { return m_areaBiblia; }    // RotuloBiblia scrolls in it
    QPushButton *BotaoFechar() const { return m_botaoFechar; }
    QPushButton *BotaoInfoSistema() const { return m_botaoInfoSistema; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Dispor();
    void AjustarAlturaMinima();
    static QString TextoBiblia(const BancoBiblia &banco);

    QLabel *m_rotuloVersao = nullptr;
    QLabel *m_rotuloAutoria = nullptr;
    QLabel *m_rotuloNota = nullptr;
    QLabel *m_rotuloLeiaNaAjuda = nullptr;
    QLabel *m_linkAjuda = nullptr;
    QLabel *m_rotuloBiblia = nullptr;
    QScrollArea *m_areaBiblia = nullptr;
    QPushButton *m_botaoFechar = nullptr;
    QPushButton *m_botaoInfoSistema = nullptr;

    const BancoBiblia &m_banco;
    QPointer<JanelaInfoSistema> m_infoSistema;
};
