/*
 * Draws eleven children as vector shapes for the pictures the windows show. Each kChildren entry
 * sets skin, hair, clothes, arm poses, prop and face details; drawChild finds the entry by file
 * name, builds the figure in fixed figure units and fits it into the entry's area of the picture.
 * Shapes are not painted at once but recorded in a Figure in painting order, back to front: shadow
 * and ball, hair behind, legs, clothes, arms, prop, hands, head, hair in front, glasses.
 * Figure.send then measures them all, scales and places them standing on the area's foot, and
 * passes each to the sink with its pen and brush.
 */
#include "tools/art/ChildArt.h"

#include "drawing/Drawing.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace artgen {
namespace {

using art::kInk;
using art::kPi;

// Figure units: a child stands about 1000 high from the top of the hair to
// the soles, centred on x = 0, y down. The drawing is fitted into its
// picture afterwards, so every pose keeps its proportions.
constexpr double kLine = 5.5;
// The head reaches from y 60 to 350 and 135 either side of the centre line.
constexpr double kHeadY = 205, kHeadRx = 135, kHeadRy = 145;
// Both arms start at the shoulders, x -100 and 100 at y 415, where armShape sets them.
constexpr double kShoulderX = 100, kShoulderY = 415;
// An arm hanging straight down ends 270 below the shoulder, at y 685; kArmWidth is the bare arm's
// thickness, sleeves add to it.
constexpr double kUpperArm = 140, kForearm = 130, kArmWidth = 50;

enum class Hair { Pigtails, LongBand, Puffs, Ponytail, Bob, Braids, Spiky, Cap, Curls, Mop, Parted };
enum class Pattern { Plain, Stripes, Dots, Heart, Band, Collar, Hood };
enum class Bottom { Dress, Skirt, Shorts, Trousers };
enum class Hand { Mitten, Open, Point };
// Ball and Backpack are drawn by drawChildFigure itself; drawProp draws the others and does
// nothing for these.
enum class Prop { None, Ball, Balloon, Pencil, Book, Backpack, Star };

// An arm's pose: the upper arm and the forearm, in degrees from hanging
// straight down, away from the body positive.
struct Arm {
    // armShape mirrors the angles by side, so one pose serves either arm.
    double upper, fore;
    Hand hand = Hand::Mitten;
};

// kRest hangs almost straight; kWave lifts the upper arm past level (125) and the forearm almost
// straight up (165).
constexpr Arm kRest{12, 5};
constexpr Arm kWave{125, 165, Hand::Open};
constexpr Arm kCheer{145, 172, Hand::Open};
// A negative forearm angle turns the hand back towards the body: kClasp and kHoldBook bring both
// hands in front of the tummy.
constexpr Arm kHip{42, -42};
constexpr Arm kClasp{14, -68};
constexpr Arm kHoldBook{18, -62};
constexpr Arm kPointUp{150, 178, Hand::Point};
constexpr Arm kHoldUpright{22, 155};
constexpr Arm kHoldOut{95, 120};
// A forearm at -150 points up and inwards, so with the upper arm hanging the hands come back up
// the chest.
constexpr Arm kHoldStrap{10, -150};
constexpr Arm kHoldHigh{130, 170};

// An opaque colour from a 0xRRGGBB value; QColor ignores any alpha in it.
QColor rgb(unsigned v) { return QColor::fromRgb(QRgb(v)); }

// Areas are x, y, width and height as fractions of the picture; drawChild multiplies them by the
// size in twips.
const QRectF kWhole(0, 0, 1, 1);
// Smaller, in the lower right.
const QRectF kAside(0.4, 0.33, 0.6, 0.67);

// One child's looks; socks and glasses are tested with isValid, so kNone leaves them out.
struct Child {
    // The key drawChild compares with strcmp, and the name childPictures lists.
    const char* file;
    // The picture's size in twips; area is taken as a part of it.
    QSize size;
    QColor skin, hair, accent; // accent: bows, bands, ties, the cap
    Hair hairStyle;
    QColor top, topDetail;
    Pattern pattern;
    bool longSleeves;
    QColor bottom;
    Bottom bottomKind;
    bool bib;
    QColor legs, socks, shoes;
    // Left and right arms, each given to armShape with its own side.
    Arm left, right; // as seen: left and right in the picture
    Prop prop;       // held in the right hand, or worn, or at the feet
    QColor propColour;
    bool grin, freckles, lashes;
    QColor glasses;  // none when invalid
    // Where in the picture the child stands, as parts of its width and
    // height: the whole picture, or less where a window's controls lie over
    // part of it (KIEZEN's long questions over the upper left, the running
    // sums and the eyes over the girls' hair, the eyes over a boy's head).
    QRectF area = kWhole;
};

// A default QColor is invalid, so isValid() on kNone is false.
const QColor kNone;

// Six girls and five boys; no two alike in hair, clothes or pose.
const Child kChildren[] = {
    {.file = "meisje.wmf", .size = {5535, 8295}, .skin = rgb(0xFCCFA8), .hair = rgb(0xE8833A),
     .accent = rgb(0x43A047), .hairStyle = Hair::Pigtails, .top = rgb(0xFF7EB0), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Dots, .longSleeves = false, .bottom = rgb(0xFF7EB0), .bottomKind = Bottom::Dress,
     .bib = false, .legs = rgb(0xFCCFA8), .socks = rgb(0xFFFFFF), .shoes = rgb(0xE53935), .left = kRest,
     .right = kWave, .prop = Prop::None, .propColour = kNone, .grin = true, .freckles = true, .lashes = true,
     .glasses = kNone, .area = {0.29, 0.0, 0.71, 1.0}},
    {.file = "meisje2.wmf", .size = {4575, 8295}, .skin = rgb(0xE0A878), .hair = rgb(0x5A3420),
     .accent = rgb(0xFFD23A), .hairStyle = Hair::LongBand, .top = rgb(0xFFE066), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Stripes, .longSleeves = true, .bottom = rgb(0x4A7FD0), .bottomKind = Bottom::Trousers,
     .bib = true, .legs = rgb(0xE0A878), .socks = kNone, .shoes = rgb(0xFFFFFF), .left = kClasp,
     .right = kClasp, .prop = Prop::None, .propColour = kNone, .grin = false, .freckles = false,
     .lashes = true, .glasses = kNone, .area = {0.36, 0.0, 0.64, 1.0}},
    {.file = "meisje3.wmf", .size = {4575, 8295}, .skin = rgb(0x8A5634), .hair = rgb(0x2A1E1A),
     .accent = rgb(0xFF6FA8), .hairStyle = Hair::Puffs, .top = rgb(0xFF9A2E), .topDetail = rgb(0xE5395A),
     .pattern = Pattern::Heart, .longSleeves = false, .bottom = rgb(0x2EB8A8), .bottomKind = Bottom::Skirt,
     .bib = false, .legs = rgb(0x8A5634), .socks = rgb(0xFFE066), .shoes = rgb(0x8E44AD), .left = kHip,
     .right = kWave, .prop = Prop::None, .propColour = kNone, .grin = true, .freckles = false, .lashes = true,
     .glasses = rgb(0x9C4FD0), .area = {0.0, 0.13, 1.0, 0.87}}, // below "Let op de bewerking !"
    {.file = "meisje4.wmf", .size = {5655, 8415}, .skin = rgb(0xF8CBA0), .hair = rgb(0xF2C94C),
     .accent = rgb(0xE53935), .hairStyle = Hair::Ponytail, .top = rgb(0x4FC3F7), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Plain, .longSleeves = false, .bottom = rgb(0x9C5FD0), .bottomKind = Bottom::Skirt,
     .bib = false, .legs = rgb(0xF8CBA0), .socks = rgb(0xFFFFFF), .shoes = rgb(0xFF6FA8), .left = kHip,
     .right = kHoldHigh, .prop = Prop::Star, .propColour = rgb(0xFFD21A), .grin = true, .freckles = false,
     .lashes = true, .glasses = kNone, .area = {0.0, 0.16, 1.0, 0.84}}, // below the window's top and "Let op de bewerking !"
    {.file = "meisje5.wmf", .size = {6255, 7455}, .skin = rgb(0xF0C090), .hair = rgb(0x2A1E1A),
     .accent = rgb(0xFFFFFF), .hairStyle = Hair::Bob, .top = rgb(0x26C6DA), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Band, .longSleeves = false, .bottom = rgb(0x26C6DA), .bottomKind = Bottom::Dress,
     .bib = false, .legs = rgb(0xF0C090), .socks = kNone, .shoes = rgb(0xE53935), .left = kRest,
     .right = kHoldOut, .prop = Prop::Balloon, .propColour = rgb(0xE53935), .grin = false, .freckles = false,
     .lashes = true, .glasses = kNone, .area = {0.38, 0.0, 0.62, 1.0}}, // TOETSEN's keypad over the upper left
    {.file = "meisje6.wmf", .size = {5295, 8295}, .skin = rgb(0xB87A4E), .hair = rgb(0x3A2418),
     .accent = rgb(0xE53935), .hairStyle = Hair::Braids, .top = rgb(0xFFD23A), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Plain, .longSleeves = true, .bottom = rgb(0x4A7FD0), .bottomKind = Bottom::Skirt,
     .bib = false, .legs = rgb(0xE53935), .socks = kNone, .shoes = rgb(0x5A3420), .left = kRest,
     .right = kHoldUpright, .prop = Prop::Pencil, .propColour = rgb(0x43A047), .grin = false,
     .freckles = false, .lashes = true, .glasses = kNone},
    {.file = "jongen.wmf", .size = {6615, 8175}, .skin = rgb(0xFCCFA8), .hair = rgb(0x8A5230),
     .accent = kNone, .hairStyle = Hair::Spiky, .top = rgb(0x43A047), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Stripes, .longSleeves = false, .bottom = rgb(0x1E88E5), .bottomKind = Bottom::Shorts,
     .bib = false, .legs = rgb(0xFCCFA8), .socks = rgb(0xFFFFFF), .shoes = rgb(0xE53935), .left = kWave,
     .right = kRest, .prop = Prop::Ball, .propColour = rgb(0xFFFFFF), .grin = true, .freckles = false,
     .lashes = false, .glasses = kNone},
    {.file = "jongen2.wmf", .size = {6615, 8175}, .skin = rgb(0xE0A878), .hair = rgb(0x2A1E1A),
     .accent = rgb(0xE53935), .hairStyle = Hair::Cap, .top = rgb(0xFFD23A), .topDetail = rgb(0xFF8F00),
     .pattern = Pattern::Band, .longSleeves = false, .bottom = rgb(0x3F6FB8), .bottomKind = Bottom::Trousers,
     .bib = false, .legs = rgb(0xE0A878), .socks = kNone, .shoes = rgb(0x43A047), .left = kHip,
     .right = kPointUp, .prop = Prop::None, .propColour = kNone, .grin = false, .freckles = false,
     .lashes = false, .glasses = kNone, .area = kAside},
    {.file = "jongen3.gif", .size = {6615, 8175}, .skin = rgb(0x7A4A2C), .hair = rgb(0x1E1612),
     .accent = kNone, .hairStyle = Hair::Curls, .top = rgb(0xFF8F00), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Hood, .longSleeves = true, .bottom = rgb(0x78849A), .bottomKind = Bottom::Trousers,
     .bib = false, .legs = rgb(0x7A4A2C), .socks = kNone, .shoes = rgb(0x1E88E5), .left = kCheer,
     .right = kCheer, .prop = Prop::None, .propColour = kNone, .grin = true, .freckles = false,
     .lashes = false, .glasses = kNone, .area = kAside},
    {.file = "jongen4.wmf", .size = {6015, 7815}, .skin = rgb(0xFCCFA8), .hair = rgb(0xD9652A),
     .accent = kNone, .hairStyle = Hair::Mop, .top = rgb(0x4FC3F7), .topDetail = rgb(0xFFFFFF),
     .pattern = Pattern::Collar, .longSleeves = false, .bottom = rgb(0xB08A50), .bottomKind = Bottom::Shorts,
     .bib = false, .legs = rgb(0xFCCFA8), .socks = rgb(0xFFFFFF), .shoes = rgb(0x2E3A7A), .left = kHoldStrap,
     .right = kHoldStrap, .prop = Prop::Backpack, .propColour = rgb(0x43A047), .grin = true,
     .freckles = true, .lashes = false, .glasses = kNone, .area = {0.0, 0.09, 1.0, 0.91}},
    {.file = "jongen5.wmf", .size = {4215, 8295}, .skin = rgb(0xF8CBA0), .hair = rgb(0xF2C94C),
     .accent = kNone, .hairStyle = Hair::Parted, .top = rgb(0x8E44AD), .topDetail = rgb(0xFFD23A),
     .pattern = Pattern::Band, .longSleeves = true, .bottom = rgb(0x2E3A7A), .bottomKind = Bottom::Trousers,
     .bib = false, .legs = rgb(0xF8CBA0), .socks = kNone, .shoes = rgb(0x7A4A22), .left = kHoldBook,
     .right = kHoldBook, .prop = Prop::Book, .propColour = rgb(0xE53935), .grin = false, .freckles = false,
     .lashes = false, .glasses = rgb(0x1E88E5)},
};

// ---- shapes in figure units ----

QPainterPath ellipse(QPointF c, double rx, double ry, double degrees = 0)
{
    // Built at the origin, turned, then moved: degrees rotates the ellipse about its own centre c.
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(path);
}

QPainterPath box(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath roundBox(double x, double y, double w, double h, double r)
{
    return art::rounded(QRectF(x, y, w, h), r);
}

// Everything above (or below) the line y, across the whole figure.
QPainterPath above(double y) { return box(-1000, -1000, 2000, y + 1000); }
// 2000 wide and 2000 deep, beyond any part of a figure, so intersecting with it keeps whatever
// lies below y.
QPainterPath below(double y) { return box(-1000, y, 2000, 2000); }

// A thick line through `points` as an outline.
QPainterPath band(std::initializer_list<QPointF> points, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    // The points become one open polyline that the stroker turns into a filled outline width wide,
    // so arms, straps and fingers can be inked like any shape.
    QPainterPath line;
    for (QPointF p : points) {
        if (line.elementCount() == 0)
            line.moveTo(p);
        else
            line.lineTo(p);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath curve(QPointF a, QPointF c, QPointF b)
{
    QPainterPath path(a);
    path.quadTo(c, b);
    return path;
}

QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b)
{
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    return path;
}

// Starts from an empty path and unites each part in turn.
QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath& p : parts)
        all = all.united(p);
    return all;
}

// A zero vector gives (0,1), straight down, rather than a division by zero.
QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, 1);
}

