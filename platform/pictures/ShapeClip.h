#pragma once
// Cuts shapes down to a box before they are drawn: Qt's antialiased drawing
// takes time in proportion to how far a shape reaches, even off the picture.
#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace platform {

// The part of the closed polygon `ring` inside `box`. Inside `box` it fills
// the same pixels as `ring`, under either fill rule.
QPolygonF clipRing(const QPolygonF& ring, const QRectF& box);

// One run of a polyline that stays inside a box, and how far along the
// whole line it starts (for the dash pattern).
struct LinePiece {
    QPolygonF points;
    double from = 0;
};

// The runs of the polyline `line` inside `box`, in order.
std::vector<LinePiece> clipLine(const QPolygonF& line, const QRectF& box);

// The length of a polyline.
double lineLength(const QPolygonF& line);

} // namespace platform
