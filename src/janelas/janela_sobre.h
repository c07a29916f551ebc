// The About window: a white dialog with the program's picture, version, author line and note,
// the project's web address (opened in the desktop's browser), the Bible file in use with what
// the file says about itself (name, source, licence), "Fechar" and "Info Sistema...".
#pragma once

#include <QDialog>
#include <QStringList>

class BancoBiblia;
class QLabel;
class QPushButton;
class QScrollArea;

inline constexpr char16_t ENDERECO_PROJETO[] = u"https://quiltora.example";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // sempreVisivel: the main window's "Sempre Visível" is ticked.
    frmAbout(const BancoBiblia &banco, bool sempreVisivel, QWidget *dono = nullptr);

    // Programs tried, in order, for "Info Sistema..."; the first one on the PATH is started.
    static QStringList ProgramasInfoSistema();
    // Starts the system-information program, or says none is available.
    void StartSysInfo();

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
};