// Plain rotation; with y down, positive degrees turn clockwise on screen: (1,0) turned by 90 gives
// (0,1).
QPointF turn(QPointF v, double degrees)
{
    const double a = degrees * kPi / 180.0;
    return QPointF(v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a));
}

// Blends red, green and blue apart; t 0 gives a, 1 gives b, and the result is opaque whatever the
// alpha of a and b.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// darker moves 18% of the way to a fixed dark colour unless told otherwise, paler 35% of the way
// to white.
QColor darker(QColor c, double by = 0.18) { return mix(c, QColor(0x30, 0x18, 0x10), by); }
QColor paler(QColor c, double by = 0.35) { return mix(c, Qt::white, by); }

// A pointed tuft or leaf from `base` towards `degrees` (0 = right, y down).
QPainterPath tuft(QPointF base, double degrees, double length, double width)
{
    // d points along degrees and n across it; the tuft is width wide across n at its base and
    // narrows along d to the tip length away.
    const QPointF d = turn(QPointF(1, 0), degrees), n(-d.y(), d.x());
    const QPointF tip = base + d * length;
    QPainterPath path(base - n * width * 0.5);
    path.cubicTo(base - n * width * 0.5 + d * length * 0.5, tip - d * length * 0.25 - n * width * 0.1, tip);
    path.cubicTo(tip - d * length * 0.25 + n * width * 0.1, base + n * width * 0.5 + d * length * 0.5, base + n * width * 0.5);
    path.closeSubpath();
    return path;
}

