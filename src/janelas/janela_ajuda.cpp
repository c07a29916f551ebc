// Help window.
#include "janelas/janela_ajuda.h"

#include "nucleo/configuracoes.h"
#include "janelas/icones.h"
#include "janelas/janelas_comuns.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The border a window manager adds, before the window is shown.
QSize Moldura()
{
    // These are the frame allowances in twips, converted to pixels for the current screen.
    return QSize(TwipsParaPixelsX(120), TwipsParaPixelsY(525));
}

} // namespace

JanelaAjuda::JanelaAjuda(QWidget *dono, Configuracao *configuracao)
    : QWidget(dono, Qt::Window), m_navegador(new QTextBrowser(this)), m_configuracao(configuracao)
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
    const QFontMetrics medida(m_navegador->font());
    setMinimumSize(medida.averageCharWidth() * 24, medida.lineSpacing() * 6);
    // The default size is applied first, so a missing or rejected stored geometry still leaves a
    // readable window that fits the screen.
    resize(CaberNaTela(QSize(LARGURA_INICIAL, ALTURA_INICIAL), Moldura()));
    if (m_configuracao)
        IgnorarFalha([this] {
            const QString geometria = LerConfig(*m_configuracao, QString::fromUtf16(SECAO_AJUDA),
                                                QString::fromUtf16(CHAVE_GEOMETRIA), QString());
            // A stored geometry is accepted only if it is non-empty, restores without failing and
            // leaves the frame reachable on a screen. Otherwise GeometriaGuardada stays false, and
            // the caller chooses the window's place itself.
            m_geometriaGuardada = !geometria.isEmpty() && RestaurarGeometria(*this, geometria)
                                  && Alcancavel(frameGeometry());
        });
    // The restored size is cut to the screen once more, since the screen may now be smaller than
    // when the size was stored.
    if (m_geometriaGuardada)
        resize(CaberNaTela(size(), Moldura()));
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

void JanelaAjuda::closeEvent(QCloseEvent *evento)
{
    if (m_configuracao) {
        // The geometry is written before Salvar, and each step ignores its own failure, so the
        // window closes even when the settings cannot be saved.
        IgnorarFalha([this] {
            GravarConfig(*m_configuracao, QString::fromUtf16(SECAO_AJUDA), QString::fromUtf16(CHAVE_GEOMETRIA),
                         TextoGeometria(*this));
        });
        IgnorarFalha([this] { m_configuracao->Salvar(); });
    }
    QWidget::closeEvent(evento);
}
