/*
 * Forwards each shape call to the held QPainter; pen and brush settings stay on the painter until
 * changed, so every later shape uses the last ones set.
 */
#include "tools/art/Shapes.h"

#include <QPainter>
#include <QPolygon>

namespace artgen {

// Width 0 makes the pen cosmetic, so it draws one device pixel wide at any scale; round joins and
// caps soften corners and line ends.
void PainterSink::pen(QColor colour, int width)
{
    QPen p(colour);
    p.setWidth(width);
    p.setCosmetic(width == 0);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    painter_.setPen(p);
}

void PainterSink::noPen() { painter_.setPen(Qt::NoPen); }
void PainterSink::brush(QColor colour) { painter_.setBrush(colour); }
void PainterSink::noBrush() { painter_.setBrush(Qt::NoBrush); }

void PainterSink::rectangle(QRect r)
{
    painter_.drawRect(QRectF(r.x(), r.y(), r.width(), r.height()));
}

void PainterSink::ellipse(QRect r)
{
    painter_.drawEllipse(QRectF(r.x(), r.y(), r.width(), r.height()));
}

void PainterSink::polygon(const std::vector<QPoint>& points)
{
    painter_.drawPolygon(points.data(), int(points.size()));
}

void PainterSink::polyline(const std::vector<QPoint>& points)
{
    painter_.drawPolyline(points.data(), int(points.size()));
}

} // namespace artgen