// A puff of hair: a disc with bumps round its edge.
QPainterPath bumpy(QPointF c, double r, int bumps, double bump)
{
    // The bump discs are centred evenly on the rim: 10 bumps sit every 36 degrees.
    QPainterPath path = ellipse(c, r, r);
    for (int i = 0; i < bumps; ++i) {
        const double a = 2 * kPi * i / bumps;
        path = path.united(ellipse(c + QPointF(std::cos(a), std::sin(a)) * r, bump, bump));
    }
    return path;
}

// The hair's own cap: an ellipse a little larger than the head.
QPainterPath skull(double grow) { return ellipse({0, kHeadY - 12}, kHeadRx + grow, kHeadRy + grow - 4); }

// ---- recording and fitting ----

// Collects the shapes in figure units, then fits them into the picture and
// sends them on, so that a wide pose or a prop never runs off the edge.
class Figure {
public:
    // Records a shape filled and outlined in kInk at the given width; simplified merges
    // overlapping parts into one outline.
    void inked(const QPainterPath& path, QColor fill, double line = kLine)
    {
        shapes_.push_back({path.simplified(), fill, kInk, line, true});
    }
    void flat(const QPainterPath& path, QColor fill) { shapes_.push_back({path.simplified(), fill, QColor(), 0, true}); }
    // Records a stroke with no fill; the path is kept as given, so an open curve stays open.
    void line(const QPainterPath& path, QColor colour, double width)
    {
        shapes_.push_back({path, QColor(), colour, width, false});
    }
    // A patch of `colour` on the part of `shape` that `patch` covers.
    void patch(const QPainterPath& shape, const QPainterPath& patch, QColor colour)
    {
        // The patch is cut to shape, so a stripe or shade never spills past its outline.
        flat(shape.intersected(patch), colour);
    }

    // Into `area` of the picture, in twips.
    void send(ShapeSink& sink, QRectF area) const
    {
        // Each shape's box grows by half its pen width, so a thick outline at the edge still fits
        // the area.
        QRectF bounds;
        for (const Shape& s : shapes_)
            bounds = bounds.united(s.path.boundingRect().adjusted(-s.width / 2, -s.width / 2, s.width / 2, s.width / 2));
        // Standing on the area's foot, centred, as large as fits.
        const double scale = std::min(area.height() * 0.97 / bounds.height(), area.width() * 0.97 / bounds.width());
        // Applied last step first: the figure's bottom centre moves to the origin, is scaled, then
        // set at the area's centre 1% above its foot. Example: bounds 600 x 1000 in an area 3000 x
        // 8000 twips gives min(7760/1000, 2910/600) = 4.85, so the width limits the scale.
        QTransform to;
        to.translate(area.center().x(), area.top() + area.height() * 0.99);
        to.scale(scale, scale);
        to.translate(-bounds.center().x(), -bounds.bottom());
        for (const Shape& s : shapes_) {
            // Pen widths scale with the figure, rounded and never below 1; shapes recorded by flat
            // have width 0 and go without a pen.
            if (s.width > 0)
                sink.pen(s.pen, std::max(1, int(std::lround(s.width * scale))));
            else
                sink.noPen();
            // Filled shapes go to fillPath with their brush; lines go to strokePath with no brush.
            if (s.filled) {
                sink.brush(s.fill);
                art::fillPath(sink, s.path, to);
            } else {
                sink.noBrush();
                art::strokePath(sink, s.path, to);
            }
        }
    }

private:
    // One recorded shape; filled says whether send fills it or only strokes it.
    struct Shape {
        QPainterPath path;
        QColor fill, pen;
        double width;
        bool filled;
    };
    // Kept in recording order, which send follows, so later shapes paint over earlier ones.
    std::vector<Shape> shapes_;
};

// ---- the parts of a child ----

struct ArmShape {
    // side is -1 for the arm on the picture's left and 1 for the right; the directions are unit
    // vectors.
    int side;
    QPointF shoulder, elbow, wrist, upperDir, foreDir;
};

ArmShape armShape(int side, const Arm& arm)
{
    // Turns an angle from hanging down into a unit vector, x mirrored by side: 90 degrees points
    // (1,0) on the right arm and (-1,0) on the left.
    const auto dir = [side](double degrees) {
        const double a = degrees * kPi / 180.0;
        return QPointF(side * std::sin(a), std::cos(a));
    };
    ArmShape s;
    s.side = side;
    s.shoulder = QPointF(side * kShoulderX, kShoulderY);
    s.upperDir = dir(arm.upper);
    s.foreDir = dir(arm.fore);
    // Example, kRest on the right arm: 12 degrees puts the elbow near (129,552), then 5 degrees
    // puts the wrist near (140,681).
    s.elbow = s.shoulder + s.upperDir * kUpperArm;
    s.wrist = s.elbow + s.foreDir * kForearm;
    return s;
}

QPainterPath torsoPath()
{
    // Shoulders from y 372, widest at 116 either side, narrowing to 104 at the waist at 612; the
    // neckline dips to y 387 at the middle.
    QPainterPath p(QPointF(-42, 372));
    p.cubicTo(-80, 372, -112, 385, -116, 430);
    p.lineTo(-104, 612);
    p.lineTo(104, 612);
    p.lineTo(116, 430);
    p.cubicTo(112, 385, 80, 372, 42, 372);
    p.quadTo(0, 402, -42, 372);
    p.closeSubpath();
    return p;
}

