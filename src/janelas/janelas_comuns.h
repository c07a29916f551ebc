// Small routines every window shares: twips and pixels, fonts by family name, always on top,
// keeping a window where the user can reach it, and the skip-on-failure helper.
// The windows themselves decide when to call them.
#pragma once

#include "nucleo/erros.h"

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// 1440 twips per inch, converted with the logical DPI of the primary screen (96 when there is no
// screen at all). Stored placement values stay in twips; only widgets see pixels.
int TwipsParaPixelsX(double twips);
int TwipsParaPixelsY(double twips);
double PixelsParaTwipsX(int pixels);
double PixelsParaTwipsY(int pixels);

// A font by family name and point size ("Tahoma", 11.25), for the result's text and About's
// picture; the controls use the system font. fontconfig picks the nearest installed family.
QFont Fonte(const QString &familia, double pontos, bool negrito = false, bool sublinhado = false);

// Topmost or an ordinary window again; position and size stay. Changing the flag re-creates the
// native window, so a visible window is shown again at once. Nothing happens when the window
// already is what is asked.
void DefinirSempreVisivel(QWidget *janela, bool sempreVisivel);

// True when enough of the rectangle (in global pixels) lies on some screen for the user to take
// hold of it: at least 48 × 24 pixels of it visible.
bool Alcancavel(const QRect &retangulo);
// The part of the screen windows may use (the primary one, less panels and docks): what a window
// is measured and centred against.
QRect GeometriaTela();
// An inner window size, cut down so that with the border `moldura` it fits GeometriaTela().
QSize CaberNaTela(const QSize &tamanho, const QSize &moldura);

// The window's geometry (QWidget::saveGeometry) as settings text, and back: false, and the window
// untouched, when the text is no geometry.
QString TextoGeometria(const QWidget &janela);
bool RestaurarGeometria(QWidget &janela, const QString &texto);

// Runs one step of a routine that goes on after a failure: a numbered error is dropped and the
// caller moves on to its next step. Every such step goes through here, so each one is visible.
template <typename Passo>
void IgnorarFalha(Passo &&passo)
{
    try {
        passo();
    } catch (const ErroNumerado &) {
    }
}
