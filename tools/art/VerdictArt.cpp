/*
 * Paints five rating pictures of 80 × 71 pixels on fresh canvases: a laughing star, a sun, a green
 * face, a puzzled blue face and a rain cloud. Each public function builds its own image and paints
 * its parts in order, so later parts cover earlier ones. The helpers here draw parts shared
 * between faces: paired eyes with a shine, cheeks, an open laugh, inked curved strokes and
 * four-point twinkles.
 */
#include "tools/art/VerdictArt.h"

#include "drawing/Drawing.h"

#include <cmath>

namespace artgen {
namespace {

using namespace art;

constexpr int kW = 80, kH = 71;
const QColor kCheek(0xFF, 0x9A, 0xAA, 220);

// The two eyes sit apart / 2 to each side of c. The white shine is placed up and to the right by
// fractions of the eye radii, and look shifts only the shine, so drawPoor's (-1.2, 0) turns the
// gaze left.
void eyes(QPainter& p, QPointF c, double apart, double rx, double ry, QPointF look = {})
{
    for (int side : {-1, 1}) {
        const QPointF e = c + QPointF(side * apart / 2, 0);
        inked(p, circle(e, rx, ry), kInk, 1.0);
        flat(p, circle(e + look + QPointF(rx * 0.35, -ry * 0.4), rx * 0.42, ry * 0.36), Qt::white);
    }
}

void cheeks(QPainter& p, QPointF c, double apart)
{
    for (int side : {-1, 1})
        flat(p, circle(c + QPointF(side * apart / 2, 0), 4.5, 2.8), kCheek);
}

// A wide open laugh with a tongue, its top edge at `c`.
void laugh(QPainter& p, QPointF c, double w, double h)
{
    // The mouth starts at the left corner. A shallow curve that dips 0.2 h below c forms the top
    // edge, then a cubic with controls 1.3 h down closes it back at the left corner. The tongue
    // circle is centred 0.95 h below c.
    QPainterPath mouth(c + QPointF(-w / 2, 0));
    mouth.quadTo(c + QPointF(0, h * 0.2), c + QPointF(w / 2, 0));
    mouth.cubicTo(c + QPointF(w * 0.42, h * 1.3), c + QPointF(-w * 0.42, h * 1.3), c + QPointF(-w / 2, 0));
    inked(p, mouth, QColor(0x9A, 0x1E, 0x2E), 1.6);
    flatInside(p, mouth, circle(c + QPointF(0, h * 0.95), w * 0.26, h * 0.36), QColor(0xFF, 0x7A, 0x8A));
}

void arcLine(QPainter& p, QPointF from, QPointF control, QPointF to, double width)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    // Clearing the brush makes drawPath only stroke the curve. The pen and brush stay set on p
    // afterwards.
    p.setPen(inkPen(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A four-pointed twinkle.
void twinkle(QPainter& p, QPointF c, double r, QColor colour)
{
    inked(p, starPath(c, 4, r, r * 0.36, -90), colour, 1.2);
}

} // namespace

QImage drawExcellent()
{
    QImage image = canvas(kW, kH);
    Paint p(image);
    const QPointF c(40, 39);
    const QPainterPath star = starPath(c, 5, 35, 18.5, -90);
    // A thick round rim first, so the tips come out soft and chubby.
    QPen rim(kInk, 5.5);
    rim.setJoinStyle(Qt::RoundJoin);
    p.setPen(rim);
    p.setBrush(kInk);
    p.drawPath(star);
    QPen body(QColor(0xFF, 0xC8, 0x10), 2.4);
    body.setJoinStyle(Qt::RoundJoin);
    p.setPen(body);
    p.setBrush(shade(c + QPointF(-8, -10), 38, QColor(0xFF, 0xF7, 0xA8), QColor(0xFF, 0xD8, 0x24), QColor(0xF2, 0xA0, 0x00)));
    p.drawPath(star);
    flat(p, circle(c + QPointF(-11, -12), 4, 2.4), QColor(255, 255, 255, 210));
    eyes(p, c + QPointF(0, -2), 14, 2.8, 3.8);
    cheeks(p, c + QPointF(0, 5), 24);
    laugh(p, c + QPointF(0, 5), 13, 7);
    twinkle(p, {9, 11}, 7, QColor(0xFF, 0x6F, 0xA8));
    twinkle(p, {71, 10}, 6, QColor(0x4F, 0xC3, 0xF7));
    twinkle(p, {73, 58}, 5, QColor(0x7C, 0xD0, 0x4C));
    twinkle(p, {7, 57}, 4.5, QColor(0xFF, 0x9A, 0x2E));
    return image;
}

QImage drawVeryGood()
{
    QImage image = canvas(kW, kH);
    Paint p(image);
    const QPointF c(40, 35.5);
    // Twelve rays 30 degrees apart, starting at 15. Each is a triangle with its base at radius 22
    // and 11 wide and its tip at 32.5; the face circle of radius 24 drawn next covers the bases.
    for (int i = 0; i < 12; ++i) {
        const double a = (i * 30 + 15) * kPi / 180.0;
        const QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
        inked(p, polygon({c + u * 22 + n * 5.5, c + u * 32.5, c + u * 22 - n * 5.5}), QColor(0xFF, 0x9A, 0x1A), 1.4);
    }
    inked(p, circle(c, 24), shade(c + QPointF(-8, -9), 32, QColor(0xFF, 0xF6, 0xA0), QColor(0xFF, 0xD8, 0x30), QColor(0xF8, 0xB0, 0x10)), 2.0);
    eyes(p, c + QPointF(0, -4), 16, 3, 4.2);
    cheeks(p, c + QPointF(0, 4), 30);
    laugh(p, c + QPointF(0, 4), 18, 8);
    return image;
}

QImage drawGood()
{
    QImage image = canvas(kW, kH);
    Paint p(image);
    const QPointF c(40, 36);
    inked(p, circle(c, 29), shade(c + QPointF(-10, -11), 40, QColor(0xC8, 0xF0, 0x8A), QColor(0x7C, 0xD0, 0x4C), QColor(0x3F, 0xA0, 0x34)), 2.0);
    flat(p, circle(c + QPointF(-13, -15), 5, 3), QColor(255, 255, 255, 170));
    eyes(p, c + QPointF(0, -5), 18, 3.2, 4.5);
    cheeks(p, c + QPointF(0, 5), 34);
    // The control point lies 11 below the ends, so the curve bows downwards into a smile.
    arcLine(p, c + QPointF(-11, 6), c + QPointF(0, 17), c + QPointF(11, 6), 2.2);
    return image;
}

QImage drawPoor()
{
    QImage image = canvas(kW, kH);
    Paint p(image);
    const QPointF c(40, 36);
    inked(p, circle(c, 29), shade(c + QPointF(-10, -11), 40, QColor(0xD0, 0xEC, 0xFF), QColor(0x8C, 0xC8, 0xF2), QColor(0x4A, 0x94, 0xD6)), 2.0);
    flat(p, circle(c + QPointF(-13, -15), 5, 3), QColor(255, 255, 255, 170));
    // Puzzled: eyes to one side, brows up in the middle, a wobbly mouth.
    eyes(p, c + QPointF(0, -4), 18, 3.2, 4.5, QPointF(-1.2, 0));
    // These brows rise to controls above their ends, and their inner ends sit higher than their
    // outer ends.
    arcLine(p, c + QPointF(-14, -13), c + QPointF(-9, -16), c + QPointF(-4, -12.5), 1.7);
    arcLine(p, c + QPointF(4, -12.5), c + QPointF(9, -16), c + QPointF(14, -13), 1.7);
    // Two cubics form an S: a bump up on the left half and a dip on the right.
    QPainterPath wobble(c + QPointF(-10, 11));
    wobble.cubicTo(c + QPointF(-6, 7), c + QPointF(-3, 7), c + QPointF(0, 10.5));
    wobble.cubicTo(c + QPointF(3, 14), c + QPointF(6, 14), c + QPointF(10, 10));
    p.setPen(inkPen(2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wobble);
    return image;
}

QImage drawShame()
{
    QImage image = canvas(kW, kH);
    Paint p(image);
    // The three circles and the rounded base are united into one path, so they get a single
    // outline with no inner lines.
    QPainterPath cloud = circle({25, 37}, 15).united(circle({41, 27}, 19)).united(circle({57, 36}, 15));
    cloud = cloud.united(rounded(QRectF(12, 33, 57, 20), 10));
    inked(p, cloud, shade({32, 20}, 52, QColor(0xF2, 0xF5, 0xFA), QColor(0xC4, 0xCE, 0xDC), QColor(0x96, 0xA4, 0xBA)), 2.0);
    // Raindrops.
    for (QPointF d : {QPointF(24, 61), QPointF(40, 65), QPointF(56, 61)}) {
        // Each drop has a point 7 above d and a rounded bottom 4.5 wide to each side of d.
        QPainterPath drop(d + QPointF(0, -7));
        drop.cubicTo(d + QPointF(2, -3), d + QPointF(4.5, 0), d + QPointF(4.5, 2));
        drop.cubicTo(d + QPointF(4.5, 5), d + QPointF(-4.5, 5), d + QPointF(-4.5, 2));
        drop.cubicTo(d + QPointF(-4.5, 0), d + QPointF(-2, -3), d + QPointF(0, -7));
        inked(p, drop, QColor(0x4F, 0xA8, 0xF0), 1.4);
    }
    // A little sorry face: eyes looking down, a small frown.
    eyes(p, {40, 35}, 16, 2.8, 3.6, QPointF(0, 1.6));
    // The control point lies above the ends, so the mouth bows upwards into a frown.
    arcLine(p, {34, 47}, {40, 41.5}, {46, 47}, 2.0);
    return image;
}

} // namespace artgen