QPainterPath skirtPath(double top, double hem, double halfHem)
{
    // From the waist at x 100 either side out to halfHem at the hem; the hem bows down to hem + 9
    // at the middle.
    QPainterPath p(QPointF(-100, top));
    p.lineTo(-halfHem, hem - 8);
    p.quadTo(0, hem + 26, halfHem, hem - 8);
    p.lineTo(100, top);
    p.closeSubpath();
    return p;
}

QPainterPath heartPath(QPointF c, double s)
{
    // Two mirrored curves from the point s * 0.9 below c up round the lobes to the dip s * 0.35
    // above it.
    QPainterPath p(c + QPointF(0, s * 0.9));
    p.cubicTo(c + QPointF(-s * 1.3, s * 0.1), c + QPointF(-s * 0.9, -s * 1.1), c + QPointF(0, -s * 0.35));
    p.cubicTo(c + QPointF(s * 0.9, -s * 1.1), c + QPointF(s * 1.3, s * 0.1), c + QPointF(0, s * 0.9));
    p.closeSubpath();
    return p;
}

// The top's pattern, laid over `shape`.
void drawPattern(Figure& f, const Child& c, const QPainterPath& shape, bool chest)
{
    // chest is true for the top's body and false for sleeves; stripes and dots sit at fixed figure
    // spots, so they line up where sleeve and body meet.
    switch (c.pattern) {
    case Pattern::Stripes:
        // Stripes 20 high every 46 from y 392 down, each cut to the shape.
        for (double y = 392; y < 1000; y += 46)
            f.patch(shape, box(-1000, y, 2000, 20), c.topDetail);
        break;
    case Pattern::Dots:
        // 14 rows of dots 52 apart, every other row shifted by half the 58 spacing, each dot cut
        // to the shape.
        for (int row = 0; row < 14; ++row)
            for (int col = -8; col <= 8; ++col)
                f.patch(shape, ellipse({col * 58.0 + (row % 2) * 29, 398 + row * 52.0}, 12, 12), c.topDetail);
        break;
    case Pattern::Heart:
        // The heart is inked whole on the chest, not cut to the shape, and only there.
        if (chest)
            f.inked(heartPath({0, 488}, 38), c.topDetail, 4.5);
        break;
    case Pattern::Band:
        f.patch(shape, box(-1000, chest ? 468 : 700, 2000, 34), c.topDetail);
        break;
    case Pattern::Plain:
    case Pattern::Collar:
    case Pattern::Hood:
        break;
    }
}

void drawLegs(Figure& f, const Child& c)
{
    for (int side : {-1, 1}) {
        // Legs 54 wide centred at x -50 and 50, from y 590 to 940; socks cover their lowest 72.
        f.inked(roundBox(side * 50 - 27, 590, 54, 350, 27), c.legs);
        if (c.socks.isValid())
            f.inked(roundBox(side * 50 - 29, 868, 58, 72, 14), c.socks, 4.5);
    }
}

void drawShoes(Figure& f, const Child& c)
{
    for (int side : {-1, 1}) {
        // Each shoe is 124 wide round x -58 or 58; the strip below 972 is darkened for the sole,
        // and a pale ellipse tilted outwards gives the shine.
        const QPainterPath shoe = roundBox(side * 58 - 62, 918, 124, 74, 34);
        f.inked(shoe, c.shoes);
        f.patch(shoe, below(972), darker(c.shoes, 0.3));
        f.flat(ellipse({side * 80.0, 940}, 20, 9, side * 10), paler(c.shoes, 0.5));
    }
}

void drawTrousersOrShorts(Figure& f, const Child& c)
{
    if (c.bottomKind == Bottom::Trousers) {
        // Both legs in one outline, the notch up to (0,690) parting them; the curve below runs
        // from the waist down to that notch.
        const QPainterPath legs = art::polygon({{-106, 585}, {-104, 930}, {-6, 930}, {0, 690}, {6, 930}, {104, 930}, {106, 585}});
        f.inked(legs, c.bottom);
        f.patch(legs, box(-1000, 900, 2000, 40), darker(c.bottom, 0.15));
        f.line(curve({-20, 620}, {-10, 660}, {0, 690}), darker(c.bottom, 0.3), 4);
    } else if (c.bottomKind == Bottom::Shorts) {
        // Shorts stop at y 712, with the same notch, higher, at 670.
        const QPainterPath shorts = art::polygon({{-106, 585}, {-120, 712}, {-8, 712}, {0, 670}, {8, 712}, {120, 712}, {106, 585}});
        f.inked(shorts, c.bottom);
        f.patch(shorts, box(-1000, 690, 2000, 30), darker(c.bottom, 0.15));
    }
}

void drawTop(Figure& f, const Child& c)
{
    // Neck first: the collar lies over it.
    const QPainterPath neck = box(-32, 318, 64, 80);
    // The neck runs from 318 to 398, under the torso's neckline at 372 to 387, so only its top
    // shows above the collar.
    f.inked(neck, c.skin);
    f.patch(neck, ellipse({0, 350}, 40, 14), darker(c.skin, 0.2));

    QPainterPath top = torsoPath();
    // A dress is the torso and a flared skirt in one outline, so the top's colour, shade and
    // pattern run over both.
    if (c.bottomKind == Bottom::Dress)
        top = top.united(skirtPath(540, 770, 188));
    f.inked(top, c.top);
    // A little shade down the far side, for roundness.
    f.patch(top, ellipse({175, 600}, 95, 260), darker(c.top, 0.12));
    drawPattern(f, c, top, true);

    if (c.bottomKind == Bottom::Dress) {
        // A waistband cut to the dress outline; with a Band pattern it takes the detail colour and
        // a second band at 730 trims the skirt.
        f.inked(box(-104, 540, 208, 30).intersected(top), c.pattern == Pattern::Band ? c.topDetail : darker(c.top, 0.2), 4.5);
        if (c.pattern == Pattern::Band)
            f.patch(top, box(-1000, 730, 2000, 24), c.topDetail);
    } else if (c.bottomKind == Bottom::Skirt) {
        // The skirt is drawn after the top's pattern, so stripes or dots stay on the top; two
        // folds and a waistband follow.
        const QPainterPath skirt = skirtPath(580, 745, 172);
        f.inked(skirt, c.bottom);
        f.patch(skirt, ellipse({170, 720}, 80, 130), darker(c.bottom, 0.12));
        for (int side : {-1, 1})
            f.line(curve({side * 42.0, 600}, {side * 50.0, 680}, {side * 62.0, 752}), darker(c.bottom, 0.28), 4);
        f.inked(box(-102, 578, 204, 22), darker(c.bottom, 0.2), 4.5);
    }
    // A bib in the bottom's colour over the chest, a small darker square on it, straps up to the
    // shoulders and a round button at each strap's foot.
    if (c.bib) {
        f.inked(roundBox(-64, 470, 128, 150, 10), c.bottom);
        f.inked(roundBox(-28, 512, 56, 40, 6), darker(c.bottom, 0.12), 4);
        for (int side : {-1, 1}) {
            f.inked(band({{side * 54.0, 482}, {side * 78.0, 385}}, 26, Qt::FlatCap), c.bottom, 4.5);
            f.inked(ellipse({side * 46.0, 488}, 9, 9), rgb(0xFFD23A), 3.5);
        }
    }
    // Two collar points meeting at the middle of the neckline and two buttons below them.
    if (c.pattern == Pattern::Collar) {
        for (int side : {-1, 1})
            f.inked(art::polygon({{side * 2.0, 400}, {side * 44.0, 372}, {side * 62.0, 382}, {side * 48.0, 432}}), c.topDetail, 4.5);
        for (double y : {422.0, 452.0})
            f.inked(ellipse({0, y}, 6, 6), c.topDetail, 3);
    }
    if (c.pattern == Pattern::Hood) {
        // The hood lies folded behind the neck; its strings hang in front.
        for (int side : {-1, 1}) {
            // Two strings hang from the neckline to y 476, each ending in a small knot.
            f.line(curve({side * 22.0, 396}, {side * 26.0, 440}, {side * 20.0, 476}), c.topDetail, 5);
            f.inked(ellipse({side * 20.0, 480}, 6, 8), c.topDetail, 3);
        }
        f.inked(roundBox(-70, 520, 140, 66, 18), darker(c.top, 0.12), 4.5);
    }
}

