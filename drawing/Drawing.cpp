/*
 * Builds paths, pens, brushes and fonts for the pictures, and draws paths with them. The painting
 * helpers set the painter's pen and brush and leave them set. flatInside is the exception: it
 * restores the painter's state, its clip included.
 */
#include "drawing/Drawing.h"

#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace art {

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled to make every pixel transparent before
    // drawing.
    image.fill(Qt::transparent);
    return image;
}

QPen inkPen(double width)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void inked(QPainter& p, const QPainterPath& path, const QBrush& fill, double width)
{
    p.setPen(inkPen(width));
    p.setBrush(fill);
    p.drawPath(path);
}

void flat(QPainter& p, const QPainterPath& path, const QBrush& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void flatInside(QPainter& p, const QPainterPath& clip, const QPainterPath& path, const QBrush& fill)
{
    p.save();
    p.setClipPath(clip);
    flat(p, path, fill);
    p.restore();
}

QPainterPath circle(QPointF c, double rx, double ry)
{
    QPainterPath path;
    // A negative ry, such as the default -1, means a circle of radius rx.
    path.addEllipse(c, rx, ry < 0 ? rx : ry);
    return path;
}

QPainterPath rounded(QRectF r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    QPolygonF poly;
    for (QPointF q : points)
        poly << q;
    path.addPolygon(poly);
    // The path closes back to its first point, so the outline has no gap there.
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF c, int tips, double outer, double inner, double firstDegrees, double squash)
{
    QPainterPath path;
    // Tips and dents alternate, 2 * tips points spaced 180 / tips degrees apart. Five tips give
    // ten points 36 degrees apart, and the even-numbered ones lie on the outer radius.
    const double step = 180.0 / tips;
    for (int i = 0; i < 2 * tips; ++i) {
        const double a = (i * step + firstDegrees) * kPi / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        // squash scales only y, so a star with squash 0.5 is half as tall as it is wide.
        const QPointF q = c + QPointF(std::cos(a) * r, std::sin(a) * r * squash);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

QFont boldFont(double pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // setPixelSize takes whole pixels, so the size is rounded: 12.5 gives 13.
    font.setPixelSize(int(std::lround(pixelSize)));
    return font;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF centre)
{
    QPainterPath path;
    // The text is laid out from its baseline at the origin. It is then moved so that the middle of
    // its drawn shape, not of the font's line, sits on centre.
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

QBrush shade(QPointF light, double radius, QColor bright, QColor dark)
{
    // The gradient's centre and its focal point both lie at light.
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, bright);
    g.setColorAt(1.0, dark);
    return QBrush(g);
}

QBrush shade(QPointF light, double radius, QColor bright, QColor mid, QColor dark, double midAt)
{
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, bright);
    g.setColorAt(midAt, mid);
    g.setColorAt(1.0, dark);
    return QBrush(g);
}

} // namespace art
