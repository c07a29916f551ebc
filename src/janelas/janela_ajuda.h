// The help window: the program's own help document, built in as :/ajuda/ajuda.html. It opens at
// a size for reading, within the screen, and remembers its place and size in AJUDA.
#pragma once

#include <QWidget>

class Configuracao;
class QTextBrowser;

class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // configuracao: where the window's geometry is kept (none: nothing is kept).
    explicit JanelaAjuda(QWidget *dono = nullptr, Configuracao *configuracao = nullptr);
    QTextBrowser *Navegador() const { return m_navegador; }
    // The window took a geometry stored by an earlier one: its place needs no choosing.
    bool GeometriaGuardada() const { return m_geometriaGuardada; }

    // The size it opens at without a stored one, at 96 DPI (cut to the screen).
    static constexpr int LARGURA_INICIAL = 760;
    static constexpr int ALTURA_INICIAL = 640;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QTextBrowser *m_navegador;
    Configuracao *m_configuracao;
    bool m_geometriaGuardada = false;
};