void drawArm(Figure& f, const Child& c, const ArmShape& a)
{
    // The bare arm first, then the sleeve over it: a long sleeve stops 16 short of the wrist, a
    // short one halfway down the upper arm, and a disc at the shoulder rounds the join.
    f.inked(band({a.shoulder, a.elbow, a.wrist}, kArmWidth), c.skin);
    QPainterPath sleeve;
    if (c.longSleeves) {
        sleeve = band({a.shoulder, a.elbow, a.wrist - a.foreDir * 16}, kArmWidth + 10, Qt::FlatCap)
                     .united(ellipse(a.shoulder, 33, 33));
    } else {
        sleeve = band({a.shoulder - a.upperDir * 8, a.shoulder + a.upperDir * kUpperArm * 0.5}, kArmWidth + 14, Qt::FlatCap)
                     .united(ellipse(a.shoulder, 33, 33));
    }
    f.inked(sleeve, c.top);
    // Sleeves carry only stripes and dots; a band or heart stays on the body.
    if (c.pattern == Pattern::Stripes || c.pattern == Pattern::Dots)
        drawPattern(f, c, sleeve, false);
    // A darker cuff from 30 to 14 before the wrist on long sleeves.
    if (c.longSleeves)
        f.inked(band({a.wrist - a.foreDir * 30, a.wrist - a.foreDir * 14}, kArmWidth + 12, Qt::FlatCap), darker(c.top, 0.15), 4.5);
}

void drawHand(Figure& f, const Child& c, const ArmShape& a, Hand hand)
{
    // Example, right arm at rest: d is about (0.09,1), so n is about (-1,0.09); n already points
    // left, towards the body, and is kept.
    const QPointF d = a.foreDir;
    // The thumb lies on the side towards the body; held out level, on top.
    QPointF n(-d.y(), d.x());
    if (n.x() * a.side > 0.01 || (std::abs(n.x()) <= 0.01 && n.y() > 0))
        n = -n;
    const QPointF w = a.wrist;
    QPainterPath shape;
    switch (hand) {
    case Hand::Mitten:
        // A round palm and a small thumb disc 24 off towards n.
        shape = unite({ellipse(w + d * 12, 30, 30), ellipse(w + d * 2 + n * 24, 13, 13)});
        break;
    case Hand::Open: {
        // The palm ellipse is turned along the forearm; four fingers fan from -36 to 36 degrees
        // off d, and the thumb leaves 1.25 radians (about 72 degrees) from d towards n.
        const double along = std::atan2(d.y(), d.x()) * 180 / kPi;
        shape = ellipse(w + d * 16, 34, 30, along);
        for (double k : {-36.0, -12.0, 12.0, 36.0})
            shape = shape.united(band({w + d * 26, w + d * 26 + turn(d, k) * 42}, 16));
        shape = shape.united(band({w + d * 10, w + d * 10 + unit(d * std::cos(1.25) + n * std::sin(1.25)) * 36}, 17));
        break;
    }
    case Hand::Point:
        // A fist, one finger 46 long along the forearm and a thumb towards n.
        shape = unite({ellipse(w + d * 10, 27, 27), band({w + d * 18, w + d * 64}, 15), ellipse(w + d * 4 + n * 20, 12, 12)});
        break;
    }
    // The whole hand is one outline, inked with a thinner line than kLine.
    f.inked(shape, c.skin, 4.5);
}

void drawFace(Figure& f, const Child& c)
{
    for (int side : {-1, 1}) {
        // Eyes at x -50 and 50, y 222; both catchlights sit at the same offset on either eye; the
        // cheeks are 40% of the way from skin to a fixed colour.
        const QPointF eye(side * 50, 222);
        f.flat(ellipse({side * 88.0, 268}, 24, 14), mix(c.skin, rgb(0xFF5A6A), 0.4));
        f.inked(ellipse(eye, 16, 21), kInk, 2);
        f.flat(ellipse(eye + QPointF(5, -7), 6, 7), Qt::white);
        f.flat(ellipse(eye + QPointF(-5, 9), 3, 3), Qt::white);
        if (c.lashes) {
            f.line(curve({side * 62.0, 210}, {side * 70.0, 204}, {side * 76.0, 196}), kInk, 4.5);
            f.line(curve({side * 65.0, 218}, {side * 73.0, 214}, {side * 80.0, 210}), kInk, 4.5);
        }
        f.line(curve({side * 30.0, 183}, {side * 50.0, 170}, {side * 70.0, 180}), kInk, 5);
        if (c.freckles)
            for (QPointF q : {QPointF(70, 250), QPointF(84, 242), QPointF(92, 256), QPointF(78, 262)})
                f.flat(ellipse({side * q.x(), q.y()}, 3.5, 3.5), mix(c.skin, rgb(0x9A4A20), 0.45));
    }
    // The nose is a short curve 55% of the way from skin to ink.
    f.line(curve({-10, 250}, {0, 264}, {10, 250}), mix(c.skin, kInk, 0.55), 4.5);
    // The open mouth is filled, a white strip is cut to its top and a lighter ellipse to its
    // bottom, and the outline is stroked again last so those patches don't hide it.
    if (c.grin) {
        QPainterPath mouth(QPointF(-44, 283));
        mouth.quadTo(0, 292, 44, 283);
        mouth.cubicTo(36, 340, -36, 340, -44, 283);
        mouth.closeSubpath();
        f.inked(mouth, rgb(0x9A1E2E), 4.5);
        f.patch(mouth, box(-60, 270, 120, 24), Qt::white);
        f.patch(mouth, ellipse({0, 324}, 22, 11), rgb(0xFF7A8A));
        f.line(mouth, kInk, 4.5);
    } else {
        // Without a grin, one closed curve from corner to corner dips to y 314.
        f.line(curve({-38, 286}, {-18, 314}, {18, 314}, {38, 286}), kInk, 5.5);
    }
}

