// A window as the placement routines see it: position and size in twips (1440 per inch).
// The core saves and restores placement through this seam and never touches a widget; the
// window classes convert twips to pixels with the screen's logical DPI and keep the window on
// the screen, since a stored value may be any finite number.
#pragma once

class JanelaPosicionavel {
public:
    virtual ~JanelaPosicionavel() = default;
    virtual float Topo() const = 0;
    virtual float Esquerda() const = 0;
    virtual float Altura() const = 0;
    virtual float Largura() const = 0;
    // Each call changes that one property at once; there is no combined move.
    virtual void DefinirTopo(float twips) = 0;
    virtual void DefinirEsquerda(float twips) = 0;
    virtual void DefinirAltura(float twips) = 0;
    virtual void DefinirLargura(float twips) = 0;
};
