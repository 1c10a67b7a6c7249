#include "shell/art/WindowArt.h"

#include "drawing/Drawing.h"
#include "drawing/Owl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <cmath>

namespace art {
namespace {

// A fat arrow from `from` to `to`.
void arrow(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const double shaft = 3.6, head = 8.5, headLength = 10;
    const QPointF neck = to - u * headLength;
    inked(p, polygon({from + n * shaft, neck + n * shaft, neck + n * head, to,
                      neck - n * head, neck - n * shaft, from - n * shaft}),
          colour, 1.7);
}

// The exit icons: an open door with an arrow going out of it or coming in.
QImage doorIcon(QPointF arrowFrom, QPointF arrowTo, QColor arrowColour)
{
    QImage image = canvas(42, 42);
    Paint p(image);
    // Frame and dark doorway.
    inked(p, rounded(QRectF(9, 3, 22, 36), 1.5), QColor(0x8A, 0x5A, 0x2A), 1.8);
    flat(p, rounded(QRectF(12, 6, 16, 33), 1), QColor(0x3A, 0x2A, 0x4A));
    // Open leaf, seen at an angle.
    QPainterPath leaf = polygon({{12, 6}, {3, 2.5}, {3, 41.5}, {12, 39}});
    inked(p, leaf, QColor(0xC8, 0x84, 0x3E), 1.6);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A), 1.0));
    p.drawLine(QPointF(5.5, 9), QPointF(9.5, 10.5));
    p.drawLine(QPointF(5.5, 34), QPointF(9.5, 33));
    flat(p, circle({5.5, 22}, 1.4), QColor(0xFF, 0xD2, 0x3A));
    // Floor line.
    p.setPen(inkPen(1.6));
    p.drawLine(QPointF(2, 40.5), QPointF(40, 40.5));
    arrow(p, arrowFrom, arrowTo, arrowColour);
    return image;
}

// The letter i of the information icons: dot, stem, foot and the serif at
// the top left of the stem.
void letterI(QPainter& p, QColor colour, QPointF dot, double dotRadius, QRectF stem, QRectF foot, QRectF serif)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(dot, dotRadius, dotRadius);
    p.drawPath(rounded(stem, 2));
    p.drawPath(rounded(foot, 1.5));
    p.drawPath(rounded(serif, 1.2));
}

} // namespace

QImage logoMirdax()
{
    QImage image = canvas(217, 145);
    Paint p(image);
    // A soft card so the logo reads as one thing on the grey window.
    inked(p, rounded(QRectF(3, 3, 211, 139), 16), QColor(0xFF, 0xFD, 0xF2), 2.2);
    // Stars round the owl.
    star(p, {38, 26}, 10, QColor(0xFF, 0xD2, 0x3A), 10);
    star(p, {66, 12}, 6, QColor(0xFF, 0x6F, 0xA8), -8);
    star(p, {178, 24}, 10, QColor(0x4F, 0xC3, 0xF7), -12);
    star(p, {152, 10}, 6, QColor(0x7C, 0xD0, 0x4C), 6);
    // The pencil the owl perches on.
    QPainterPath pencil = polygon({{62, 56}, {148, 56}, {160, 60.5}, {148, 65}, {62, 65}});
    inked(p, pencil, QColor(0xFF, 0xC1, 0x2E), 1.8);
    inked(p, polygon({{148, 56}, {160, 60.5}, {148, 65}}), QColor(0xF5, 0xD6, 0xA8), 1.6);
    flat(p, polygon({{156, 59}, {160, 60.5}, {156, 62}}), kInk);
    inked(p, rounded(QRectF(54, 56, 10, 9), 2.5), QColor(0xFF, 0x8A, 0xA8), 1.6);
    // The owl.
    owl(p, QRectF(82, 2, 52, 60));
    // Wordmark, every letter its own bright colour.
    const QString word = QStringLiteral("MIRDAX");
    const QColor colours[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0x8F, 0x00), QColor(0x43, 0xA0, 0x47),
                              QColor(0x1E, 0x88, 0xE5), QColor(0x8E, 0x44, 0xAD), QColor(0xE9, 0x1E, 0x63)};
    const QFont font = boldFont(48);
    const QFontMetricsF metrics(font);
    std::vector<QPainterPath> letters;
    QRectF all;
    double x = 0;
    for (int i = 0; i < word.size(); ++i) {
        QPainterPath letter;
        letter.addText(x, 0, font, word.mid(i, 1));
        x += metrics.horizontalAdvance(word.mid(i, 1)) + 1.5;
        all = all.united(letter.boundingRect());
        letters.push_back(letter);
    }
    const QRectF target(12, 72, 193, 44);
    const double scale = std::min(target.width() / all.width(), target.height() / all.height());
    QTransform fit;
    fit.translate(target.center().x(), target.center().y());
    fit.scale(scale, scale);
    fit.translate(-all.center().x(), -all.center().y());
    for (size_t i = 0; i < letters.size(); ++i) {
        const QPainterPath shape = fit.map(letters[i]);
        // A chunky dark rim first, then the colour on top.
        QPen rim(kInk, 4.5);
        rim.setJoinStyle(Qt::RoundJoin);
        p.setPen(rim);
        p.setBrush(kInk);
        p.drawPath(shape.translated(1.5, 1.5));
        p.drawPath(shape);
        flat(p, shape, colours[i % 6]);
    }
    // Subtitle.
    QFont small = boldFont(14);
    small.setItalic(true);
    p.setFont(small);
    p.setPen(QColor(0x1A, 0x3A, 0x9A));
    p.drawText(QRectF(3, 118, 211, 20), Qt::AlignCenter, QStringLiteral("educatieve software"));
    return image;
}

