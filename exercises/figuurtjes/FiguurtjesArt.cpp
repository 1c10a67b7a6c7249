/*
 * Draws the sixteen FIGUURTJES figures with QPainter on a 32-unit grid and caches each finished
 * image. figuurtje clamps the index and looks in a cache keyed by index and pixel size. Only on a
 * miss does it make a canvas, scale the painter by pixels / 32 and call the drawing function that
 * tekening picks from its static table. The figure functions share a few helpers: bolletje for an
 * off-centre shaded brush, glans for a highlight, sector for pie wedges and lachje for a face, all
 * measured in grid units round kMidden.
 */
#include "exercises/figuurtjes/FiguurtjesArt.h"

#include "drawing/Drawing.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace art {
namespace {

// Every figure is drawn on a grid of 32 and scaled to the size asked for.
constexpr double kRaster = 32;
// The grid's centre; shapes built round it stay centred whatever size the image is scaled to.
constexpr QPointF kMidden(16, 16);
// Figures pass kLijn plus or minus a few tenths, so the large outer shapes get a heavier edge than
// their small parts.
constexpr double kLijn = 1.4; // the ink outline

// Moves the shading centre up and left by 0.4r and 0.45r and spreads it over 1.7r, so the light
// falls on the upper left of the ball; for r = 12.5 that is an offset of (-5, -5.625) and a radius
// of 21.25.
QBrush bolletje(QPointF c, double r, QColor licht, QColor midden, QColor donker)
{
    return shade(c + QPointF(-r * 0.4, -r * 0.45), r * 1.7, licht, midden, donker);
}

// A small white spot (alpha 210) near the upper left of a ball of radius r, on the side that
// bolletje lights.
void glans(QPainter& p, QPointF c, double r)
{
    flat(p, circle(c + QPointF(-r * 0.38, -r * 0.42), r * 0.24, r * 0.18), QColor(255, 255, 255, 210));
}

// A pie slice of the disc round `c`; angles in degrees, counter-clockwise from 3 o'clock.
QPainterPath sector(QPointF c, double r, double van, double hoek)
{
    // Starting the path at the centre and closing it makes the path include both radii as well as
    // the arc, so filling it gives a wedge rather than a bare arc.
    QPainterPath path(c);
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), van, hoek);
    path.closeSubpath();
    return path;
}

