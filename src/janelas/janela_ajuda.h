// The help window: the program's own help document, built in as :/ajuda/ajuda.html.
#pragma once

#include <QWidget>

class QTextBrowser;

class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    explicit JanelaAjuda(QWidget *dono = nullptr);
    QTextBrowser *Navegador() const { return m_navegador; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QTextBrowser *m_navegador;
};