namespace {

QImage tekenInfo1()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    inked(p, circle({21, 21}, 18), shade({15, 14}, 26, QColor(0x7C, 0xC0, 0xFF), QColor(0x15, 0x5F, 0xC0)), 2.0);
    letterI(p, Qt::white, {21, 11.5}, 3.3, {17.8, 17, 6.4, 15.5}, {15.5, 30, 11, 3.5}, {16, 17, 6, 3.2});
    return image;
}

QImage tekenInfo2()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    // Rays.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * kPi / 180.0;
        const QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
        const QPointF c(21, 21);
        inked(p, polygon({c + u * 14 + n * 3, c + u * 20.5, c + u * 14 - n * 3}), QColor(0xFF, 0x98, 0x00), 1.2);
    }
    inked(p, circle({21, 21}, 15), shade({17, 16}, 20, QColor(0xFF, 0xFF, 0xC0), QColor(0xFF, 0xD0, 0x20)), 2.0);
    letterI(p, QColor(0x1A, 0x3A, 0x9A), {21, 12.5}, 3.0, {18.2, 17.5, 5.6, 13.5}, {16, 28.5, 10, 3.2}, {16.5, 17.5, 5.5, 3});
    return image;
}

} // namespace

// PIRAMIDE's answer frame blinks these on every opening, the menu too.
QImage icoonInfo1() { return drawnOnce<tekenInfo1>(); }
QImage icoonInfo2() { return drawnOnce<tekenInfo2>(); }

QImage icoonOverMirdax()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    inked(p, circle({21, 21}, 19.5), shade({14, 12}, 30, QColor(0xD8, 0xF2, 0xFF), QColor(0x6C, 0xC4, 0xF0)), 1.8);
    owl(p, QRectF(7, 6, 28, 31));
    star(p, {35, 8}, 4.5, QColor(0xFF, 0xD2, 0x3A));
    return image;
}