// Two eyes and a smile on a face round `c` of radius `r`.
void lachje(QPainter& p, QPointF c, double r)
{
    // The eyes sit 0.36r to either side and 0.22r above the centre; with r = 13.5 that is about
    // 4.86 across and 2.97 up.
    const double ogenX = r * 0.36, ogenY = -r * 0.22;
    for (double x : {-ogenX, ogenX})
        flat(p, circle(c + QPointF(x, ogenY), r * 0.13, r * 0.19), kInk);
    // The mouth runs from 0.52r left to 0.52r right at 0.2r below the centre and bows down through
    // a control point at 0.85r, so it curves as a smile.
    QPainterPath mond(c + QPointF(-r * 0.52, r * 0.2));
    mond.quadTo(c + QPointF(0, r * 0.85), c + QPointF(r * 0.52, r * 0.2));
    // The pen grows with the face but never falls below 1 grid unit, so a small heart still shows
    // its mouth; the brush is cleared so the open curve is not filled.
    p.setPen(inkPen(std::max(1.0, r * 0.13)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mond);
}

void gezicht(QPainter& p, QColor licht, QColor midden, QColor donker)
{
    // A radius of 13.5 leaves 2.5 grid units between the face and each edge of the grid for the
    // outline.
    const double r = 13.5;
    inked(p, circle(kMidden, r), bolletje(kMidden, r, licht, midden, donker), kLijn + 0.2);
    lachje(p, kMidden, r);
}

void schijf(QPainter& p, QColor licht, QColor midden, QColor donker)
{
    const double r = 12.5;
    inked(p, circle(kMidden, r), bolletje(kMidden, r, licht, midden, donker), kLijn + 0.2);
    glans(p, kMidden, r);
}

// --- the figures -----------------------------------------------------------------

void ballen(QPainter& p)
{
    // Each set runs light, middle, dark, the order in which bolletje takes its three colours.
    const QColor rood[3] = {QColor(0xFF, 0xA8, 0x98), QColor(0xF0, 0x30, 0x24), QColor(0xA0, 0x10, 0x10)};
    const QColor blauw[3] = {QColor(0xA8, 0xD0, 0xFF), QColor(0x2A, 0x6A, 0xE8), QColor(0x12, 0x36, 0x96)};
    // Back row first, so that the front row lies over it.
    const struct { QPointF c; double r; bool isRood; } ballen[] = {
        {{10, 10}, 6.6, false}, {{22, 10}, 6.6, true},
        {{7, 22.5}, 6.2, true}, {{25, 22.5}, 6.2, false}, {{16, 21}, 6.8, false},
    };
    // Every ball gets its own shaded brush and highlight, so the light falls from the same side on
    // each.
    for (const auto& b : ballen) {
        const QColor* k = b.isRood ? rood : blauw;
        inked(p, circle(b.c, b.r), bolletje(b.c, b.r, k[0], k[1], k[2]), kLijn);
        glans(p, b.c, b.r);
    }
}

// Eight 45-degree wedges, starting at 12 o'clock (90 degrees) and alternating dark and yellow. The
// ring is drawn after the fills so it covers their edges, and the yellow hub comes last, over the
// point where the wedges meet.
void sectoren(QPainter& p)
{
    const double r = 14;
    for (int i = 0; i < 8; ++i)
        flat(p, sector(kMidden, r, 90 + 45 * i, 45),
             i % 2 == 0 ? QColor(0x22, 0x20, 0x1E) : QColor(0xFF, 0xDC, 0x1E));
    p.setPen(inkPen(kLijn + 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(circle(kMidden, r));
    inked(p, circle(kMidden, 2.2), QColor(0xFF, 0xDC, 0x1E), 1.0);
}

void blok(QPainter& p)
{
    // An upright cube seen from above a corner.
    const QPointF boven(16, 3), linksBoven(4, 9.5), rechtsBoven(28, 9.5), midden(16, 16), linksOnder(4, 23),
        rechtsOnder(28, 23), onder(16, 29.5);
    // One visible face of the cube, with its colour and the letter printed on it.
    struct Vlak {
        QPointF oorsprong, x, y; // the face as a parallelogram: corner and its two sides
        QColor kleur, letterKleur;
        const char* letter;
    };
    const Vlak vlakken[] = {
        {linksBoven, boven - linksBoven, midden - linksBoven, QColor(0xFF, 0xD8, 0x30), QColor(0xE0, 0x28, 0x20), "C"},
        {linksBoven, midden - linksBoven, linksOnder - linksBoven, QColor(0xF0, 0x48, 0x38), Qt::white, "A"},
        {midden, rechtsBoven - midden, onder - midden, QColor(0x38, 0x78, 0xE8), QColor(0xFF, 0xE8, 0x40), "B"},
    };
    // The letter is set in each face's own 100-unit square, so its size and slant follow the face.
    const QFont font = boldFont(78);
    for (const Vlak& v : vlakken) {
        // QTransform(m11, m12, m21, m22, dx, dy) sends (100, 0) to oorsprong + x and (0, 100) to
        // oorsprong + y, so whatever is drawn in the 100 x 100 square lands sheared on the
        // parallelogram.
        const QTransform naarVlak(v.x.x() / 100, v.x.y() / 100, v.y.x() / 100, v.y.y() / 100, v.oorsprong.x(),
                                  v.oorsprong.y());
        QPainterPath vlak;
        vlak.addRect(QRectF(0, 0, 100, 100));
        inked(p, naarVlak.map(vlak), v.kleur, kLijn);
        const QPainterPath letter = naarVlak.map(textPath(QString::fromLatin1(v.letter), font, {50, 52}));
        flat(p, letter, v.letterKleur);
    }
}

void hemd(QPainter& p)
{
    // The shirt is a single ten-point outline, sleeves included, filled with one light shading.
    const QPainterPath lijf = polygon({{12, 4}, {20, 4}, {27, 6.5}, {31, 13}, {26.5, 15.5}, {26, 30}, {6, 30},
                                       {5.5, 15.5}, {1, 13}, {5, 6.5}});
    inked(p, lijf, shade({10, 8}, 30, Qt::white, QColor(0xF2, 0xF4, 0xF8), QColor(0xC8, 0xCE, 0xDA)), kLijn);
    // The tie: a red blade with blue stripes, under a blue knot.
    const QPainterPath blad = polygon({{14.8, 10.5}, {17.2, 10.5}, {19, 23.5}, {16, 27.5}, {13, 23.5}});
    flat(p, blad, QColor(0xE8, 0x24, 0x20));
    // Diagonal bands start every 5 units from y = 9, five in all; each is 2.2 high and drops 4
    // units from left to right, and flatInside is given the blade as well as the band.
    for (double y = 9; y < 30; y += 5) {
        flatInside(p, blad, polygon({{10, y}, {22, y + 4}, {22, y + 6.2}, {10, y + 2.2}}), QColor(0x20, 0x50, 0xD0));
    }
    // The blade's outline is drawn after the stripes, so the stripes' ends do not show over its
    // edge.
    p.setPen(inkPen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blad);
    inked(p, polygon({{14, 7.5}, {18, 7.5}, {17.3, 11}, {14.7, 11}}), QColor(0x20, 0x50, 0xD0), 1.1);
    // The collar over the knot.
    const QColor kraag(0xF4, 0xF6, 0xFA);
    // The two collar points are drawn after the knot so they overlap its top.
    inked(p, polygon({{12, 4}, {16, 8}, {11.5, 11}}), kraag, 1.1);
    inked(p, polygon({{20, 4}, {16, 8}, {20.5, 11}}), kraag, 1.1);
}

// Each petal is drawn at (afstand, 0) in a frame moved to the centre and turned by 360 / bladeren
// x i - 90 degrees, so the first petal points up; for 6 petals the angles are -90, -30, 30, 90,
// 150 and 210. save and restore keep each turn from adding to the next, and the heart and its
// smile are drawn last, over the petals' inner ends.
void bloem(QPainter& p, int bladeren, double afstand, double rx, double ry, QColor licht, QColor midden,
           QColor donker, double hart, QColor hartLicht, QColor hartDonker)
{
    for (int i = 0; i < bladeren; ++i) {
        p.save();
        p.translate(kMidden);
        p.rotate(360.0 / bladeren * i - 90);
        const QPointF c(afstand, 0);
        // The shading radius takes the larger of the two petal radii so that it covers the whole
        // petal.
        inked(p, circle(c, ry, rx), bolletje(c, std::max(rx, ry), licht, midden, donker), kLijn - 0.2);
        p.restore();
    }
    inked(p, circle(kMidden, hart), shade(kMidden + QPointF(-2.5, -3), hart * 1.8, hartLicht, hartDonker), kLijn);
    lachje(p, kMidden, hart);
}

void wolk(QPainter& p)
{
    // The union gives a single outline, so inked edges the cloud only round its outside and not
    // where the circles overlap.
    QPainterPath w = circle({10.5, 18.5}, 6.5).united(circle({17, 12.5}, 8.2)).united(circle({24, 17.5}, 6.2));
    w = w.united(rounded(QRectF(3.5, 16.5, 25.5, 10.5), 5.2));
    inked(p, w, shade({12, 9}, 24, Qt::white, QColor(0xF6, 0xF9, 0xFF), QColor(0xC4, 0xD2, 0xE6), 0.6), kLijn + 0.1);
}

void zon(QPainter& p)
{
    // The rays are drawn first, and the disc of radius 9.5 then covers their inner ends.
    inked(p, starPath(kMidden, 12, 15.5, 10.5, -90), shade(kMidden, 16, QColor(0xFF, 0xE8, 0x40), QColor(0xFF, 0x98, 0x10)),
          kLijn - 0.2);
    const double r = 9.5;
    inked(p, circle(kMidden, r), bolletje(kMidden, r, QColor(0xFF, 0xFC, 0xC0), QColor(0xFF, 0xE2, 0x30),
                                          QColor(0xF0, 0xA8, 0x00)),
          kLijn);
}

void beker(QPainter& p)
{
    const QBrush goud = shade({11, 7}, 20, QColor(0xFF, 0xF6, 0xB0), QColor(0xF0, 0xC0, 0x20), QColor(0xA8, 0x72, 0x08));
    // Handles: ink under gold, so they read as bent bars.
    QPainterPath hengsels(QPointF(8.5, 7.5));
    hengsels.cubicTo(2, 7, 2, 15, 10, 15.5);
    hengsels.moveTo(23.5, 7.5);
    hengsels.cubicTo(30, 7, 30, 15, 22, 15.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(4.4));
    p.drawPath(hengsels);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x20), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hengsels);
    // Stem, collar and base go down before the bowl; the stem starts at y = 17, above the bowl's
    // bottom at 18.8, so the bowl covers its top.
    inked(p, rounded(QRectF(14.3, 17, 3.4, 7), 1), goud, kLijn - 0.2);
    inked(p, rounded(QRectF(10, 23, 12, 3.2), 1.2), goud, kLijn - 0.2);
    inked(p, rounded(QRectF(7.5, 26, 17, 3.8), 1.4), goud, kLijn);
    QPainterPath kom(QPointF(7, 4.5));
    kom.lineTo(25, 4.5);
    kom.cubicTo(25, 13.5, 21, 18.5, 16, 18.8);
    kom.cubicTo(11, 18.5, 7, 13.5, 7, 4.5);
    inked(p, kom, goud, kLijn);
    // A darker gold shape across the rim at y = 5.2 marks the open top of the bowl.
    flat(p, circle({16, 5.2}, 8.2, 1.5), QColor(0xB8, 0x84, 0x10));
    // A shine down the bowl.
    p.setPen(QPen(QColor(255, 255, 240, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 8), QPointF(12, 13.5));
}

void klok(QPainter& p)
{
    // A pink case with rounded corners, with the white face drawn over it.
    inked(p, rounded(QRectF(2.5, 2.5, 27, 27), 5),
          shade({9, 8}, 30, QColor(0xFF, 0xC8, 0xE4), QColor(0xFF, 0x80, 0xBC), QColor(0xD0, 0x3A, 0x88)), kLijn + 0.1);
    inked(p, rounded(QRectF(7, 7, 18, 18), 2), Qt::white, 1.1);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF m(16, 16);
    // Four ticks at 0, 90, 180 and 270 degrees, each from 6.2 to 7.8 units out from the centre, so
    // they end inside the face's half-width of 9.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        const QPointF richting(std::cos(a), std::sin(a));
        p.drawLine(m + richting * 6.2, m + richting * 7.8);
    }
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m, QPointF(16, 9.6));   // minutes at twelve
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m, QPointF(20.6, 16)); // hours at three
    // The centre dot comes last and covers the point where the two hands meet.
    flat(p, circle(m, 1.4), kInk);
}