void drawGlasses(Figure& f, const Child& c)
{
    // An invalid colour means no glasses. Each rim is stroked twice, thick ink then thinner
    // colour, so the colour shows outlined in ink; arms reach out to the ears at 132 and a bridge
    // joins the rims.
    if (!c.glasses.isValid())
        return;
    for (int side : {-1, 1}) {
        const QPainterPath ring = ellipse({side * 50.0, 222}, 33, 31);
        f.line(ring, kInk, 13);
        f.line(ring, c.glasses, 6.5);
        f.line(curve({side * 83.0, 216}, {side * 108.0, 208}, {side * 132.0, 210}), kInk, 6);
    }
    f.line(curve({-18, 218}, {0, 206}, {18, 218}), kInk, 11);
    f.line(curve({-18, 218}, {0, 206}, {18, 218}), c.glasses, 5);
}

void drawHead(Figure& f, const Child& c)
{
    // Ears first, so the head painted after covers their inner part.
    for (int side : {-1, 1}) {
        f.inked(ellipse({side * 132.0, 228}, 24, 32), c.skin);
        f.line(curve({side * 128.0, 212}, {side * 144.0, 222}, {side * 130.0, 244}), darker(c.skin, 0.25), 4);
    }
    f.inked(ellipse({0, kHeadY}, kHeadRx, kHeadRy), c.skin);
    drawFace(f, c);
}

void hairShine(Figure& f, const Child& c, const QPainterPath& hair)
{
    // A pale streak on the upper left; dark hair (lightness under 80) is lifted 22% towards white,
    // lighter hair 40%.
    f.patch(hair, ellipse({-50, 84}, 52, 17, -22), paler(c.hair, c.hair.lightness() < 80 ? 0.22 : 0.4));
}

// The hair that lies behind the head and body.
void drawHairBack(Figure& f, const Child& c)
{
    const QColor strand = darker(c.hair, 0.25);
    // Only five styles have hair behind the head; the others draw all their hair in front.
    switch (c.hairStyle) {
    case Hair::Pigtails:
        for (int side : {-1, 1}) {
            f.inked(ellipse({side * 192.0, 240}, 50, 86, side * -24), c.hair);
            f.line(curve({side * 178.0, 190}, {side * 200.0, 240}, {side * 196.0, 300}), strand, 4);
        }
        break;
    case Hair::LongBand:
        // The long hair hangs to y 500 behind the shoulders, joined to a cap round the skull.
        f.inked(roundBox(-168, 110, 336, 390, 70).united(skull(16)), c.hair);
        break;
    case Hair::Puffs:
        for (int side : {-1, 1}) {
            const QPainterPath puff = bumpy({side * 112.0, 80}, 62, 10, 20);
            f.inked(puff, c.hair);
            f.patch(puff, ellipse({side * 112.0 - 22, 56}, 22, 12, -30), paler(c.hair, 0.22));
        }
        break;
    case Hair::Ponytail: {
        // One closed shape sweeping out to the left and down to about y 400.
        QPainterPath tail(QPointF(-95, 95));
        tail.cubicTo(-210, 70, -285, 190, -245, 335);
        tail.cubicTo(-232, 390, -186, 400, -192, 340);
        tail.cubicTo(-198, 262, -172, 192, -118, 172);
        tail.closeSubpath();
        f.inked(tail, c.hair);
        f.line(curve({-170, 120}, {-232, 190}, {-222, 320}), strand, 4);
        break;
    }
    case Hair::Bob:
        f.inked(roundBox(-172, 70, 344, 290, 60).united(skull(18)), c.hair);
        break;
    case Hair::Braids:
    case Hair::Spiky:
    case Hair::Cap:
    case Hair::Curls:
    case Hair::Mop:
    case Hair::Parted:
        break;
    }
}

