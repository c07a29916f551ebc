// Icons: SVG from the resources, or the same drawings painted.
#include "janelas/icones.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Desenho = std::function<void(QPainter &)>;

// The answer is worked out once per run and kept in a function-local static. A format name in
// QImageReader's list means an image plugin that reads it was found.
bool SvgDisponivel()
{
    static const bool disponivel = QImageReader::supportedImageFormats().contains("svg");
    return disponivel;
}

// Paints the drawing, made on a grid of `grade` units, at the usual icon sizes.
QIcon Pintar(const Desenho &desenho, double grade)
{
    // Each side length gets its own pixmap, so QIcon can choose the nearest size. The fill is
    // needed because a new QPixmap's contents are undefined. The scale turns grid units into
    // pixels: a drawing on grade 24 painted at lado 48 is scaled by 2.
    QIcon icone;
    for (const int lado : {16, 20, 24, 32, 48, 64, 128}) {
        QPixmap imagem(lado, lado);
        imagem.fill(Qt::transparent);
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.scale(lado / grade, lado / grade);
        desenho(pintor);
        pintor.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

// A resource icon counts only if it yields a 24-pixel pixmap. An icon built from the path may be
// non-null yet draw nothing, and then the painted drawing takes its place.
QIcon Icone(const QString &arquivo, const Desenho &desenho, double grade)
{
    if (SvgDisponivel()) {
        QIcon icone(u":/icones/"_s + arquivo);
        if (!icone.isNull() && !icone.pixmap(24).isNull())
            return icone;
    }
    return Pintar(desenho, grade);
}

QPen Traco(const QColor &cor, double largura)
{
    QPen caneta(cor, largura);
    caneta.setCapStyle(Qt::RoundCap);
    return caneta;
}

// The handle goes first, so the filled lens drawn after it covers the handle's inner end at (14.5,
// 14.5).
void DesenharLupa(QPainter &p)
{
    p.setPen(Traco(QColor(0x5a, 0x3d, 0x1e), 3.5));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.setPen(Traco(QColor(0x1f, 0x4e, 0x8c), 2.5));
    p.setBrush(QColor(0xdb, 0xe9, 0xf7));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
}

void DesenharControles(QPainter &p)
{
    p.setPen(Traco(QColor(0x4a, 0x4a, 0x4a), 2));
    for (const double y : {6.0, 12.0, 18.0})
        p.drawLine(QPointF(3, y), QPointF(21, y));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawEllipse(QPointF(8, 6), 3, 3);
    p.drawEllipse(QPointF(16, 12), 3, 3);
    p.drawEllipse(QPointF(10, 18), 3, 3);
}

void DesenharInterrogacao(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x65, 0xc0));
    p.drawEllipse(QPointF(12, 12), 10, 10);
    QPainterPath gancho(QPointF(8.8, 9.2));
    // The hook is an arc round (12, 9) with a negative sweep, so it turns clockwise. A curve then
    // takes it down to (12, 14.2), and the dot at y 17.6 finishes the mark.
    gancho.arcTo(QRectF(12 - 3.2, 9 - 3.2, 6.4, 6.4), 183.6, -247.6);
    gancho.cubicTo(QPointF(12.4, 12.6), QPointF(12, 13.2), QPointF(12, 14.2));
    p.setPen(Traco(Qt::white, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gancho);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 17.6), 1.5, 1.5);
}

void DesenharBiblia(QPainter &p)
{
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x5c), 1));
    p.setBrush(QColor(0xf3, 0xea, 0xd7));
    // The back rectangle is drawn first, shifted right and down, so the cover drawn over it leaves
    // its edge showing.
    p.drawRoundedRect(QRectF(11, 6, 30, 38), 2, 2);
    p.setPen(QPen(QColor(0x4e, 0x1a, 0x15), 1.5));
    p.setBrush(QColor(0x7b, 0x2d, 0x26));
    p.drawRoundedRect(QRectF(8, 4, 30, 38), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5e, 0x21, 0x1b));
    p.drawRect(QRectF(11, 4, 2, 38));
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.drawRect(QRectF(22, 11, 4, 22));
    p.drawRect(QRectF(17, 16, 14, 4));
}

} // namespace

QIcon IconePesquisar()
{
    return Icone(u"pesquisar.svg"_s, DesenharLupa, 24);
}

QIcon IconeOpcoes()
{
    return Icone(u"opcoes.svg"_s, DesenharControles, 24);
}

QIcon IconeAjuda()
{
    return Icone(u"ajuda.svg"_s, DesenharInterrogacao, 24);
}

QIcon IconePrograma()
{
    // The program icon is drawn on a 48-unit grid, while the toolbar icons use 24, so the same
    // scale loop fits both.
    return Icone(u"quiltora.svg"_s, DesenharBiblia, 48);
}