QImage icoonMuziekKeuze()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    // The list to choose from.
    inked(p, rounded(QRectF(3, 3, 24, 31), 2.5), Qt::white, 1.7);
    const QColor bullets[] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0x8F, 0x00)};
    for (int i = 0; i < 4; ++i) {
        const double y = 9 + i * 6.5;
        flat(p, circle({8, y}, 2.1), bullets[i]);
        p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, y), QPointF(i == 1 ? 18 : 22, y));
    }
    // Tick next to the chosen one.
    p.setPen(QPen(QColor(0x2E, 0x9E, 0x3A), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(19, 15), QPointF(21, 17.5), QPointF(25, 12)}));
    // A pair of joined notes in front.
    const QColor note(0x8E, 0x44, 0xAD);
    QPainterPath beam = polygon({{25, 15}, {39, 11}, {39, 16}, {25, 20}});
    inked(p, beam, note, 1.5);
    inked(p, rounded(QRectF(24.5, 16, 3.2, 20), 1), note, 1.3);
    inked(p, rounded(QRectF(36.0, 12, 3.2, 20), 1), note, 1.3);
    for (QPointF c : {QPointF(22.5, 36), QPointF(34, 32)}) {
        p.save();
        p.translate(c);
        p.rotate(-20);
        inked(p, circle({0, 0}, 5, 3.8), note, 1.5);
        p.restore();
    }
    return image;
}

namespace {

QImage tekenMuziek()
{
    QImage image = canvas(42, 42);
    Paint p(image);
    // Speaker box and cone.
    inked(p, polygon({{4, 15}, {12, 15}, {23, 5}, {23, 37}, {12, 27}, {4, 27}}),
          shade({10, 14}, 26, QColor(0x9C, 0xB8, 0xE8), QColor(0x3A, 0x5A, 0xA8)), 1.8);
    inked(p, rounded(QRectF(3, 14, 9, 14), 2), QColor(0x2E, 0x3E, 0x6E), 1.8);
    // Sound waves.
    p.setBrush(Qt::NoBrush);
    const QColor waves[] = {QColor(0x43, 0xA0, 0x47), QColor(0xFF, 0x8F, 0x00), QColor(0xE5, 0x39, 0x35)};
    for (int i = 0; i < 3; ++i) {
        const double r = 6 + i * 5.5;
        const QRectF arcBox(21 - r, 21 - r, 2 * r, 2 * r);
        p.setPen(QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arcBox, -45 * 16, 90 * 16);
        p.setPen(QPen(waves[i], 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arcBox, -45 * 16, 90 * 16);
    }
    return image;
}

QImage tekenAfsluiten() { return doorIcon({40.5, 23}, {15, 23}, QColor(0x3C, 0xC0, 0x3A)); }

} // namespace

// Every exercise window shows these two: drawn once, then shared.
QImage icoonMuziek() { return drawnOnce<tekenMuziek>(); }

QImage icoonAfsluitenMenu() { return doorIcon({16, 23}, {40.5, 23}, QColor(0xE5, 0x2B, 0x2B)); }

QImage icoonAfsluiten() { return drawnOnce<tekenAfsluiten>(); }

QImage achtergrondInfo()
{
    QImage image = canvas(252, 141);
    Paint p(image);
    // A speech bubble whose tail points down and left, where the dog sits.
    QPainterPath bubble = rounded(QRectF(3, 3, 246, 109), 14);
    QPainterPath tail(QPointF(44, 108));
    tail.cubicTo(40, 120, 26, 131, 8, 138);
    tail.cubicTo(36, 135, 60, 126, 78, 108);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    // A coloured rim, then the pale face inside it.
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xA7, 0x26));
    p.drawPath(bubble);
    QPainterPath inner = rounded(QRectF(8.5, 8.5, 235, 98), 9);
    QLinearGradient face(0, 8, 0, 106);
    face.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF4));
    face.setColorAt(1.0, QColor(0xFF, 0xF6, 0xD0));
    p.setPen(QPen(QColor(0xE0, 0x80, 0x10), 1.2));
    p.setBrush(face);
    p.drawPath(inner);
    // Little dots along the rim for cheer, clear of the text.
    const QColor dots[] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xEB, 0x3B)};
    int k = 0;
    for (double x = 30; x <= 226; x += 28, ++k) {
        flat(p, circle({x, 5.8}, 1.6), dots[k % 4]);
        if (x > 90 && x < 200)
            flat(p, circle({x, 109.3}, 1.6), dots[(k + 2) % 4]);
    }
    // Stars on the lower rim, below the greeting.
    star(p, {229, 110}, 7.5, QColor(0xFF, 0xD2, 0x3A), 10);
    star(p, {211, 112}, 5, QColor(0xFF, 0x6F, 0xA8), -10);
    return image;
}

} // namespace art
