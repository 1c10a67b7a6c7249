/*
 * Paints the fruits and the dog as vector shapes onto an image of the size given to canvas,
 * through a Paint painter. Each draw function builds its outlines as QPainterPaths in that image's
 * coordinates and layers them back to front, so the order of calls decides what covers what.
 * Helpers in the anonymous namespace give all the pictures a shared look: a pointed leaf with a
 * vein, a stem drawn as a dark band under a narrower stem-coloured band, a rotated white shine
 * ellipse, and a blush that fades to transparent within a fruit's outline. The constants at the
 * top are shared by every picture, and inkColour hands kInk to other files.
 */
#include "tools/art/FruitArt.h"

#include "drawing/Drawing.h"

#include <cmath>

namespace artgen {
namespace {

using namespace art;

// Leaf fill, used for every leaf and also for the strawberry's cap.
const QColor kLeaf(0x5C, 0xBF, 0x3C);
const QColor kLeafVein(0x2F, 0x8A, 0x2C);
// Stem colour, painted over a wider kInk band in drawStem.
const QColor kStem(0x7A, 0x4A, 0x22);
// Outline width passed to inked for most shapes; drawStem also derives its dark border from it.
constexpr double kLine = 2.2;

// A pointed leaf from `base`, `angle` in degrees (0 = right, y down).
QPainterPath leafPath(QPointF base, double length, double width, double angle)
{
    // Turns degrees into a unit direction d and its perpendicular n. With y pointing down, angle
    // -15 leans the leaf right and slightly up, while 200 points it left.
    const double a = angle * kPi / 180.0;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF n(-d.y(), d.x());
    const QPointF tip = base + d * length;
    QPainterPath path(base);
    // Each side bows out along n, with control points at 25% and 70% of the length. The second
    // curve mirrors the first with -n and runs back to base, so the leaf closes symmetrically
    // about its axis.
    path.cubicTo(base + d * (length * 0.25) + n * width * 0.75, tip - d * (length * 0.3) + n * width * 0.55, tip);
    path.cubicTo(tip - d * (length * 0.3) - n * width * 0.55, base + d * (length * 0.25) - n * width * 0.75, base);
    return path;
}

void drawLeaf(QPainter& p, QPointF base, double length, double width, double angle)
{
    // The vein follows the same axis as leafPath, from 2 units past the base to three quarters of
    // the length, so it stops short of the tip.
    inked(p, leafPath(base, length, width, angle), kLeaf, kLine);
    const double a = angle * kPi / 180.0;
    p.setPen(QPen(kLeafVein, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(std::cos(a), std::sin(a)) * 2.0,
               base + QPointF(std::cos(a), std::sin(a)) * (length * 0.75));
}

void drawStem(QPainter& p, QPointF from, QPointF control, QPointF to, double width = 3.2)
{
    // A single quadratic curve from `from` to `to`, bent towards `control`.
    QPainterPath path(from);
    path.quadTo(control, to);
    p.setBrush(Qt::NoBrush);
    // The stem is stroked twice with round caps: first in kInk, wider by 0.8 of kLine on each
    // side, then in kStem over it, which leaves a dark edge. For the default width 3.2 the ink pen
    // is 3.2 + 3.52 = 6.72 wide.
    p.setPen(QPen(kInk, width + 2 * kLine * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(kStem, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// A soft white shine, the same on every fruit so they belong together.
void shine(QPainter& p, QPointF c, double rx, double ry, double angle, QColor colour = QColor(255, 255, 255, 200))
{
    // save and restore keep the translation and rotation from reaching later drawing; rotating
    // about the centre tilts the ellipse by `angle` degrees.
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

// A soft blush on one cheek, kept inside the fruit's outline.
void blush(QPainter& p, const QPainterPath& body, QPointF c, double r, QColor colour)
{
    // The gradient ends in the same colour at zero alpha, so the blush fades out without shifting
    // hue.
    QColor faded = colour;
    faded.setAlpha(0);
    flatInside(p, body, circle(c, r), shade(c, r, colour, faded));
}

} // namespace

QColor inkColour() { return kInk; }

QImage drawLemon()
{
    QImage image = canvas(69, 59);
    Paint p(image);
    // An ellipse drawn out into a nub at each end, tilted a little.
    QPolygonF outline;
    const QPointF c(34.5, 36);
    const double rx = 29, ry = 19.5, tilt = -10 * kPi / 180.0;
    // Takes 120 samples round the ellipse. nub = |cos t|^14 is near 1 only at the two ends: at t =
    // 45 degrees it is 0.5^7, about 0.0078. So the middle keeps the plain ellipse, while each end
    // gets 10% longer and 35% thinner.
    for (int i = 0; i < 120; ++i) {
        const double t = 2 * kPi * i / 120;
        const double ct = std::cos(t), st = std::sin(t);
        const double nub = std::pow(std::abs(ct), 14);
        const double x = rx * ct * (1 + 0.10 * nub);
        const double y = ry * st * (1 - 0.35 * nub);
        // Rotates each point by tilt (-10 degrees) about the centre c.
        outline << c + QPointF(x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt));
    }
    QPainterPath body;
    body.addPolygon(outline);
    body.closeSubpath();
    // The stem comes before the body, so the body hides where the stem starts; the leaf comes
    // last, over the stem tip.
    drawStem(p, {37, 18.5}, {37, 11}, {40, 6});
    inked(p, body, shade({26, 28}, 36, QColor(0xFF, 0xF5, 0x9A), QColor(0xFF, 0xE1, 0x35), QColor(0xF0, 0xB8, 0x00)), kLine);
    shine(p, {24, 28}, 8, 3.5, -25);
    drawLeaf(p, {39, 8}, 22, 11, -15);
    return image;
}

QImage drawApple()
{
    QImage image = canvas(79, 83);
    Paint p(image);
    // Six cubics, mirrored about x = 39.5 (72.5 on the right matches 6.5 on the left). They start
    // and end at the dip where the stem begins.
    QPainterPath body(QPointF(39.5, 24));
    body.cubicTo(46, 14, 66, 12, 72.5, 29);
    body.cubicTo(79, 47, 67, 76, 55, 79.5);
    body.cubicTo(48, 81.5, 44, 77.5, 39.5, 78.5);
    body.cubicTo(35, 77.5, 31, 81.5, 24, 79.5);
    body.cubicTo(12, 76, 0, 47, 6.5, 29);
    body.cubicTo(13, 12, 33, 14, 39.5, 24);
    drawStem(p, {39.5, 24}, {38, 12}, {43, 4});
    inked(p, body, shade({28, 36}, 50, QColor(0xFF, 0x7A, 0x6A), QColor(0xEE, 0x33, 0x2B), QColor(0xB8, 0x1E, 0x1E)), kLine);
    shine(p, {21, 38}, 5, 10, 20);
    shine(p, {27, 26}, 3, 2.2, 0);
    drawLeaf(p, {43, 11}, 25, 12, -25);
    return image;
}

QImage drawGrapes()
{
    QImage image = canvas(100, 142);
    Paint p(image);
    // Stem and leaves go first, so the grapes cover their lower ends.
    drawStem(p, {50, 28}, {48, 14}, {54, 3}, 3.6);
    drawLeaf(p, {52, 12}, 38, 22, -12);
    drawLeaf(p, {48, 14}, 30, 17, 200);
    struct Row { double y; std::vector<double> xs; };
    // Rows run top to bottom with 4, 3, 4, 3, 2 and 1 grapes. Later rows paint over earlier ones,
    // so each lower grape overlaps those above it.
    const Row rows[] = {
        {34, {15, 38, 62, 85}}, {52, {26, 50, 74}}, {70, {17, 39, 61, 83}},
        {88, {28, 50, 72}},    {106, {38, 62}},     {125, {50}},
    };
    const double r = 12.8;
    for (const Row& row : rows) {
        for (double x : row.xs) {
            const QPointF c(x, row.y);
            // The shade centre and the shine both sit up and to the left of each grape's centre,
            // so every grape is lit from the same side.
            inked(p, circle(c, r),
                  shade(c + QPointF(-4, -5), r * 1.5, QColor(0xC8, 0x8A, 0xEE), QColor(0x8A, 0x48, 0xC4), QColor(0x5A, 0x2A, 0x8A)),
                  2.0);
            shine(p, c + QPointF(-4.5, -4.5), 3.2, 2.2, -40);
        }
    }
    return image;
}

QImage drawCherries()
{
    QImage image = canvas(71, 62);
    Paint p(image);
    // Both stems end at the shared point top, which also anchors the single leaf.
    const QPointF top(38, 7);
    drawStem(p, {19, 32}, {22, 14}, top, 2.6);
    drawStem(p, {51, 33}, {46, 16}, top, 2.6);
    drawLeaf(p, top + QPointF(1, 0), 26, 12, 10);
    // Both cherries get the same fill and shine, placed relative to their own centres, so the pair
    // match.
    for (QPointF c : {QPointF(19, 45), QPointF(51, 46)}) {
        inked(p, circle(c, 15, 14.5),
              shade(c + QPointF(-5, -6), 22, QColor(0xFF, 0x70, 0x78), QColor(0xE0, 0x1E, 0x3A), QColor(0x9E, 0x0E, 0x22)), kLine);
        shine(p, c + QPointF(-6, -5), 4, 2.6, -40);
    }
    return image;
}

QImage drawPeach()
{
    QImage image = canvas(77, 85);
    Paint p(image);
    // Four cubics mirrored about x = 38.5: from the top dip round the right side, across the
    // bottom, and up the left side.
    QPainterPath body(QPointF(38.5, 19));
    body.cubicTo(50, 10, 74.5, 18, 74.5, 47);
    body.cubicTo(74.5, 71, 58, 82.5, 38.5, 82.5);
    body.cubicTo(19, 82.5, 2.5, 71, 2.5, 47);
    body.cubicTo(2.5, 18, 27, 10, 38.5, 19);
    drawStem(p, {38.5, 20}, {37, 12}, {40, 5});
    inked(p, body, shade({26, 40}, 60, QColor(0xFF, 0xE2, 0xA8), QColor(0xFF, 0xB4, 0x78), QColor(0xF0, 0x6A, 0x5A), 0.45), kLine);
    // Blush on the far cheek.
    blush(p, body, {56, 56}, 22, QColor(0xF5, 0x5A, 0x5E, 200));
    // The crease.
    QPainterPath crease(QPointF(38.5, 20));
    // The crease bends left of the centre line from the stem to near the bottom. It is drawn after
    // the blush so that it stays visible over it.
    crease.cubicTo(30, 34, 31, 58, 37, 78);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC8, 0x52, 0x3E), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crease);
    shine(p, {20, 38}, 5, 9, 20);
    // The two leaves, at -10 and 200 degrees, point to either side of the stem.
    drawLeaf(p, {40, 10}, 26, 13, -10);
    drawLeaf(p, {38, 11}, 20, 10, 200);
    return image;
}

QImage drawStrawberry()
{
    QImage image = canvas(47, 59);
    Paint p(image);
    // The body is mirrored about x = 23.5 and comes to a point at the bottom, at (23.5, 57).
    QPainterPath body(QPointF(23.5, 15));
    body.cubicTo(36, 12, 45.5, 16, 44.5, 27);
    body.cubicTo(43.5, 40, 31, 53, 23.5, 57);
    body.cubicTo(16, 53, 3.5, 40, 2.5, 27);
    body.cubicTo(1.5, 16, 11, 12, 23.5, 15);
    inked(p, body, shade({16, 25}, 36, QColor(0xFF, 0x6A, 0x62), QColor(0xE8, 0x22, 0x2E), QColor(0xB0, 0x10, 0x20)), kLine);
    // Seeds in staggered rows.
    p.setPen(Qt::NoPen);
    // Five rows 6.5 apart, each narrowing by 3.2 per side, with n = 4, 3, 3, 2, 2 seeds spread
    // evenly over plus or minus half. Odd rows shift 3 to the right and drop any seed past the
    // right edge. Row 1: half is 13.8, so seeds at 9.7, 23.5 and 37.3 move to 12.7, 26.5 and 40.3.
    // Since 40.3 exceeds 23.5 + 13.8 + 1 = 38.3, that seed is skipped.
    for (int row = 0; row < 5; ++row) {
        const double y = 25 + row * 6.5;
        const double half = 17 - row * 3.2;
        const int n = 4 - (row + 1) / 2;
        for (int i = 0; i < n; ++i) {
            const double x = n == 1 ? 23.5 : 23.5 - half + 2 * half * i / (n - 1);
            const double sx = x + (row % 2 ? 3 : 0);
            if (sx > 23.5 + half + 1)
                continue;
            p.setBrush(QColor(0xFF, 0xE0, 0x4A));
            p.drawEllipse(QPointF(sx, y), 1.3, 1.8);
        }
    }
    // Shine, then cap, then stem: each covers the one before, so the stem sits on top of the cap.
    shine(p, {12, 25}, 2.5, 5, 25);
    // The green cap.
    inked(p, starPath({23.5, 16}, 6, 13.5, 4.5, 15, 0.62), kLeaf, 1.8);
    drawStem(p, {23.5, 15}, {23, 9}, {26, 3}, 2.6);
    return image;
}

QImage drawPear()
{
    QImage image = canvas(71, 115);
    Paint p(image);
    // Mirrored about x = 35.5: a narrow neck from y 18 to about 42, then the wide rounded bottom
    // from about 62 down to 112.5.
    QPainterPath body(QPointF(35.5, 18));
    body.cubicTo(45, 18, 48, 30, 49.5, 42);
    body.cubicTo(51.5, 56, 68.5, 62, 68.5, 85);
    body.cubicTo(68.5, 104, 53, 112.5, 35.5, 112.5);
    body.cubicTo(18, 112.5, 2.5, 104, 2.5, 85);
    body.cubicTo(2.5, 62, 19.5, 56, 21.5, 42);
    body.cubicTo(23, 30, 26, 18, 35.5, 18);
    drawStem(p, {35.5, 19}, {35, 10}, {40, 3});
    inked(p, body, shade({24, 70}, 60, QColor(0xF2, 0xF5, 0x8A), QColor(0xC8, 0xDC, 0x3A), QColor(0x8C, 0xB0, 0x2A), 0.5), kLine);
    // The blush and the long shine sit on opposite sides of the wide lower part.
    blush(p, body, {52, 84}, 16, QColor(0xF0, 0x8A, 0x50, 150));
    shine(p, {17, 78}, 4.5, 11, 12);
    shine(p, {29, 36}, 2.2, 5, 10);
    // Angle 195 points the leaf left and slightly up.
    drawLeaf(p, {36, 10}, 24, 12, 195);
    return image;
}

QImage drawOrange()
{
    QImage image = canvas(60, 62);
    Paint p(image);
    const QPointF c(30, 35.5);
    // The stem comes first so the body covers its base; the star and the leaf come after the body
    // so they stay on top.
    drawStem(p, {30, 11}, {30, 7}, {31, 4}, 2.8);
    inked(p, circle(c, 26.5, 25),
          shade(c + QPointF(-9, -9), 42, QColor(0xFF, 0xD0, 0x70), QColor(0xFF, 0x98, 0x1A), QColor(0xE0, 0x6A, 0x00)), kLine);
    // Peel dimples.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x7A, 0x0A));
    // Fixed dimple spots, each within the body's outline around (30, 35.5).
    const QPointF dots[] = {{42, 30}, {46, 40}, {38, 48}, {30, 54}, {46, 50}, {22, 47}, {36, 38}, {14, 40}, {40, 22}};
    for (QPointF d : dots)
        p.drawEllipse(d, 0.9, 0.9);
    shine(p, {19, 25}, 5.5, 3.5, -35);
    // A little star where the stalk was.
    inked(p, starPath({30, 12}, 5, 6, 2.5, -90, 0.6), QColor(0x4E, 0xA8, 0x34), 1.4);
    drawLeaf(p, {32, 7}, 22, 11, -20);
    return image;
}

QImage drawDog()
{
    // Layers run back to front: tail, body and chest, haunches, front legs, collar, ears, head,
    // then the face. Changing this order changes what hides what.
    QImage image = canvas(148, 173);
    Paint p(image);
    const QColor fur(0xE8, 0xA8, 0x5C), furDark(0xB0, 0x6A, 0x2E), cream(0xFF, 0xF0, 0xD8);
    const QColor earColour(0x9A, 0x5A, 0x28);

    // Tail, wagging up on the right, with swish lines.
    QPainterPath tail(QPointF(106, 146));
    tail.cubicTo(126, 146, 134, 128, 128, 108);
    tail.cubicTo(125, 98, 134, 90, 141, 96);
    tail.cubicTo(150, 110, 146, 156, 106, 162);
    tail.closeSubpath();
    inked(p, tail, fur, 2.4);
    // A cream tip at the end of the tail, kept inside the tail's outline.
    flatInside(p, tail, circle({136, 96}, 9, 8), cream);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counterclockwise from three o'clock. These
    // three short arcs near the tail tip are the swish lines.
    p.drawArc(QRectF(118, 84, 24, 24), 95 * 16, 55 * 16);
    p.drawArc(QRectF(112, 78, 36, 36), 95 * 16, 45 * 16);
    p.drawArc(QRectF(136, 84, 24, 24), 30 * 16, 55 * 16);

    // Body: a soft pear, sitting.
    QPainterPath body(QPointF(74, 82));
    body.cubicTo(100, 82, 118, 120, 118, 148);
    body.cubicTo(118, 164, 104, 169, 74, 169);
    body.cubicTo(44, 169, 30, 164, 30, 148);
    body.cubicTo(30, 120, 48, 82, 74, 82);
    inked(p, body, fur, 2.5);
    // A pale chest between collar and legs.
    flatInside(p, body, circle({74, 114}, 19, 17), cream);

    // Haunches with back paws.
    for (int side : {-1, 1}) {
        // side -1 and 1 place the haunches at x = 38 and 110, and each back paw is pushed 4
        // further out.
        const double x = 74 + side * 36;
        inked(p, circle({x, 148}, 17, 20), fur, 2.5);
        inked(p, circle({x + side * 4, 165}, 15, 6.5), cream, 2.3);
    }
    // Front legs and paws.
    for (int side : {-1, 1}) {
        // The front legs sit at x = 63 and 85; the two short lines on each paw mark its toes.
        const double x = 74 + side * 11;
        QPainterPath leg;
        leg.addRoundedRect(QRectF(x - 8.5, 122, 17, 40), 8, 8);
        inked(p, leg, fur, 2.5);
        inked(p, circle({x, 162}, 11.5, 7), cream, 2.3);
        p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 3.5, 158.5), QPointF(x - 3.5, 163));
        p.drawLine(QPointF(x + 3.5, 158.5), QPointF(x + 3.5, 163));
    }

    // Collar with a golden tag.
    QPainterPath collar(QPointF(46, 86));
    collar.cubicTo(60, 98, 88, 98, 102, 86);
    collar.lineTo(102, 94);
    collar.cubicTo(88, 106, 60, 106, 46, 94);
    collar.closeSubpath();
    inked(p, collar, QColor(0xE5, 0x2B, 0x3A), 2.2);
    // The tag hangs just below the collar's lowest edge, which is near y 103, and a small light
    // spot is painted on it.
    inked(p, circle({74, 106}, 7, 7), QColor(0xFF, 0xD2, 0x3A), 2.0);
    flat(p, circle({72, 104}, 2, 2), QColor(0xFF, 0xF6, 0xC0));

    // Ears hang behind the head: draw them first, then the head over them.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        // Each ear is built for the right side and mirrored by multiplying every x offset by side.
        const double x = 74 + side * 30;
        ear.moveTo(x - side * 2, 20);
        ear.cubicTo(x + side * 26, 16, x + side * 30, 60, x + side * 16, 76);
        ear.cubicTo(x + side * 8, 84, x - side * 6, 74, x - side * 6, 56);
        ear.closeSubpath();
        inked(p, ear, earColour, 2.5);
    }
    QPainterPath head = circle({74, 50}, 38, 35);
    inked(p, head, fur, 2.6);
    // A darker patch round one eye: a bit of character.
    flatInside(p, head, circle({93, 38}, 15, 16), furDark);
    // Muzzle.
    inked(p, circle({74, 66}, 22, 16), cream, 2.2);