// The hair in front of the head, with its bows and bands.
void drawHairFront(Figure& f, const Child& c)
{
    const QColor strand = darker(c.hair, 0.25);
    QPainterPath hair;
    switch (c.hairStyle) {
    case Hair::Pigtails: {
        // The front hair starts from a skull slightly larger than the head cut above the fringe
        // line, then bumps and side locks are added.
        hair = skull(12).intersected(above(128));
        // Five rounded bumps along the fringe at y 124, each cut to the skull so none sticks out
        // past it.
        for (double x : {-96.0, -52.0, -8.0, 36.0, 80.0})
            hair = hair.united(ellipse({x, 124}, 30, 30).intersected(skull(12)));
        for (int side : {-1, 1})
            hair = hair.united(ellipse({side * 126.0, 160}, 26, 52));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        // Bows at x -152 and 152, over the roots of the pigtails drawn behind.
        for (int side : {-1, 1})
            f.inked(ellipse({side * 152.0, 170}, 16, 22), c.accent, 4.5);
        break;
    }
    case Hair::LongBand: {
        hair = skull(12).intersected(above(140));
        for (int side : {-1, 1})
            hair = hair.united(roundBox(side > 0 ? 110 : -166, 120, 56, 330, 28));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        f.line(curve({6, 52}, {2, 80}, {10, 112}), strand, 4);
        for (int side : {-1, 1})
            f.line(curve({side * 140.0, 200}, {side * 132.0, 320}, {side * 142.0, 430}), strand, 4);
        // The headband along the crown.
        std::vector<QPointF> arc;
        // 17 points from 198 to 342 degrees round a centre at y 196; with y down these lie over
        // the crown, topping out at y 50.
        for (int i = 0; i <= 16; ++i) {
            const double a = (198 + 144.0 * i / 16) * kPi / 180.0;
            arc.push_back(QPointF(std::cos(a) * 140, 196 + std::sin(a) * 146));
        }
        // Stroked 24 wide with round ends into an outline the band can be inked as.
        QPainterPath line(arc.front());
        for (QPointF p : arc)
            line.lineTo(p);
        QPainterPathStroker stroker;
        stroker.setWidth(24);
        stroker.setCapStyle(Qt::RoundCap);
        f.inked(stroker.createStroke(line), c.accent, 4.5);
        break;
    }
    case Hair::Puffs: {
        hair = skull(8).intersected(above(132));
        for (int side : {-1, 1})
            hair = hair.united(ellipse({side * 128.0, 150}, 22, 40));
        f.inked(hair, c.hair);
        for (int side : {-1, 1})
            f.inked(ellipse({side * 92.0, 118}, 28, 14, side * -40), c.accent, 4.5);
        break;
    }
    case Hair::Ponytail: {
        // The cut is closed up through y -200, so the skull is kept above this curve: a fringe
        // swept from the right temple at (172,172) across to (-172,166).
        QPainterPath swept(QPointF(172, 172));
        swept.cubicTo(140, 60, -30, 90, -172, 166);
        swept.lineTo(172, -200);
        swept.lineTo(-172, -200);
        swept.closeSubpath();
        hair = skull(12).intersected(swept);
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        f.line(curve({60, 70}, {-20, 80}, {-90, 130}), strand, 4);
        // A big bow where the tail starts.
        for (int side : {-1, 1})
            f.inked(ellipse({-112 + side * 36.0, 64}, 36, 22, side * -22), c.accent);
        // The knot at (-112,68) sits between the two tilted loops, 36 either side, drawn just
        // before it.
        f.inked(ellipse({-112, 68}, 15, 15), darker(c.accent, 0.15));
        break;
    }
    case Hair::Bob: {
        hair = skull(14).intersected(above(146));
        for (int side : {-1, 1})
            hair = hair.united(roundBox(side > 0 ? 108 : -172, 100, 64, 256, 32));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        for (double x : {-84.0, -36.0, 12.0, 60.0})
            f.line(curve({x + 6, 96}, {x, 120}, {x + 2, 140}), strand, 4);
        // A flower clip.
        QPainterPath petals;
        // Five petals 72 degrees apart, the first straight up, round the clip's centre.
        for (int i = 0; i < 5; ++i) {
            const double a = (i * 72 - 90) * kPi / 180.0;
            petals = petals.united(ellipse(QPointF(-112, 108) + QPointF(std::cos(a), std::sin(a)) * 17, 14, 14));
        }
        f.inked(petals, c.accent, 4);
        f.inked(ellipse({-112, 108}, 10, 10), rgb(0xFFD23A), 3.5);
        break;
    }
    case Hair::Braids: {
        // Each half is the skull cut by a region bounded by the parting at x 5 off the middle and
        // a curve out to the side, so a 10-wide parting shows skin.
        for (int side : {-1, 1}) {
            QPainterPath half(QPointF(side * 5.0, -200));
            half.lineTo(side * 5.0, 62);
            half.cubicTo(side * 60.0, 84, side * 128.0, 108, side * 162.0, 252);
            half.lineTo(side * 400.0, 252);
            half.lineTo(side * 400.0, -200);
            half.closeSubpath();
            const QPainterPath part = skull(12).intersected(half);
            f.inked(part, c.hair);
            hair = hair.united(part);
        }
        hairShine(f, c, hair);
        for (int side : {-1, 1}) {
            const QPointF from(side * 140.0, 240), to(side * 156.0, 540);
            // Seven plaits from (140,240) to (156,540) on each side, tilting -20 and 20 in turn,
            // with a tuft pointing down and a tie at the end.
            for (int i = 0; i < 7; ++i) {
                const QPointF p = from + (to - from) * (i / 6.0);
                f.inked(ellipse(p, 30, 26, side * (i % 2 ? 20 : -20)), c.hair, 4.5);
            }
            f.inked(tuft(to + QPointF(0, 14), 90, 58, 42), c.hair, 4.5);
            f.inked(ellipse(to + QPointF(0, 18), 22, 12), c.accent, 4.5);
        }
        return;
    }
    case Hair::Spiky: {
        hair = skull(10).intersected(above(138));
        std::vector<QPointF> spikes;
        // 15 points from 192 to 348 degrees, odd ones at radius 184 and even ones at 142: seven
        // tips between eight dips.
        for (int i = 0; i <= 14; ++i) {
            const double a = (192 + 156.0 * i / 14) * kPi / 180.0;
            const double r = i % 2 ? 184 : 142;
            spikes.push_back(QPointF(std::cos(a) * r, 192 + std::sin(a) * r * 1.04));
        }
        QPolygonF poly;
        for (QPointF p : spikes)
            poly << p;
        poly << QPointF(0, 200);
        QPainterPath crown;
        crown.addPolygon(poly);
        crown.closeSubpath();
        // The zigzag crown, closed through (0,200), is kept above 150 and merged in; four fringe
        // points then hang down to y 164.
        hair = hair.united(crown.intersected(above(150)));
        for (double x : {-74.0, -24.0, 26.0, 76.0})
            hair = hair.united(art::polygon({{x - 30, 120}, {x + 26, 120}, {x + 10, 164}}));
        for (int side : {-1, 1})
            hair = hair.united(ellipse({side * 130.0, 160}, 20, 40));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        break;
    }
    case Hair::Cap: {
        // Hair shows only at the sides, under the cap; the dome is the skull above 140, with a
        // brim ellipse 160 wide at 144 and a button on top.
        for (int side : {-1, 1})
            f.inked(ellipse({side * 128.0, 168}, 26, 46), c.hair);
        const QPainterPath dome = skull(14).intersected(above(140));
        f.inked(dome, c.accent);
        f.patch(dome, ellipse({-60, 70}, 50, 20, -20), paler(c.accent, 0.35));
        f.line(curve({0, 40}, {-4, 90}, {0, 138}), darker(c.accent, 0.3), 4);
        f.inked(art::starPath({44, 92}, 5, 28, 12, -90), Qt::white, 4);
        f.inked(ellipse({0, 144}, 160, 22), darker(c.accent, 0.12));
        f.inked(ellipse({0, 40}, 12, 10), darker(c.accent, 0.2), 4);
        break;
    }
    case Hair::Curls: {
        hair = skull(8).intersected(above(140));
        // 13 curls from 188 to 352 degrees round the top of the head, then five along the fringe.
        for (int i = 0; i <= 12; ++i) {
            const double a = (188 + 164.0 * i / 12) * kPi / 180.0;
            hair = hair.united(ellipse({std::cos(a) * 146, 194 + std::sin(a) * 152}, 30, 30));
        }
        for (double x : {-88.0, -44.0, 0.0, 44.0, 88.0})
            hair = hair.united(ellipse({x, 130}, 24, 24));
        for (int side : {-1, 1})
            hair = hair.united(ellipse({side * 132.0, 170}, 22, 24));
        f.inked(hair, c.hair);
        for (QPointF q : {QPointF(-70, 80), QPointF(-10, 62), QPointF(50, 76), QPointF(100, 110), QPointF(-110, 118)})
            f.line(curve(q, q + QPointF(14, -16), q + QPointF(26, 2)), paler(c.hair, 0.25), 4);
        break;
    }
    case Hair::Mop: {
        // A bowl cut: a full fringe down to the brows and a tuft on top.
        hair = skull(16).intersected(above(150));
        // Side pieces from y 110 to 206, then two tufts pointing up: -70 degrees leans right, -115
        // left.
        for (int side : {-1, 1})
            hair = hair.united(roundBox(side > 0 ? 100 : -158, 110, 58, 96, 26));
        hair = hair.united(tuft({-6, 52}, -70, 60, 34)).united(tuft({10, 54}, -115, 52, 30));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        for (double x : {-96.0, -56.0, -16.0, 24.0, 64.0, 104.0})
            f.line(curve({x - 4, 112}, {x, 130}, {x + 4, 148}), strand, 4);
        break;
    }
    case Hair::Parted: {
        // Parted on the left, the fringe swept down across to the right.
        QPainterPath cut(QPointF(-172, 200));
        // The cut's lower edge runs from the left temple over the parting at (-56,98), down across
        // to (118,152) and the right temple; the skull above it becomes the hair.
        cut.cubicTo(-162, 120, -112, 100, -56, 98);
        cut.cubicTo(-10, 118, 60, 150, 118, 152);
        cut.cubicTo(150, 153, 166, 172, 172, 206);
        cut.lineTo(172, -200);
        cut.lineTo(-172, -200);
        cut.closeSubpath();
        hair = skull(16).intersected(cut).united(ellipse({16, 62}, 112, 38).intersected(above(100)));
        f.inked(hair, c.hair);
        hairShine(f, c, hair);
        f.line(curve({-58, 40}, {-54, 70}, {-56, 98}), strand, 5);
        f.line(curve({-40, 84}, {20, 100}, {80, 120}, {132, 150}), strand, 4);
        f.line(curve({-20, 60}, {40, 70}, {100, 96}, {150, 140}), strand, 4);
        break;
    }
    }
}

