// Help window.
#include "janelas/janela_ajuda.h"

#include "janelas/icones.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

JanelaAjuda::JanelaAjuda(QWidget *dono)
    : QWidget(dono, Qt::Window), m_navegador(new QTextBrowser(this))
{
    setObjectName(u"JanelaAjuda"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Ajuda do Quiltora"_s);
    setWindowIcon(IconePrograma());
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(m_navegador);
    m_navegador->setOpenExternalLinks(true);   // web addresses go to the desktop's browser
    m_navegador->setSource(QUrl(u"qrc:/ajuda/ajuda.html"_s));
    resize(760, 640);
}

void JanelaAjuda::keyPressEvent(QKeyEvent *evento)
{
    // Esc closes the help, as it closes a dialog.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}