    // Eyes: big, dark, with sparkles; brows lifted happily.
    for (int side : {-1, 1}) {
        // The eyes sit at x = 57 and 91. Both white dots use the same offsets in both eyes, so the
        // highlights match instead of mirroring.
        const QPointF e(74 + side * 17, 40);
        inked(p, circle(e, 7.5, 9), kInk, 1.5);
        flat(p, circle(e + QPointF(2.2, -3), 2.8, 3.2), Qt::white);
        flat(p, circle(e + QPointF(-2.5, 3.2), 1.3, 1.3), Qt::white);
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The brow arc starts at 40 degrees over the left eye and at 20 over the right, and both
        // span 120. Since 40 to 160 and 20 to 140 mirror each other about 90, the brows tilt
        // symmetrically.
        p.drawArc(QRectF(e.x() - 8, e.y() - 19, 16, 10), (side < 0 ? 40 : 20) * 16, 120 * 16);
    }
    // Cheeks.
    flat(p, circle({47, 60}, 6, 4), QColor(0xFF, 0x8A, 0x8A, 170));
    flat(p, circle({101, 60}, 6, 4), QColor(0xFF, 0x8A, 0x8A, 170));

    // Nose.
    QPainterPath nose(QPointF(66, 56));
    nose.cubicTo(66, 51, 82, 51, 82, 56);
    nose.cubicTo(82, 61, 77, 64, 74, 64);
    nose.cubicTo(71, 64, 66, 61, 66, 56);
    inked(p, nose, kInk, 1.5);
    // A flat highlight on the left of the nose.
    flat(p, circle({70.5, 55}, 2.6, 1.4), QColor(0x9A, 0x8A, 0x80));

    // Smile with a tongue.
    QPainterPath tongue(QPointF(68, 72));
    // The tongue is drawn before the smile, so the smile's stroke crosses the tongue's top edge.
    tongue.cubicTo(68, 84, 80, 84, 80, 72);
    tongue.closeSubpath();
    inked(p, tongue, QColor(0xFF, 0x6F, 0x8A), 1.8);
    p.setPen(QPen(QColor(0xD0, 0x40, 0x60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 73), QPointF(74, 79));
    QPainterPath smile(QPointF(58, 67));
    smile.cubicTo(62, 75, 70, 75, 74, 68);
    smile.cubicTo(78, 75, 86, 75, 90, 67);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    // This short line joins the bottom of the nose at y 64 to the middle of the smile at y 68.
    p.drawLine(QPointF(74, 64), QPointF(74, 68));
    return image;
}

} // namespace artgen
