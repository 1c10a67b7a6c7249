/*
 * Paints one frame of the sitting tabby from a tail lift and an eye state, and lists one round of
 * its animation. Each frame is painted fresh: tail first, so the body covers its root, then body,
 * paws, ears, head and face, all in the fixed 153 x 204 layout. The finished picture is then drawn
 * onto a second image filled with the window's ground colour. catFrames calls drawCat once per
 * frame, nine times in all.
 */
#include "tools/art/CatArt.h"

#include "drawing/Drawing.h"

#include <QPainterPathStroker>
#include <cmath>

namespace artgen {
namespace {

using namespace art;

constexpr int kWidth = 153, kHeight = 204;
const QColor kGround(0xFF, 0xE0, 0xC0); // behind every exercise window
const QColor kFur(0xF2, 0xA5, 0x41), kFurDark(0xC8, 0x74, 0x26), kCream(0xFF, 0xF3, 0xDC);
const QColor kPink(0xF4, 0x9A, 0xA6), kEye(0x7C, 0xC8, 0x4A);

// Straight-line blend: t 0 gives a, t 1 gives b, t 0.5 the midpoint.
QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

void drawTail(QPainter& p, double lift)
{
    // From the base of the back, out to the right, the tip curling up more
    // the higher the tail is raised.
    const QPointF root(104, 186);
    // Each control point slides from its low spot to its raised one with lift; at lift 0.5 the tip
    // lies halfway from (136,160) to (126,104), at (131,132).
    const QPointF bend = lerp(QPointF(132, 198), QPointF(140, 162), lift);
    const QPointF curl = lerp(QPointF(142, 184), QPointF(146, 128), lift);
    const QPointF tip = lerp(QPointF(136, 160), QPointF(126, 104), lift);
    QPainterPath spine(root);
    spine.cubicTo(bend, curl, tip);
    QPainterPathStroker stroker;
    stroker.setWidth(15);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The spine is stroked 15 wide with round ends into an outline, so the tail can be filled,
    // inked and used as the edge the rings stay within; simplified merges any overlap of the
    // stroke into one outline.
    const QPainterPath tail = stroker.createStroke(spine).simplified();
    inked(p, tail, kFur, 2.4);
    // Rings, and a dark tip.
    for (double at : {0.45, 0.68}) {
        // Rings at 45% and 68% of the way along the spine, laid with flatInside on the tail
        // outline.
        const QPointF c = spine.pointAtPercent(at);
        flatInside(p, tail, circle(c, 5, 5), kFurDark);
    }
    flatInside(p, tail, circle(tip, 9, 9), kFurDark);
    // The outline is drawn once more, because the rings and dark tip painted after it would
    // otherwise cover its ink.
    p.setPen(inkPen(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
}

void drawEye(QPainter& p, QPointF c, int side, Eyes eyes)
{
    // A closed eye is only the arc: it returns before the iris, pupil and highlight.
    if (eyes == Eyes::Closed) {
        // A happy closed eye: a smiling arc.
        QPainterPath arc(c + QPointF(-8, 0));
        arc.quadTo(c + QPointF(0, 7), c + QPointF(8, 0));
        p.setPen(inkPen(2.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        return;
    }
    const QPainterPath eye = circle(c, 8.5, 10);
    inked(p, eye, kEye, 1.8);
    // The pupil shifts half a unit towards the eye's own side (side -1 left, 1 right), so the two
    // eyes look a little apart.
    flatInside(p, eye, circle(c + QPointF(side * 0.5, 1), 3.6, 8), kInk);
    // The highlight sits up and to the right on both eyes, the same offset for either side.
    flat(p, circle(c + QPointF(2.5, -4), 2.6, 2.8), Qt::white);
    if (eyes == Eyes::Half) {
        // The lid comes down over the upper half.
        QPainterPath lid;
        // The lid runs from 12 above the centre down to the centre and 22 wide, more than the 8.5
        // radius, so it covers the whole upper half; then the lid line and the eye outline are
        // drawn again over it.
        lid.addRect(QRectF(c.x() - 11, c.y() - 12, 22, 12));
        flatInside(p, eye, lid, kFur);
        p.setPen(inkPen(2.2));
        p.drawLine(c + QPointF(-8.5, 0), c + QPointF(8.5, 0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(eye);
    }
}

} // namespace

QImage drawCat(double tail, Eyes eyes)
{
    QImage picture = canvas(kWidth, kHeight);
    {
        // The Paint lives only in this block, so it is gone before picture is drawn onto the
        // filled image below.
        Paint p(picture);
        // The tail goes first so the body, painted next, covers its root at (104,186).
        drawTail(p, tail);

        // Body, sitting: a soft pear.
        QPainterPath body(QPointF(76, 92));
        body.cubicTo(104, 92, 120, 140, 120, 174);
        body.cubicTo(120, 196, 104, 200, 76, 200);
        body.cubicTo(48, 200, 32, 196, 32, 174);
        body.cubicTo(32, 140, 48, 92, 76, 92);
        inked(p, body, kFur, 2.5);
        flatInside(p, body, circle({76, 140}, 21, 30), kCream);
        // Tabby stripes on the flanks.
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                // Three stripes per flank, at y 132, 148 and 164, centred 44 either side of the
                // middle line x 76.
                const double y = 132 + i * 16;
                flatInside(p, body, circle({76 + side * 44.0, y}, 9, 3.2), kFurDark);
            }
        // Front paws with toes.
        for (int side : {-1, 1}) {
            const QPointF paw(76 + side * 16, 194);
            inked(p, circle(paw, 13, 8), kCream, 2.2);
            p.setPen(inkPen(1.4));
            p.drawLine(paw + QPointF(-4, -1), paw + QPointF(-4, 5));
            p.drawLine(paw + QPointF(4, -1), paw + QPointF(4, 5));
        }

        // Ears behind the head, pink inside.
        for (int side : {-1, 1}) {
            const double x = 76 + side * 24;
            // side mirrors each ear about x 76: the left ear's base spans x 68 to 32 and its tip
            // is at (44,14); the head, painted later, covers the base.
            inked(p, polygon({{x - side * 16, 56}, {x + side * 8, 14}, {x + side * 20, 60}}), kFur, 2.5);
            flat(p, polygon({{x - side * 8, 52}, {x + side * 7, 25}, {x + side * 14, 55}}), kPink);
        }
        // Head, with cheeks that stick out a little.
        QPainterPath head = circle({76, 68}, 42, 35);
        // The cheek ellipses at x 44 and 108 are merged into the head, so one outline goes round
        // all three.
        head = head.united(circle({44, 80}, 15, 12)).united(circle({108, 80}, 15, 12));
        inked(p, head, kFur, 2.6);
        flatInside(p, head, circle({76, 92}, 24, 14), kCream);
        // Stripes on the forehead.
        for (int i = -1; i <= 1; ++i)
            flatInside(p, head, rounded(QRectF(73.5 + i * 9, 33 - std::abs(i) * -3, 5, 14), 2.5), kFurDark);

        drawEye(p, {58, 70}, -1, eyes);
        drawEye(p, {94, 70}, 1, eyes);

        // Blushing cheeks, nose and a little smile.
        flat(p, circle({45, 86}, 6, 4), QColor(0xF7, 0x80, 0x80, 0x90));
        flat(p, circle({107, 86}, 6, 4), QColor(0xF7, 0x80, 0x80, 0x90));
        inked(p, polygon({{70, 83}, {82, 83}, {76, 90}}), kPink, 1.6);
        QPainterPath smile(QPointF(66, 93));
        smile.quadTo(QPointF(71, 99), QPointF(76, 93));
        smile.quadTo(QPointF(81, 99), QPointF(86, 93));
        p.setPen(inkPen(1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
        p.drawLine(QPointF(76, 90), QPointF(76, 93));
        // Whiskers.
        p.setPen(inkPen(1.2));
        for (int side : {-1, 1})
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(76 + side * 16, 88 + i * 2.5), QPointF(76 + side * 46, 84 + i * 7));
    }
    // Opaque: the window's colour behind the cat.
    QImage shown(kWidth, kHeight, QImage::Format_ARGB32);
    // Every spot the cat leaves empty shows this ground colour once the picture is drawn over it.
    shown.fill(kGround);
    QPainter p(&shown);
    p.drawImage(0, 0, picture);
    return shown;
}

std::vector<CatFrame> catFrames()
{
    // The tail rises in three steps and falls back, then the eyes go half, closed, half; the low
    // tail holds longest (60), the raised tail next (40), and the delays add up to 174.
    return {
        {drawCat(0.0, Eyes::Open), 60},
        {drawCat(0.35, Eyes::Open), 12},
        {drawCat(0.7, Eyes::Open), 12},
        {drawCat(1.0, Eyes::Open), 40},
        {drawCat(0.7, Eyes::Open), 12},
        {drawCat(0.35, Eyes::Open), 12},
        {drawCat(0.0, Eyes::Half), 6},
        {drawCat(0.0, Eyes::Closed), 14},
        {drawCat(0.0, Eyes::Half), 6},
    };
}

} // namespace artgen