void honkbal(QPainter& p)
{
    const double r = 13.5;
    const QPainterPath bal = circle(kMidden, r);
    inked(p, bal, shade({11, 10}, 22, Qt::white, QColor(0xF4, 0xF4, 0xF0), QColor(0xC8, 0xC8, 0xC4), 0.6), kLijn + 0.2);
    p.save();
    // The clip keeps the seams and stitches within the ball; restore removes it again, so it does
    // not reach the caller's later drawing.
    p.setClipPath(bal);
    const struct { double kant; QColor kleur; } naden[] = {{-1, QColor(0xE0, 0x20, 0x20)}, {1, QColor(0x20, 0x48, 0xD8)}};
    for (const auto& n : naden) {
        // A seam bowing in towards the middle, with stitches across it.
        QPainterPath naad(QPointF(16 + n.kant * 10, 4.5));
        naad.cubicTo(16 + n.kant * 3.5, 11, 16 + n.kant * 3.5, 21, 16 + n.kant * 10, 27.5);
        p.setPen(QPen(n.kleur, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(naad);
        // Seven stitches at eighths 1 to 7 of the seam. angleAtPercent gives degrees
        // counter-clockwise, so the tangent in y-down coordinates is (cos a, -sin a), and (sin a,
        // cos a) x 1.6 is at right angles to it: each stitch crosses the seam and is 3.2 units
        // long.
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0;
            const QPointF q = naad.pointAtPercent(t);
            const double a = naad.angleAtPercent(t) * kPi / 180;
            const QPointF dwars(std::sin(a) * 1.6, std::cos(a) * 1.6);
            p.drawLine(q - dwars, q + dwars);
        }
    }
    p.restore();
}

void strandbal(QPainter& p)
{
    const double r = 13.5;
    const QPainterPath bal = circle(kMidden, r);
    QPainterPath links, rechts;
    // The ball is split at x = 16 into a red half and a yellow half, each given to flatInside
    // along with the ball.
    links.addRect(QRectF(0, 0, 16, 32));
    rechts.addRect(QRectF(16, 0, 16, 32));
    flatInside(p, bal, links, QColor(0xF0, 0x30, 0x28));
    flatInside(p, bal, rechts, QColor(0xFF, 0xD0, 0x20));
    // The white band and the blue centre are laid over the two halves, then outlined thinly.
    flat(p, circle(kMidden, 9, r), Qt::white);
    flat(p, circle(kMidden, 4, r), QColor(0x28, 0x70, 0xE8));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(circle(kMidden, 9, r));
    p.drawPath(circle(kMidden, 4, r));
    // Round light over the stripes.
    QRadialGradient licht(QPointF(11, 10), 20);
    licht.setColorAt(0, QColor(255, 255, 255, 110));
    licht.setColorAt(0.6, QColor(255, 255, 255, 0));
    licht.setColorAt(1, QColor(0, 0, 40, 70));
    flat(p, bal, licht);
    flat(p, circle({16, 3.6}, 2.2, 1.4), Qt::white);
    p.setPen(inkPen(kLijn + 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bal);
}

using Tekening = std::function<void(QPainter&)>;

// The table follows the stock order img4 to img19, A then B of each pair, so pair p uses entries
// 2p - 2 and 2p - 1. An index out of range is clamped to the first or last figure instead of
// reading past the table, and the static table is built on the first call.
const Tekening& tekening(int k)
{
    static const Tekening tekeningen[aantalFiguurtjes] = {
        ballen,
        sectoren,
        blok,
        hemd,
        [](QPainter& p) { gezicht(p, QColor(0xE0, 0xF6, 0xFF), QColor(0x80, 0xCC, 0xF6), QColor(0x38, 0x88, 0xC8)); },
        [](QPainter& p) { gezicht(p, QColor(0xFF, 0xE4, 0xA8), QColor(0xFF, 0x9C, 0x2A), QColor(0xD0, 0x5C, 0x08)); },
        [](QPainter& p) {
            bloem(p, 8, 9.8, 5.4, 5.4, QColor(0xE8, 0xB8, 0xFF), QColor(0xA8, 0x4C, 0xE8), QColor(0x68, 0x18, 0xA8), 6.6,
                  QColor(0xFF, 0xE8, 0xFF), QColor(0xF0, 0xA8, 0xF0));
        },
        [](QPainter& p) {
            bloem(p, 6, 9.6, 4.2, 6.4, Qt::white, QColor(0xF6, 0xF6, 0xF8), QColor(0xC8, 0xCC, 0xD8), 6.8,
                  QColor(0xFF, 0xF8, 0x90), QColor(0xFF, 0xC0, 0x10));
        },
        wolk,
        zon,
        beker,
        klok,
        honkbal,
        strandbal,
        [](QPainter& p) { schijf(p, QColor(0xA0, 0xC8, 0xFF), QColor(0x2A, 0x5E, 0xE0), QColor(0x10, 0x2C, 0x8A)); },
        [](QPainter& p) { schijf(p, QColor(0xFF, 0xA8, 0xA0), QColor(0xE8, 0x2A, 0x20), QColor(0x90, 0x10, 0x10)); },
    };
    return tekeningen[std::clamp(k, 0, aantalFiguurtjes - 1)];
}

} // namespace

QImage figuurtje(int k, int pixels)
{
    // Drawn once per figure and size; every window after that shares it.
    static std::map<std::pair<int, int>, QImage> getekend;
    // The key uses the clamped index, so every out-of-range k shares one entry with figure 0 or
    // 15; on a miss operator[] inserts a null image, which the next line detects.
    QImage& image = getekend[{std::clamp(k, 0, aantalFiguurtjes - 1), pixels}];
    if (image.isNull()) {
        image = canvas(pixels, pixels);
        Paint p(image);
        // The grid is scaled to the image, so one unit is pixels / 32 pixels; at 25 pixels the
        // factor is 0.78125.
        p.scale(pixels / kRaster, pixels / kRaster);
        tekening(k)(p);
    }
    return image;
}

} // namespace art
