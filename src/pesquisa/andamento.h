// Status caption, progress bar and the event queue, behind a seam so the core never touches a
// widget. The bar logic (its "total!position" state and the run of 78 letters "I") lives here;
// the window only shows what it is told.
#pragma once

#include <QString>
#include <QtGlobal>

class Andamento {
public:
    virtual ~Andamento() = default;

    // Caption: one blank and the trimmed text, then the event queue is served.
    virtual void MostrarStatus(const QString &texto) = 0;
    // A negative value hides the bar; otherwise the bar starts over a total, empty.
    void IniciarMarcador(double valor);
    // A step of 0 or more advances the bar; a negative one sets the position to its absolute value.
    void AvancarMarcador(double passo);
    // Serves pending window events (the window throttles it; it is how Esc reaches a search).
    virtual void ServirEventos() = 0;
    // Application-wide busy pointer.
    virtual bool Ampulheta() const = 0;
    virtual void DefinirAmpulheta(bool ativa) = 0;

    // The bar's state as the window's label keeps it: the total, "!" and the position, each the
    // shortest decimal text of its single-precision value ("" before the first start).
    QString Tag() const;
    QString Barra() const { return m_barra; }
    bool BarraVisivel() const { return m_barraVisivel; }

protected:
    // The window repaints its label from Tag/Barra/BarraVisivel.
    virtual void BarraMudou() {}

private:
    // The state is kept as numbers and written out only when asked for: the bar moves once per
    // record and once per marked occurrence.
    bool m_iniciado = false;
    float m_total = 0;
    float m_posicao = 0;
    QString m_barra;
    bool m_barraVisivel = false;
};
