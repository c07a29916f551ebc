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

    QPlainTextEdit *Texto = nullptr;
    QPushButton *cmdCopiar = nullptr;
    QPushButton *cmdPrograma = nullptr;   // hidden when there is no such program
    QPushButton *cmdFechar = nullptr;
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

    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QLabel *RotuloSite = nullptr;
    QLabel *Link = nullptr;
    QLabel *lblBiblia = nullptr;
    QScrollArea *areaBiblia = nullptr;   // lblBiblia scrolls in it
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Distribuir();
    static QString TextoBiblia(const BancoBiblia &banco);

    const BancoBiblia &m_banco;
    QPointer<JanelaInfoSistema> m_infoSistema;
};