// ---- props ----

void drawBall(Figure& f)
{
    // The ball lies beside the right foot, radius 66, its bottom at y 994 on the shadow.
    const QPointF c(300, 928);
    const QPainterPath ball = ellipse(c, 66, 66);
    f.inked(ball, Qt::white);
    const QColor patch = rgb(0x2A2A30);
    // Five corners 72 degrees apart, the first straight up unless turned.
    const auto pentagon = [](QPointF at, double r, double turnDegrees) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const double a = (i * 72 - 90 + turnDegrees) * kPi / 180.0;
            poly << at + QPointF(std::cos(a), std::sin(a)) * r;
        }
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    };
    f.flat(pentagon(c, 22, 0), patch);
    // Five seams and five patches round the rim, turned 180 and cut to the ball; the outline is
    // then stroked again over them.
    for (int i = 0; i < 5; ++i) {
        const double a = (i * 72 - 90) * kPi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a));
        f.line(curve(c + dir * 20, c + dir * 32, c + dir * 44), patch, 4);
        f.patch(ball, pentagon(c + dir * 66, 24, 180), patch);
    }
    f.line(ball, kInk, kLine);
    f.flat(ellipse(c + QPointF(-26, -30), 12, 7, -40), rgb(0xF4F6FA));
}

void drawProp(Figure& f, const Child& c, const ArmShape& right)
{
    const QPointF w = right.wrist;
    switch (c.prop) {
    case Prop::Balloon: {
        // The balloon's centre is 34 left of the wrist but at a fixed y 110, above the head
        // whatever the arm's pose; the string runs from above the hand to the knot under it.
        const QPointF centre(w.x() - 34, 110);
        QPainterPath string(w + QPointF(0, -10));
        string.cubicTo(w + QPointF(-30, -60), centre + QPointF(20, 150), centre + QPointF(0, 102));
        f.line(string, kInk, 3.5);
        const QPainterPath balloon = ellipse(centre, 80, 94);
        f.inked(balloon, c.propColour);
        f.patch(balloon, ellipse(centre + QPointF(40, 40), 60, 70), darker(c.propColour, 0.15));
        f.inked(art::polygon({centre + QPointF(-12, 104), centre + QPointF(0, 92), centre + QPointF(12, 104)}), c.propColour, 4);
        f.flat(ellipse(centre + QPointF(-32, -38), 16, 28, 25), paler(c.propColour, 0.6));
        break;
    }
    case Prop::Pencil: {
        // Upright at the wrist's x from tip 170 to 644: the body from 250 to 580, then a band and
        // a rounded end.
        const double x = w.x(), top = 170, foot = 640;
        const QPainterPath body = box(x - 22, top + 80, 44, foot - top - 140);
        f.inked(body, c.propColour);
        f.patch(body, box(x - 22, 0, 14, 1000), paler(c.propColour, 0.35));
        f.patch(body, box(x + 8, 0, 14, 1000), darker(c.propColour, 0.15));
        f.inked(art::polygon({{x - 22, top + 80}, {x, top}, {x + 22, top + 80}}), rgb(0xF6D6A8));
        f.inked(art::polygon({{x - 7, top + 25}, {x, top}, {x + 7, top + 25}}), rgb(0x3A3A44), 3.5);
        f.inked(box(x - 24, foot - 60, 48, 26), rgb(0xC8D0DC));
        f.inked(roundBox(x - 22, foot - 36, 44, 40, 12), rgb(0xFF8FB0));
        break;
    }
    case Prop::Book: {
        // The book sits at a fixed spot in front of the body, y 470 to 612, whatever the arms do.
        const QPainterPath cover = roundBox(-92, 470, 184, 142, 8);
        f.inked(cover, c.propColour);
        f.patch(cover, box(-92, 0, 26, 1000), darker(c.propColour, 0.2));
        f.inked(roundBox(-42, 496, 110, 34, 6), rgb(0xFFF6D0), 4);
        f.inked(art::starPath({14, 570}, 5, 22, 10, -90), rgb(0xFFD23A), 4);
        break;
    }
    case Prop::Star: {
        // The star's centre is 84 above the wrist.
        const QPointF centre = w + QPointF(6, -84);
        f.inked(art::starPath(centre, 5, 76, 36, -90), c.propColour);
        f.flat(ellipse(centre + QPointF(-16, -16), 12, 7, -35), paler(c.propColour, 0.7));
        break;
    }
    case Prop::None:
    case Prop::Ball:
    case Prop::Backpack:
        break;
    }
}

void drawChildFigure(Figure& f, const Child& c)
{
    // A soft shadow to stand on.
    f.flat(ellipse({0, 994}, 210, 20), rgb(0xF0C8A0));
    // The ball comes right after the shadow, before anything else, so it lies under all the rest.
    if (c.prop == Prop::Ball)
        drawBall(f);
    drawHairBack(f, c);
    // The pack goes behind the legs and the top; its straps come after the top.
    if (c.prop == Prop::Backpack)
        f.inked(roundBox(-150, 420, 300, 250, 46), c.propColour);
    drawLegs(f, c);
    drawTrousersOrShorts(f, c);
    drawShoes(f, c);
    drawTop(f, c);
    if (c.prop == Prop::Backpack)
        for (int side : {-1, 1})
            f.inked(band({{side * 60.0, 386}, {side * 92.0, 600}}, 30, Qt::FlatCap), darker(c.propColour, 0.15));
    // The book comes before the arms, so the arms and hands lie over it.
    if (c.prop == Prop::Book)
        drawProp(f, c, armShape(1, c.right));

    const ArmShape left = armShape(-1, c.left), right = armShape(1, c.right);
    drawArm(f, c, left);
    drawArm(f, c, right);
    // Other props come after the arms but before the hands, so a hand covers the string or pencil
    // it holds.
    if (c.prop != Prop::Book)
        drawProp(f, c, right);
    drawHand(f, c, left, c.left.hand);
    drawHand(f, c, right, c.right.hand);
    // Head, front hair and glasses last, over everything drawn so far.
    drawHead(f, c);
    drawHairFront(f, c);
    drawGlasses(f, c);
}

} // namespace

const std::vector<ChildPicture>& childPictures()
{
    // Built once on first call, in kChildren order.
    static const std::vector<ChildPicture> pictures = [] {
        std::vector<ChildPicture> all;
        for (const Child& c : kChildren)
            all.push_back({c.file, c.size});
        return all;
    }();
    return pictures;
}

// A file not in kChildren sends nothing. Example: meisje.wmf, 5535 x 8295 with area
// (0.29,0,0.71,1), is fitted into x 1605.15, width 3929.85, the full 8295 high.
void drawChild(ShapeSink& sink, const char* file)
{
    for (const Child& c : kChildren) {
        if (std::strcmp(c.file, file) == 0) {
            Figure f;
            drawChildFigure(f, c);
            const double w = c.size.width(), h = c.size.height();
            f.send(sink, QRectF(c.area.x() * w, c.area.y() * h, c.area.width() * w, c.area.height() * h));
            return;
        }
    }
}

} // namespace artgen
