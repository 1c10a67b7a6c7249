#include "platform/pictures/ShapeClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

double along(QPointF p, int axis) { return axis == 0 ? p.x() : p.y(); }

// One side of the box: keeps the half plane where `axis` is at least (or at
// most) `bound`. Where the ring leaves and re-enters, the cut runs along the
// side, which changes no winding number inside the half plane.
QPolygonF keepSide(const QPolygonF& ring, int axis, double bound, bool above)
{
    QPolygonF out;
    if (ring.isEmpty())
        return out;
    out.reserve(ring.size() + 4);
    auto inside = [&](QPointF p) { return above ? along(p, axis) >= bound : along(p, axis) <= bound; };
    QPointF prev = ring.last();
    bool prevIn = inside(prev);
    for (const QPointF& cur : ring) {
        const bool curIn = inside(cur);
        if (curIn != prevIn) {
            const double t = (bound - along(prev, axis)) / (along(cur, axis) - along(prev, axis));
            QPointF cut = prev + (cur - prev) * t;
            (axis == 0 ? cut.rx() : cut.ry()) = bound;
            out.append(cut);
        }
        if (curIn)
            out.append(cur);
        prev = cur;
        prevIn = curIn;
    }
    return out;
}

// The part of segment a-b inside `box` as parameters t0 <= t1 along it
// (Liang-Barsky); false when none of it is inside.
bool clipSegment(QPointF a, QPointF b, const QRectF& box, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {box.left() - a.x(), box.top() - a.y()};
    const double hi[2] = {box.right() - a.x(), box.bottom() - a.y()};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (lo[i] > 0 || hi[i] < 0)
                return false;
            continue;
        }
        double enter = lo[i] / d[i], leave = hi[i] / d[i];
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

QPolygonF clipRing(const QPolygonF& ring, const QRectF& box)
{
    QPolygonF out = keepSide(ring, 0, box.left(), true);
    out = keepSide(out, 0, box.right(), false);
    out = keepSide(out, 1, box.top(), true);
    return keepSide(out, 1, box.bottom(), false);
}

std::vector<LinePiece> clipLine(const QPolygonF& line, const QRectF& box)
{
    std::vector<LinePiece> pieces;
    if (line.size() == 1 && box.contains(line.front()))
        pieces.push_back({line, 0});
    double done = 0;
    bool open = false; // the last piece reaches the current point
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        double t0, t1;
        if (clipSegment(a, b, box, t0, t1)) {
            const QPointF to = t1 == 1 ? b : a + (b - a) * t1;
            if (open && t0 == 0) {
                pieces.back().points.append(to);
            } else {
                const QPointF from = t0 == 0 ? a : a + (b - a) * t0;
                pieces.push_back({QPolygonF{from, to}, done + length * t0});
            }
            open = t1 == 1;
        } else {
            open = false;
        }
        done += length;
    }
    return pieces;
}

double lineLength(const QPolygonF& line)
{
    double sum = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        sum += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    return sum;
}

} // namespace platform
