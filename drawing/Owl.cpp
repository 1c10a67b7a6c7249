/*
 * Draws the program's owl and its stars with the shared ink helpers, and the icon that puts the
 * owl on a rounded card. owl maps a 100 x 100 grid onto its box and restores the painter
 * afterwards. Callers may therefore pass a painter that is already scaled, as programmaIcoon does.
 */
#include "drawing/Owl.h"

#include "drawing/Drawing.h"

#include <algorithm>

namespace art {

// A five-pointed star, tip up when `rotation` is 0.
void star(QPainter& p, QPointF c, double r, QColor colour, double rotation)
{
    // The inner radius is 0.45 of the outer, and -90 degrees points the first tip up in y-down
    // coordinates. The outline is r * 0.16 wide, but never less than 1.
    inked(p, starPath(c, 5, r, r * 0.45, -90 + rotation), colour, std::max(1.0, r * 0.16));
}

// The maker's owl, in a 100 x 100 box mapped onto `box`.
void owl(QPainter& p, QRectF box)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    // The width is in grid units, so it scales with the box. Narrower boxes get relatively thicker
    // lines, and any box under 40 wide counts as 40. A box 100 wide gives 3.0; one 74 wide gives
    // about 3.6.
    const double line = 2.0 * 100.0 / std::max(40.0, box.width()) * 0.9 + 1.2;
    const QColor body(0x8E, 0x5C, 0xC8), bodyDark(0x6A, 0x3E, 0xA0), belly(0xF4, 0xE4, 0xFF);
    // Ear tufts.
    inked(p, polygon({{22, 30}, {18, 4}, {40, 20}}), bodyDark, line);
    inked(p, polygon({{78, 30}, {82, 4}, {60, 20}}), bodyDark, line);
    // Body.
    QPainterPath shape(QPointF(50, 12));
    shape.cubicTo(82, 12, 92, 40, 90, 62);
    shape.cubicTo(88, 86, 72, 98, 50, 98);
    shape.cubicTo(28, 98, 12, 86, 10, 62);
    shape.cubicTo(8, 40, 18, 12, 50, 12);
    inked(p, shape, shade({38, 36}, 70, QColor(0xB0, 0x86, 0xE8), body), line);
    flat(p, circle({50, 74}, 22, 20), belly);
    // Belly feathers.
    p.setPen(QPen(QColor(0xB8, 0x9C, 0xD8), line * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (QPointF c : {QPointF(42, 68), QPointF(58, 68), QPointF(50, 78), QPointF(40, 84), QPointF(60, 84)})
        p.drawArc(QRectF(c.x() - 5, c.y() - 3, 10, 6), 200 * 16, 140 * 16);
    // Wings.
    inked(p, polygon({{14, 50}, {26, 56}, {28, 82}, {14, 76}}), bodyDark, line);
    inked(p, polygon({{86, 50}, {74, 56}, {72, 82}, {86, 76}}), bodyDark, line);
    // Eyes.
    for (double x : {33.0, 67.0}) {
        inked(p, circle({x, 40}, 15), QColor(0xFF, 0xD8, 0x3A), line);
        inked(p, circle({x, 40}, 10.5), Qt::white, line * 0.7);
        flat(p, circle({x + 1.5, 41}, 6), kInk);
        flat(p, circle({x + 3.5, 38}, 2.2), Qt::white);
    }
    // Beak.
    inked(p, polygon({{44, 52}, {56, 52}, {50, 64}}), QColor(0xFF, 0x9A, 0x1A), line * 0.8);
    // Feet.
    for (double x : {40.0, 60.0})
        inked(p, circle({x, 97}, 6, 3.5), QColor(0xFF, 0x9A, 0x1A), line * 0.7);
    p.restore();
}

QImage programmaIcoon(int size)
{
    QImage image = canvas(size, size);
    Paint p(image);
    // Drawn on a 100 x 100 grid, so that every size shows the same owl.
    p.scale(size / 100.0, size / 100.0);
    // The rim is in grid units. At size 16 it is 9.375 units, which is 1.5 pixels. From about 68
    // pixels up it stays at 2.2 units.
    const double rim = std::max(2.2, 150.0 / size);
    inked(p, rounded(QRectF(3, 3, 94, 94), 20), QColor(0xFF, 0xFD, 0xF2), rim);
    owl(p, QRectF(13, 9, 74, 84));
    // Below 32 pixels the corner star is left out.
    if (size >= 32)
        star(p, {86, 16}, 7, QColor(0xFF, 0xD2, 0x3A), 10);
    return image;
}

} // namespace art
