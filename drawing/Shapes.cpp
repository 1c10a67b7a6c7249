/*
 * Plays ShapeSink calls onto a QPainter, and turns painter paths into the whole-unit polygons and
 * polylines a sink carries. fillPath and strokePath share pieces, which flattens, maps, rounds and
 * cleans each subpath.
 */
#include "drawing/Shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace art {

void PainterSink::pen(QColor colour, int width)
{
    QPen p(colour);
    p.setWidth(width);
    // A width of 0 gives a cosmetic pen, one device pixel wide whatever the transform.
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
    // drawPolygon fills odd-even by default, which matches the alternate filling the metafile
    // uses.
    painter_.drawPolygon(points.data(), int(points.size()));
}

void PainterSink::polyline(const std::vector<QPoint>& points)
{
    painter_.drawPolyline(points.data(), int(points.size()));
}

namespace {

// The subpaths of `path` in whole units, repeated points dropped.
std::vector<std::vector<QPoint>> pieces(const QPainterPath& path, const QTransform& to, bool closed)
{
    std::vector<std::vector<QPoint>> out;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        std::vector<QPoint> points;
        for (const QPointF& q : poly) {
            // Mapped points are rounded to whole units, so neighbouring points may become equal;
            // the repeats are dropped.
            const QPoint p = to.map(q).toPoint();
            if (points.empty() || points.back() != p)
                points.push_back(p);
        }
        // A polygon closes itself, so a last point equal to the first is dropped.
        if (closed && points.size() > 1 && points.front() == points.back())
            points.pop_back();
        // A subpath with fewer points than a polygon (3) or a line (2) needs is skipped: a circle
        // that rounds to one point vanishes.
        if (points.size() >= (closed ? 3u : 2u))
            out.push_back(std::move(points));
    }
    return out;
}

} // namespace

void fillPath(ShapeSink& sink, const QPainterPath& path, const QTransform& to)
{
    for (const std::vector<QPoint>& points : pieces(path, to, true))
        sink.polygon(points);
}

void strokePath(ShapeSink& sink, const QPainterPath& path, const QTransform& to)
{
    for (const std::vector<QPoint>& points : pieces(path, to, false))
        sink.polyline(points);
}

} // namespace art
