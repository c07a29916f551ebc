// Shared window routines.
#include "janelas/janelas_comuns.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

constexpr double TWIPS_POR_POLEGADA = 1440.0;

double DpiX()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    // With no primary screen, 96 DPI is assumed, the same fallback on both axes.
    return tela ? tela->logicalDotsPerInchX() : 96.0;
}

double DpiY()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->logicalDotsPerInchY() : 96.0;
}

// A stored value may be any finite float; pixels beyond a few million are no window anyone has.
int ParaInteiro(double valor)
{
    // NaN and infinities become 0, and the value is clamped before lround so the int conversion
    // cannot overflow. At 96 DPI, 1440 twips becomes 96 pixels.
    if (!std::isfinite(valor))
        return 0;
    return int(std::lround(qBound(-4.0e6, valor, 4.0e6)));
}

} // namespace

int TwipsParaPixelsX(double twips)
{
    return ParaInteiro(twips * DpiX() / TWIPS_POR_POLEGADA);
}

int TwipsParaPixelsY(double twips)
{
    return ParaInteiro(twips * DpiY() / TWIPS_POR_POLEGADA);
}

double PixelsParaTwipsX(int pixels)
{
    // The inverse conversion is not rounded: at 96 DPI, 96 pixels gives exactly 1440.0 twips.
    return pixels * TWIPS_POR_POLEGADA / DpiX();
}

double PixelsParaTwipsY(int pixels)
{
    return pixels * TWIPS_POR_POLEGADA / DpiY();
}

QFont Fonte(const QString &familia, double pontos, bool negrito, bool sublinhado)
{
    QFont fonte(familia);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setUnderline(sublinhado);
    return fonte;
}

void DefinirSempreVisivel(QWidget *janela, bool sempreVisivel)
{
    if (!janela)
        return;
    // Returning early avoids changing the flag, which would re-create the native window when
    // nothing changes.
    if (janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == sempreVisivel)
        return;
    const bool visivel = janela->isVisible();
    // Changing a window flag hides a visible window, which is why the visibility is read before
    // the change and the window is shown again after it.
    janela->setWindowFlag(Qt::WindowStaysOnTopHint, sempreVisivel);
    if (visivel)
        janela->show();
}

bool Alcancavel(const QRect &retangulo)
{
    const QList<QScreen *> telas = QGuiApplication::screens();
    // With no screens there is nothing to test against, so any rectangle counts as reachable.
    if (telas.isEmpty())
        return true;   // nothing to measure against
    for (const QScreen *tela : telas) {
        const QRect visivel = retangulo.intersected(tela->availableGeometry());
        if (visivel.width() >= 48 && visivel.height() >= 24)
            return true;
    }
    return false;
}

QRect GeometriaTela()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    // With no primary screen, windows are sized and centred against an assumed 1024 × 768 area at
    // the origin.
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize CaberNaTela(const QSize &tamanho, const QSize &moldura)
{
    const QRect tela = GeometriaTela();
    // Each side is at least 1 pixel. Example: with a 768-pixel-tall usable area and a 35-pixel
    // frame, a height of 900 becomes 733.
    return QSize(qMax(1, qMin(tamanho.width(), tela.width() - moldura.width())),
                 qMax(1, qMin(tamanho.height(), tela.height() - moldura.height())));
}

QString TextoGeometria(const QWidget &janela)
{
    return QString::fromLatin1(janela.saveGeometry().toBase64());
}

bool RestaurarGeometria(QWidget &janela, const QString &texto)
{
    const QByteArray dados = QByteArray::fromBase64(texto.trimmed().toLatin1());
    // Text that decodes to nothing returns false without calling restoreGeometry, so the window
    // stays as it was.
    return !dados.isEmpty() && janela.restoreGeometry(dados);
}
