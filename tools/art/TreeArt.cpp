/*
 * Builds the plant pictures as ordered shape calls on a ShapeSink, in twips with y growing
 * downwards. Each public function paints back to front, so later shapes cover earlier ones and the
 * call order sets the layering. Pen and brush persist in the sink between calls, so each shape
 * uses whatever was set last. Small helpers turn doubles into rounded integer points and corner
 * pairs into boxes, and the menu tree's crown is squeezed horizontally towards a fixed left edge.
 */
#include "tools/art/TreeArt.h"

#include "drawing/Drawing.h"

#include <QPointF>
#include <cmath>

namespace artgen {
namespace {

using art::kInk;
using art::kPi;

const QColor kLeaf(0x4C, 0xB0, 0x3A);
const QColor kLeafLight(0x7E, 0xD0, 0x4C);
const QColor kLeafDark(0x2F, 0x8A, 0x2C);
const QColor kBark(0xA8, 0x6A, 0x34);
const QColor kBarkDark(0x7A, 0x48, 0x20);
const QColor kGrass(0x6C, 0xC8, 0x3C);
const QColor kGrassDark(0x3F, 0x9A, 0x2E);

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
QPoint pt(double x, double y) { return QPoint(int(std::lround(x)), int(std::lround(y))); }

// Takes two corners rather than a size: box(1500, 800, 8000, 5000) is a QRect at 1500,800 that is
// 6500 wide and 4200 high.
QRect box(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

// The box of a circle of radius r round c, cut to whole units.
QRect disc(QPointF c, double r) { return box(int(c.x() - r), int(c.y() - r), int(c.x() + r), int(c.y() + r)); }

// Arc of an ellipse as points, angles in degrees, y downwards.
std::vector<QPoint> arc(QPointF c, double rx, double ry, double from, double to, int steps)
{
    std::vector<QPoint> out;
    for (int i = 0; i <= steps; ++i) {
        // Gives steps + 1 points with both ends included, so steps must be above zero. With y
        // downwards, the angles 20 to 160 used for the leaf curls put every point below the
        // centre, lowest at 90 degrees.
        const double a = (from + (to - from) * i / steps) * kPi / 180.0;
        out.push_back(pt(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a)));
    }
    return out;
}

// Cubic Bezier in Bernstein form: t = 0 gives p0 and t = 1 gives p3.
QPointF bezier(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void append(std::vector<QPoint>& to, const std::vector<QPoint>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// A leaf: two arcs meeting at both ends, from base along `dir` (degrees).
std::vector<QPoint> leaf(QPointF base, double length, double width, double dirDegrees)
{
    // d is the unit direction and n is d turned by 90 degrees. The half-width offset is sin(pi t)
    // times width/2: zero at base and tip and greatest halfway.
    const double a = dirDegrees * kPi / 180.0;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF n(-d.y(), d.x());
    std::vector<QPoint> out;
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = base + d * (length * t) + n * (width * std::sin(kPi * t) * 0.5);
        out.push_back(pt(p.x(), p.y()));
    }
    // The way back skips i = steps and i = 0 so the tip and base are not repeated, giving 11 + 9 =
    // 20 points.
    for (int i = steps - 1; i > 0; --i) {
        const double t = double(i) / steps;
        const QPointF p = base + d * (length * t) - n * (width * std::sin(kPi * t) * 0.5);
        out.push_back(pt(p.x(), p.y()));
    }
    return out;
}

// The midrib runs 70% of the leaf length from the base along dir. Afterwards the sink still holds
// the dark leaf pen and the light leaf brush, so callers set their own before drawing on.
void drawLeaf(ShapeSink& s, QPointF base, double length, double width, double dir)
{
    s.pen(kInk, 30);
    s.brush(kLeafLight);
    s.polygon(leaf(base, length, width, dir));
    const double a = dir * kPi / 180.0;
    s.pen(kLeafDark, 18);
    s.polyline({pt(base.x(), base.y()),
                pt(base.x() + std::cos(a) * length * 0.7, base.y() + std::sin(a) * length * 0.7)});
}

// The crown: overlapping blobs, outlined first and filled over so only the
// outer edge of the union keeps its ink. It ends left of the menu's texts
// (from x 7680) and of the greeting's backdrop: drawn as wide as it was
// first sketched, then narrowed towards its left edge.
constexpr double kCrownLeft = 700;
// Each crown x is kept at its distance from kCrownLeft times 0.804. The sketch's right edge 9220
// becomes 700 + 8520 × 0.804 = 7550.08, left of 7680.
constexpr double kCrownNarrow = 0.804;

double crownX(double x) { return kCrownLeft + (x - kCrownLeft) * kCrownNarrow; }

// Narrows the left and right edges separately and keeps the vertical extent; r.bottom() + 1
// restores the y2 passed to box. For example box(5800, 1600, 9220, 4500) becomes box(4800, 1600,
// 7550, 4500).
QRect narrowed(QRect r)
{
    return box(int(std::lround(crownX(r.left()))), r.top(), int(std::lround(crownX(r.left() + r.width()))), r.bottom() + 1);
}

// Eleven crown ellipses in sketch coordinates; both passes in drawCrown run them through narrowed.
const QRect kCrown[] = {
    box(1500, 800, 8000, 5000),  box(3000, 180, 6700, 2700),  box(2000, 450, 4800, 2900),
    box(5200, 350, 8200, 2900),  box(700, 1800, 4000, 4900),  box(5800, 1600, 9220, 4500),
    box(1200, 3500, 4300, 5500), box(4900, 3300, 8700, 5350), box(3200, 3700, 6400, 5650),
    box(7100, 2500, 9120, 4100), box(800, 2600, 2700, 4400),
};

void drawGrass(ShapeSink& s)
{
    // A low hill across the bottom with a flat foot.
    std::vector<QPoint> hill;
    // The foot of the hill runs along y 8240, below the wavy top edge, and closes the polygon at
    // both ends.
    hill.push_back(pt(250, 8240));
    for (int i = 0; i <= 40; ++i) {
        const double t = double(i) / 40;
        const double x = 250 + t * 8800;
        // A sine hump raises the middle by up to 420 above 7620, and a ripple of ±35 with 4.5
        // periods over the width roughens the top.
        const double y = 7620 - std::sin(kPi * t) * 420 + std::sin(t * 9 * kPi) * 35;
        hill.push_back(pt(x, y));
    }
    hill.push_back(pt(9050, 8240));
    s.pen(kInk, 60);
    s.brush(kGrass);
    s.polygon(hill);
    // Blades of grass poking up along the top.
    s.pen(kGrassDark, 36);
    // Twenty-two blades start at x 600 and step 380, shifted 0, 60 or 120 by i % 3; the last sits
    // at 8580. t maps x back onto the hill's curve, and each blade tip sits 160 below the hump
    // curve.
    for (int i = 0; i < 22; ++i) {
        const double x = 600 + i * 380 + (i % 3) * 60;
        const double t = (x - 250) / 8800;
        const double y = 7660 - std::sin(kPi * t) * 420 + 160;
        s.polyline({pt(x - 60, y + 120), pt(x, y - 40), pt(x + 70, y + 110)});
    }
}

void drawFlower(ShapeSink& s, QPointF c, QColor petal)
{
    // The stem is drawn first so the petals cover its top; it falls 380 and leans 20 to the right.
    s.pen(kGrassDark, 36);
    s.polyline({pt(c.x(), c.y()), pt(c.x() + 20, c.y() + 380)});
    s.pen(kInk, 24);
    s.brush(petal);
    const double r = 95;
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, the first at -90 (straight up with y downwards), each of
        // radius 95 with its centre 105 from c.
        const double a = (i * 72 - 90) * kPi / 180.0;
        const QPointF p = c + QPointF(std::cos(a), std::sin(a)) * 105;
        s.ellipse(disc(p, r));
    }
    // The yellow centre comes last, over the inner ends of all five petals.
    s.brush(QColor(0xFF, 0xD5, 0x30));
    s.ellipse(disc(c, 70));
}

void drawTrunk(ShapeSink& s)
{
    // Outline: roots at the foot, waist, then widening where the crown starts.
    std::vector<QPoint> trunk = {
        pt(3350, 7960), pt(3700, 7750), pt(3930, 7300), pt(4030, 6600), pt(4020, 5900),
        pt(3900, 5300), pt(3600, 4700), pt(3950, 4650), pt(4250, 5100), pt(4500, 5000),
        pt(4700, 4600), pt(4950, 4620), pt(4900, 5150), pt(5250, 4750), pt(5600, 4800),
        pt(5150, 5400), pt(5030, 6000), pt(5000, 6700), pt(5100, 7350), pt(5350, 7750),
        pt(5750, 7960), pt(5100, 8050), pt(4800, 7900), pt(4550, 8080), pt(4250, 7900),
        pt(3900, 8060),
    };
    s.pen(kInk, 60);
    s.brush(kBark);
    s.polygon(trunk);
    // Bark lines and a knot.
    s.pen(kBarkDark, 40);
    s.polyline({pt(4300, 5600), pt(4260, 6200), pt(4320, 6800)});
    s.polyline({pt(4750, 6300), pt(4800, 6900), pt(4760, 7400)});
    s.polyline({pt(4450, 7200), pt(4480, 7600)});
    s.pen(kInk, 36);
    s.brush(kBarkDark);
    s.ellipse(box(4420, 6150, 4720, 6520));
    // No pen for the dark hole inside the knot, so only the knot's outer ring has an ink edge.
    s.noPen();
    s.brush(QColor(0x4A, 0x2A, 0x10));
    s.ellipse(box(4490, 6240, 4650, 6450));
}

void drawCrown(ShapeSink& s)
{
    // First pass: every ellipse with ink outline and leaf fill. The second pass repeats the same
    // ellipses with the pen off, so the fills cover the inner strokes wherever ellipses overlap.
    // Both loops must use the same boxes, or ink lines show inside the crown.
    s.pen(kInk, 64);
    s.brush(kLeaf);
    for (const QRect& r : kCrown)
        s.ellipse(narrowed(r));
    s.noPen();
    for (const QRect& r : kCrown)
        s.ellipse(narrowed(r));

    // Shade low down, light up top: soft, calm blobs inside the crown.
    const auto blobs = [&s](QColor colour, std::initializer_list<QRect> boxes) {
        s.brush(colour);
        for (QRect r : boxes)
            s.ellipse(narrowed(r));
    };
    blobs(QColor(0x3F, 0x9E, 0x34), {box(1600, 4000, 4100, 5200), box(5100, 3900, 8300, 5050),
                                     box(3500, 4300, 6200, 5400), box(7300, 3000, 8900, 3900)});
    blobs(QColor(0x62, 0xC2, 0x44), {box(2400, 700, 4500, 2200), box(3400, 350, 6200, 1700),
                                     box(1100, 2100, 2900, 3300), box(5600, 700, 7800, 2000)});
    blobs(kLeafLight, {box(2900, 750, 3900, 1300), box(4000, 450, 5200, 1000),
                       box(1400, 2350, 2200, 2800), box(6000, 850, 6900, 1300)});

    // Little leaf curls: scallops that say "leaves" without noise.
    s.pen(kLeafDark, 34);
    // Twelve curl centres in sketch coordinates; only x is narrowed, and the arc radii are not, so
    // every curl keeps its full size.
    const QPointF curls[] = {{2000, 1900}, {3900, 1700}, {6900, 2300}, {8300, 2600},
                             {1500, 4300}, {3300, 4000}, {5400, 3300}, {7600, 4500},
                             {4300, 2600}, {6100, 4700}, {2500, 2600}, {8100, 3700}};
    for (QPointF c : curls) {
        c.setX(crownX(c.x()));
        auto a = arc(c, 170, 120, 20, 160, 8);
        // The second scallop is shifted by 340 = 2 × rx; the two 9-point arcs form one 18-point
        // polyline.
        auto b = arc(c + QPointF(340, 0), 170, 120, 20, 160, 8);
        std::vector<QPoint> line = a;
        append(line, b);
        s.polyline(line);
    }
}

// Twigs where each fruit hangs: (fruit left, top, width) in tree coordinates.
struct Hang { int x, y, w; double tilt; double anchor = 0.5; };
// Nine hang points. anchor is the fraction of the fruit width where the twig stands: 0.5 is the
// middle and 0.15 lies near the left edge.
const Hang kHangs[] = {
    {1320, 3480, 1035, -20}, {5880, 3360, 1185, 15}, {2400, 3000, 1500, -10},
    {5040, 480, 1065, 20},   {6120, 1320, 1155, 25}, {4440, 3960, 705, -15},
    {7200, 2880, 1740, -10, 0.15},  {4200, 1320, 1065, -20}, {2640, 1920, 900, 15},
};

void drawTwigs(ShapeSink& s)
{
    for (const Hang& h : kHangs) {
        const double cx = h.x + h.w * h.anchor;
        const double top = h.y + 60;
        // The twig leans sideways by sin(tilt) × 260 over its 260 rise: tilt 20 gives dx ≈ 89.
        const double dx = std::sin(h.tilt * kPi / 180.0) * 260;
        const std::vector<QPoint> twig = {pt(cx, top), pt(cx + dx * 0.5, top - 150), pt(cx + dx, top - 260)};
        // The same twig is stroked twice, wide ink then narrower bark, leaving (84 − 44) / 2 = 20
        // of ink on each side.
        s.pen(kInk, 84);
        s.polyline(twig);
        s.pen(kBarkDark, 44);
        s.polyline(twig);
        // Negative tilt puts the leaf at -25 degrees (up and right with y downwards); zero or
        // positive tilt puts it at 205 (up and left).
        const double side = h.tilt < 0 ? 1 : -1;
        drawLeaf(s, QPointF(cx + dx * 0.6, top - 190), 330, 170, side > 0 ? -25 : 205);
    }
}

} // namespace

// Layer order: grass, flowers, trunk, crown, then the twigs on top of the crown.
void drawTree(ShapeSink& s)
{
    drawGrass(s);
    // On the grass right of the trunk: the menu's grey icon band lies over
    // the left of the hill.
    drawFlower(s, {5930, 7700}, QColor(0xFF, 0x6F, 0xA8));
    drawFlower(s, {8600, 7820}, QColor(0xFF, 0xFF, 0xFF));
    drawFlower(s, {9020, 7600}, QColor(0x7E, 0x9C, 0xFF));
    drawTrunk(s);
    drawCrown(s);
    drawTwigs(s);
}

void drawBananas(ShapeSink& s)
{
    // Each finger is a cubic Bezier centre line with a thickness and a body colour; the first,
    // darker finger is drawn first and so lies behind the other two.
    struct Finger { QPointF p0, p1, p2, p3; double thick; QColor body; };
    const QColor yellow(0xFF, 0xD8, 0x2E), deeper(0xF6, 0xC1, 0x1A);
    const Finger fingers[] = {
        {{300, 250}, {520, 560}, {1050, 520}, {1560, 130}, 190, deeper},
        {{290, 270}, {480, 820}, {1150, 860}, {1660, 420}, 210, yellow},
        {{270, 300}, {330, 920}, {900, 1060}, {1380, 810}, 200, yellow},
    };
    for (const Finger& f : fingers) {
        const int steps = 24;
        std::vector<QPointF> centre;
        for (int i = 0; i <= steps; ++i)
            centre.push_back(bezier(f.p0, f.p1, f.p2, f.p3, double(i) / steps));
        std::vector<QPoint> upper, lower;
        for (int i = 0; i <= steps; ++i) {
            // The tangent is a central difference, clamped to a one-sided difference at both ends.
            // n is the unit normal, along which both edges are offset.
            const QPointF d = centre[std::min(i + 1, steps)] - centre[std::max(i - 1, 0)];
            const double len = std::hypot(d.x(), d.y());
            const QPointF n(-d.y() / len, d.x() / len);
            const double t = double(i) / steps;
            // The width is 0.18 × thick at t = 0 and again from t ≈ 0.952, where the clamped sine
            // reaches pi, with full thickness near t ≈ 0.476. The power 0.6 keeps the middle
            // broad; thick 200 gives ends of 36 and a middle of 200.
            const double w = f.thick * (0.18 + 0.82 * std::pow(std::sin(kPi * std::min(1.0, t * 1.05)), 0.6));
            upper.push_back(pt(centre[i].x() + n.x() * w * 0.5, centre[i].y() + n.y() * w * 0.5));
            lower.push_back(pt(centre[i].x() - n.x() * w * 0.5, centre[i].y() - n.y() * w * 0.5));
        }
        std::vector<QPoint> outline = upper;
        // The upper edge runs forwards and the lower edge backwards, closing one 50-point outline.
        outline.insert(outline.end(), lower.rbegin(), lower.rend());
        s.pen(kInk, 40);
        s.brush(f.body);
        s.polygon(outline);
        // The ridge along the finger and a lighter cheek.
        s.pen(QColor(0xD9, 0x9A, 0x10), 24);
        std::vector<QPoint> ridge;
        // The ridge uses samples 3 to 21 only and lies a third of the way from the centre line to
        // the upper edge.
        for (int i = 3; i <= steps - 3; ++i)
            ridge.push_back(pt((centre[i].x() * 2 + upper[i].x()) / 3.0,
                               (centre[i].y() * 2 + upper[i].y()) / 3.0));
        s.polyline(ridge);
        s.noPen();
        s.brush(QColor(0xFF, 0xF0, 0x9A));
        std::vector<QPoint> cheek;
        // The cheek runs out at 2/3 of the way to the lower edge and back at 5/8, over samples 7
        // to 18, forming a thin band between those two offsets.
        for (int i = 7; i <= steps - 6; ++i)
            cheek.push_back(pt((centre[i].x() + lower[i].x() * 2) / 3.0,
                               (centre[i].y() + lower[i].y() * 2) / 3.0));
        for (int i = steps - 6; i >= 7; --i)
            cheek.push_back(pt((centre[i].x() * 3 + lower[i].x() * 5) / 8.0,
                               (centre[i].y() * 3 + lower[i].y() * 5) / 8.0));
        s.polygon(cheek);
        // Brown tip.
        const QPointF tip = centre[steps];
        s.pen(kInk, 30);
        s.brush(QColor(0x6B, 0x42, 0x1A));
        s.ellipse(disc(tip, 55));
    }
    // The stalk the fingers grow from.
    s.pen(kInk, 40);
    s.brush(QColor(0x8A, 0xA8, 0x34));
    // The stalk is drawn after the fingers so it covers their bases near x 270–300; its dark cut
    // end is drawn last.
    s.polygon({pt(190, 330), pt(200, 150), pt(215, 40), pt(330, 40), pt(320, 170), pt(360, 330), pt(280, 390)});
    s.brush(QColor(0x5A, 0x3A, 0x1A));
    s.ellipse(box(200, 15, 345, 90));
}

// Stands alone: it uses no crownX narrowing, and it draws its own grass over a width of 3495 with
// 25 top points and 9 blades.
void drawTallTree(ShapeSink& s)
{
    // Grass: a low mound with blades, as under the menu's tree.
    std::vector<QPoint> hill;
    hill.push_back(pt(120, 8120));
    for (int i = 0; i <= 24; ++i) {
        const double t = double(i) / 24;
        hill.push_back(pt(120 + t * 3495, 7700 - std::sin(kPi * t) * 260 + std::sin(t * 7 * kPi) * 30));
    }
    hill.push_back(pt(3615, 8120));
    s.pen(kInk, 50);
    s.brush(kGrass);
    s.polygon(hill);
    s.pen(kGrassDark, 32);
    for (int i = 0; i < 9; ++i) {
        const double x = 420 + i * 360 + (i % 2) * 60;
        // Like drawGrass, each blade follows the hump and sits 150 below the curve based at 7760.
        const double y = 7760 - std::sin(kPi * (x - 120) / 3495) * 260 + 150;
        s.polyline({pt(x - 50, y + 100), pt(x, y - 40), pt(x + 60, y + 90)});
    }
    drawFlower(s, {520, 7640}, QColor(0xFF, 0x6F, 0xA8));
    drawFlower(s, {3180, 7700}, QColor(0x7E, 0x9C, 0xFF));

    // Trunk with two boughs reaching into the crown.
    s.pen(kInk, 50);
    s.brush(kBark);
    s.polygon({pt(1350, 7900), pt(1600, 7700), pt(1700, 7100), pt(1720, 6000), pt(1680, 5000), pt(1450, 4300),
               pt(1000, 3700), pt(1250, 3650), pt(1700, 4200), pt(1850, 3300), pt(2050, 3300), pt(2000, 4250),
               pt(2500, 3700), pt(2700, 3800), pt(2150, 4700), pt(2080, 6000), pt(2100, 7100), pt(2200, 7700),
               pt(2450, 7900), pt(2050, 7980), pt(1900, 7850), pt(1700, 7990)});
    s.pen(kBarkDark, 34);
    s.polyline({pt(1850, 5200), pt(1820, 5800), pt(1860, 6400)});
    s.polyline({pt(1950, 6700), pt(1980, 7300)});
    s.pen(kInk, 30);
    s.brush(kBarkDark);
    s.ellipse(box(1790, 6050, 2010, 6330));
    s.noPen();
    s.brush(QColor(0x4A, 0x2A, 0x10));
    s.ellipse(box(1840, 6120, 1960, 6280));

    // Crown: blobs outlined, then filled over so only its edge keeps ink.
    const QRect crown[] = {
        box(350, 900, 3400, 4300), box(800, 150, 2900, 2200), box(150, 1500, 1900, 3700),
        box(1800, 1300, 3600, 3500), box(500, 3000, 2100, 4900), box(1600, 2900, 3300, 4800),
        box(1100, 500, 2500, 1700),
    };
    // The same two-pass trick as drawCrown: outlined ellipses, then the same ellipses filled with
    // the pen off. The shade blobs after it also have no outline.
    s.pen(kInk, 56);
    s.brush(kLeaf);
    for (const QRect& r : crown)
        s.ellipse(r);
    s.noPen();
    for (const QRect& r : crown)
        s.ellipse(r);
    s.brush(QColor(0x3F, 0x9E, 0x34));
    for (QRect r : {box(600, 3600, 2000, 4650), box(1800, 3500, 3100, 4500), box(2700, 2200, 3450, 3300)})
        s.ellipse(r);
    s.brush(QColor(0x62, 0xC2, 0x44));
    for (QRect r : {box(1000, 450, 2300, 1500), box(350, 1800, 1300, 2800), box(2000, 1500, 3000, 2300)})
        s.ellipse(r);
    s.brush(kLeafLight);
    for (QRect r : {box(1200, 550, 1900, 950), box(500, 2000, 950, 2350), box(2200, 1650, 2750, 1950)})
        s.ellipse(r);
    s.pen(kLeafDark, 30);
    for (QPointF c : {QPointF(700, 1600), QPointF(2200, 900), QPointF(2600, 2800), QPointF(900, 3400),
                      QPointF(2000, 4100), QPointF(1500, 2500)}) {
        std::vector<QPoint> line = arc(c, 140, 100, 20, 160, 8);
        // The second scallop sits 280 = 2 × rx to the right of the first.
        append(line, arc(c + QPointF(280, 0), 140, 100, 20, 160, 8));
        s.polyline(line);
    }

    // Red apples, each with a shine and a stalk.
    for (QPointF c : {QPointF(1000, 2300), QPointF(2500, 1500), QPointF(1900, 3300), QPointF(3000, 3100),
                      QPointF(800, 4100), QPointF(1700, 1300), QPointF(2700, 4300)}) {
        // The pen is set again for each apple because the shine below turns it off.
        s.pen(kInk, 30);
        s.polyline({pt(c.x(), c.y() - 150), pt(c.x() + 40, c.y() - 260)});
        s.brush(QColor(0xE8, 0x30, 0x2A));
        s.ellipse(disc(c, 170));
        s.noPen();
        s.brush(QColor(0xFF, 0x9A, 0x8A));
        // The shine is a small box up and to the left of the apple centre, drawn with no pen.
        s.ellipse(box(int(c.x() - 110), int(c.y() - 100), int(c.x() - 40), int(c.y() - 10)));
    }
}

void drawPlantBox(ShapeSink& s)
{
    // Leaves behind the flowers.
    struct Leaf { double x, dir; };
    // Eight leaves with their bases at y 620; angles between -60 and -125 point them upwards with
    // y downwards, and the rim drawn later covers their bases.
    const Leaf leaves[] = {{300, -120}, {750, -70}, {1150, -115}, {1600, -60},
                           {2050, -125}, {2450, -65}, {2900, -110}, {3300, -60}};
    for (const Leaf& l : leaves)
        drawLeaf(s, {l.x, 620}, 460, 200, l.dir);
    // Tulips on tall stalks.
    struct Tulip { double x, y; QColor colour; };
    const Tulip tulips[] = {{900, 250, QColor(0xE5, 0x2B, 0x3A)}, {1800, 210, QColor(0xFF, 0x9A, 0x1A)},
                            {2700, 260, QColor(0xE5, 0x2B, 0x3A)}};
    for (const auto& [x, y, colour] : tulips) {
        s.pen(kGrassDark, 40);
        // Each stalk runs from 60 below the tulip head down to 620, behind the trough rim.
        s.polyline({pt(x, y + 60), pt(x + 10, 620)});
        s.pen(kInk, 30);
        s.brush(colour);
        // The head is eight points: three tips along the top (at y − 110, y − 130, y − 110) and a
        // rounded cup below down to y + 120.
        s.polygon({pt(x - 110, y - 110), pt(x - 50, y - 30), pt(x, y - 130), pt(x + 50, y - 30),
                   pt(x + 110, y - 110), pt(x + 100, y + 40), pt(x, y + 120), pt(x - 100, y + 40)});
    }
    // Daisies between them.
    drawFlower(s, {420, 300}, QColor(0xFF, 0xFF, 0xFF));
    drawFlower(s, {1350, 230}, QColor(0xFF, 0x6F, 0xA8));
    drawFlower(s, {2250, 290}, QColor(0xFF, 0xFF, 0xFF));
    drawFlower(s, {3180, 240}, QColor(0x7E, 0x9C, 0xFF));
    // The box: a terracotta trough with a rim and a row of painted dots.
    s.pen(kInk, 40);
    s.brush(QColor(0xD9, 0x77, 0x4A));
    // The trough narrows downwards, from 170–3445 at the top to 325–3290 at y 1170, and is drawn
    // after the plants so it covers stems and leaf bases.
    s.polygon({pt(170, 600), pt(3445, 600), pt(3290, 1170), pt(325, 1170)});
    s.brush(QColor(0xC2, 0x5E, 0x36));
    // The rim is wider than the trough top on both sides; a strip drawn with no pen is laid over
    // it, and then nine dots from x 520 step 320 to 3080.
    s.rectangle(box(80, 500, 3535, 680));
    s.noPen();
    s.brush(QColor(0xE8, 0x92, 0x66));
    s.rectangle(box(130, 530, 3485, 570));
    s.brush(QColor(0xFF, 0xE8, 0xC8));
    for (int i = 0; i < 9; ++i)
        s.ellipse(disc({520.0 + i * 320, 900}, 55));
}

} // namespace artgen
