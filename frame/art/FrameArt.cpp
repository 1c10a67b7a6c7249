#include "frame/art/FrameArt.h"

#include "drawing/Drawing.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Both eyeballs, where the pupils rest when the pointer is mid-screen.
constexpr QPointF kOog[2] = {{26.25, 24.5}, {70.75, 24.5}};
constexpr double kOogRx = 21, kOogRy = 22.5;

// The lids' opening per blink frame: its upper and lower edge, in eye
// heights from the eye's centre (up negative). The upper lid does most of
// the closing, as real lids do.
struct Opening { double upper, lower; };
constexpr Opening kOpening[4] = {{-0.80, 1.10}, {-0.15, 0.85}, {0.36, 0.60}, {0.5, 0.5}};

QPainterPath eyeball(QPointF c) { return circle(c, kOogRx, kOogRy); }

QImage tekenOogbollen()
{
    QImage image = canvas(97, 49);
    Paint p(image);
    for (QPointF c : kOog)
        inked(p, eyeball(c),
              shade(c + QPointF(-6, -8), 30, Qt::white, QColor(0xF4, 0xF6, 0xFA), QColor(0xC4, 0xCC, 0xDA), 0.5),
              1.6);
    return image;
}

QImage tekenOogleden(int beeld)
{
    const Opening open = kOpening[std::clamp(beeld, 0, 3)];
    QImage image = canvas(97, 49);
    Paint p(image);
    for (QPointF c : kOog) {
        // The lid covers the eyeball and a hair more, so no white peeps out.
        const QPainterPath lid = circle(c, kOogRx + 1.2, kOogRy + 1.2);
        const double top = c.y() + open.upper * kOogRy, bottom = c.y() + open.lower * kOogRy;
        QPainterPath hole;
        if (bottom > top)
            hole = circle({c.x(), (top + bottom) / 2}, kOogRx * 1.15, (bottom - top) / 2).intersected(eyeball(c));
        const QPainterPath shape = lid.subtracted(hole);
        inked(p, shape,
              shade(c + QPointF(-7, -10), 34, QColor(0xFF, 0x80, 0x70), QColor(0xF0, 0x2C, 0x22), QColor(0xB0, 0x10, 0x10)),
              1.5);
        if (bottom > top) {
            // The lash line: the lid's lower edge drawn boldly.
            p.save();
            QPainterPath above;
            above.addRect(QRectF(c.x() - 30, c.y() - 30, 60, (top + bottom) / 2 - (c.y() - 30)));
            p.setClipPath(shape.intersected(above));
            p.setPen(inkPen(2.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(hole);
            p.restore();
        } else {
            // Closed: only the line where the lids meet.
            QPainterPath line(QPointF(c.x() - kOogRx * 0.86, top - 1));
            line.quadTo(QPointF(c.x(), top + 5), QPointF(c.x() + kOogRx * 0.86, top - 1));
            p.setPen(inkPen(1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
    }
    return image;
}

QImage tekenPupil()
{
    QImage image = canvas(25, 25);
    Paint p(image);
    inked(p, circle({12.5, 12.5}, 11.4),
          shade({9, 8}, 16, QColor(0x70, 0x70, 0x7A), QColor(0x3C, 0x3C, 0x44), QColor(0x22, 0x22, 0x28)), 1.2);
    flat(p, circle({8.8, 8.6}, 2.8), QColor(255, 255, 255, 220));
    return image;
}

QImage tekenIcoonHelp()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    // Pages showing at the bottom and side, then the cover.
    inked(p, rounded(QRectF(8, 6, 29, 33), 2.5), Qt::white, 1.7);
    p.setPen(QPen(QColor(0xB0, 0xA0, 0xC0), 1.0));
    p.drawLine(QPointF(10, 36.8), QPointF(35, 36.8));
    p.drawLine(QPointF(34.8, 9), QPointF(34.8, 35));
    inked(p, rounded(QRectF(5, 3, 28, 32), 2.5), shade({12, 8}, 38, QColor(0xB0, 0x6C, 0xE8), QColor(0x6A, 0x2A, 0xA8)), 1.8);
    // Spine.
    flat(p, rounded(QRectF(6, 4, 4, 30), 1.5), QColor(0x52, 0x1C, 0x8C));
    const QPainterPath mark = textPath(QStringLiteral("?"), boldFont(28), QPointF(20.5, 19));
    p.setPen(inkPen(2.6));
    p.setBrush(kInk);
    p.drawPath(mark);
    flat(p, mark, QColor(0xFF, 0xE0, 0x30));
    return image;
}

QImage tekenIcoonInstellen()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    const QColor steel(0xC8, 0xD0, 0xDC), steelDark(0x6E, 0x7A, 0x8E);
    // The three fan out from one spot low in the middle, so each keeps its
    // own head clear: hammer to the left, spanner to the right, the
    // screwdriver upright in front. Each is drawn pointing up from (0, 0).
    // Spanner: open jaw on top.
    p.save();
    p.translate(18, 41);
    p.rotate(24);
    QPainterPath spanner = rounded(QRectF(-2.6, -30, 5.2, 26), 2.2).united(circle({0, -31}, 7));
    spanner = spanner.subtracted(rounded(QRectF(-2.7, -42, 5.4, 12.5), 1));
    spanner = spanner.united(circle({0, -4}, 3.6));
    inked(p, spanner, shade({-3, -34}, 30, Qt::white, steel), 1.5);
    p.restore();
    // Hammer: wooden handle, steel head with its face to the upper left.
    p.save();
    p.translate(24, 41);
    p.rotate(-24);
    inked(p, rounded(QRectF(-2.3, -30, 4.6, 28), 2), QColor(0xD8, 0x9A, 0x50), 1.5);
    inked(p, polygon({{-8, -36.5}, {2, -36.5}, {8, -39}, {7, -32}, {2, -29.5}, {-8, -29.5}}),
          shade({-6, -37}, 18, Qt::white, QColor(0x7A, 0x86, 0x98)), 1.6);
    inked(p, rounded(QRectF(-10, -37.5, 3.5, 9), 1), steelDark, 1.3);
    p.restore();
    // Screwdriver: steel shaft with a flat tip, red handle with a shine.
    inked(p, polygon({{20, 24}, {20, 8.5}, {19.3, 5.5}, {22.7, 5.5}, {22, 8.5}, {22, 24}}), steel, 1.3);
    inked(p, rounded(QRectF(18.6, 21.5, 4.8, 3.5), 1), steelDark, 1.2);
    inked(p, rounded(QRectF(16.5, 24.5, 9, 16), 3.5), shade({18.5, 27}, 16, QColor(0xFF, 0x80, 0x70), QColor(0xD8, 0x24, 0x24)), 1.6);
    p.setPen(QPen(QColor(0xFF, 0xC0, 0xB8), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.2, 27.5), QPointF(19.2, 37));
    return image;
}

QImage tekenIcoonSpieken()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    const QColor coat(0xC8, 0xA0, 0x6A), skin(0xFF, 0xD0, 0xA8), hat(0x3A, 0x3A, 0x4A);
    // Coat with a turned-up collar.
    QPainterPath shoulders(QPointF(4, 42));
    shoulders.cubicTo(4, 33, 12, 30, 21, 30);
    shoulders.cubicTo(30, 30, 38, 33, 38, 42);
    shoulders.closeSubpath();
    inked(p, shoulders, coat, 1.7);
    inked(p, polygon({{21, 34}, {11, 28}, {9, 38}}), QColor(0xB0, 0x86, 0x50), 1.4);
    inked(p, polygon({{21, 34}, {31, 28}, {33, 38}}), QColor(0xB0, 0x86, 0x50), 1.4);
    // Face.
    inked(p, circle({21, 21}, 10.5, 11), skin, 1.7);
    // Dark glasses.
    p.setPen(inkPen(1.4));
    p.drawLine(QPointF(11, 19.5), QPointF(31, 19.5));
    for (double x : {16.0, 26.0}) {
        inked(p, rounded(QRectF(x - 4.8, 17, 9.6, 6.4), 2.5), QColor(0x1A, 0x1A, 0x22), 1.2);
        flat(p, rounded(QRectF(x - 3.2, 18.2, 3, 1.6), 0.8), QColor(0x9A, 0xB0, 0xD0));
    }
    // Sly grin.
    p.setPen(inkPen(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(16, 23, 10, 6), 200 * 16, 120 * 16);
    // Hat: brim and crown with a band.
    inked(p, circle({21, 13}, 17, 3.8), hat, 1.6);
    QPainterPath crown(QPointF(11, 13));
    crown.cubicTo(11, 5, 13, 1.5, 21, 1.5);
    crown.cubicTo(29, 1.5, 31, 5, 31, 13);
    crown.closeSubpath();
    inked(p, crown, hat, 1.6);
    flat(p, QPainterPath(rounded(QRectF(11.5, 9, 19, 3), 0.5)), QColor(0xE5, 0x39, 0x35));
    return image;
}

QImage tekenIcoonRekenen()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    inked(p, rounded(QRectF(6, 2, 30, 38), 4), shade({12, 6}, 44, QColor(0x6C, 0xB4, 0xF8), QColor(0x1E, 0x5C, 0xB0)), 1.8);
    inked(p, rounded(QRectF(9.5, 5.5, 23, 9), 1.5), QColor(0xCC, 0xF0, 0xC0), 1.3);
    QFont digits = boldFont(8);
    p.setFont(digits);
    p.setPen(QColor(0x1A, 0x3A, 0x1A));
    p.drawText(QRectF(10, 5.5, 21, 9), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("123"));
    const QColor keys[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x8F, 0x00)};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF key(9.5 + col * 6, 17.5 + row * 5.5, 4.6, 4.2);
            QColor c = keys[col];
            if (row == 3 && col == 3)
                c = QColor(0xE5, 0x39, 0x35);
            inked(p, rounded(key, 1), c, 0.9);
        }
    }
    return image;
}

} // namespace

// Each picture is drawn the first time a window asks for it; every window
// after that shares its pixels.
QImage oogbollen() { return drawnOnce<tekenOogbollen>(); }

QImage oogleden(int beeld)
{
    static const QImage leden[4] = {tekenOogleden(0), tekenOogleden(1), tekenOogleden(2), tekenOogleden(3)};
    return leden[std::clamp(beeld, 0, 3)];
}

QImage pupil() { return drawnOnce<tekenPupil>(); }
QImage icoonHelp() { return drawnOnce<tekenIcoonHelp>(); }
QImage icoonSpieken() { return drawnOnce<tekenIcoonSpieken>(); }
QImage icoonRekenen() { return drawnOnce<tekenIcoonRekenen>(); }
QImage icoonInstellen() { return drawnOnce<tekenIcoonInstellen>(); }

} // namespace art
