#include "tools/art/CalculatorArt.h"

#include "drawing/Drawing.h"

#include <vector>

namespace artgen {
namespace {

using namespace art;

// The window lays the body at 3720,480 and its own controls round it; the
// places below are theirs, in twips of the window, so the sockets follow.
constexpr int kBodyLeft = 3720, kBodyTop = 480;

QRectF place(int left, int top, int width, int height)
{
    return QRectF((left - kBodyLeft) / 15.0, (top - kBodyTop) / 15.0, width / 15.0, height / 15.0);
}

struct Key { QRectF at; QColor face; };

std::vector<Key> keys()
{
    const QColor grey(0xE0, 0xE0, 0xE0);
    std::vector<Key> out;
    const int lefts[] = {3960, 4920, 5880, 7080};
    const int tops[] = {2160, 3120, 4080, 5040};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (!(row == 3 && col == 1)) // the spot beside "0" has no key
                out.push_back({place(lefts[col], tops[row], 735, 720), grey});
    out.push_back({place(3960, 6000, 1695, 720), QColor(0xFF, 0xC0, 0x80)}); // "Wissen"
    out.push_back({place(6120, 6000, 1695, 720), QColor(0xF0, 0xF0, 0xF0)}); // "Sluiten"
    return out;
}

const QColor kSocket(0x14, 0x3A, 0x72);

} // namespace

QImage drawCalculator()
{
    QImage image = canvas(289, 433);
    Paint p(image);
    const QRectF body(2, 2, 285, 429);
    inked(p, rounded(body, 26), shade({70, 40}, 470, QColor(0x8C, 0xCC, 0xFF), QColor(0x3C, 0x8E, 0xE4), QColor(0x1C, 0x58, 0xAC), 0.5), 2.6);
    // A soft rim of light along the top and left.
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(body.adjusted(4, 4, -4, -4), 22));

    // Solar cells and three cheerful buttons of light.
    inked(p, rounded(QRectF(16, 13, 112, 24), 3), QColor(0x3A, 0x30, 0x4E), 1.4);
    p.setPen(QPen(QColor(0x6A, 0x60, 0x88), 1.2));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(16 + i * 28, 15), QPointF(16 + i * 28, 35));
    flat(p, QPainterPath(rounded(QRectF(19, 15, 22, 6), 2)), QColor(255, 255, 255, 60));
    const QColor lamps[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xD2, 0x3A), QColor(0x4C, 0xC0, 0x3A)};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(212 + i * 24, 25);
        inked(p, circle(c, 7), shade(c + QPointF(-2, -3), 9, Qt::white, lamps[i]), 1.4);
    }

    // The display and, beside it, the window of the sign label.
    const QRectF display = place(3960, 1320, 3375, 615), sign = place(7320, 1200, 495, 855);
    inked(p, rounded(display.united(sign).adjusted(-6, -4, 6, 4), 7), kSocket, 1.6);
    inked(p, rounded(display.adjusted(0, 0, -1, 0), 2), QColor(0xFF, 0xFF, 0xC0), 1.0);
    inked(p, rounded(sign.adjusted(2, 1, -1, -1), 3), QColor(0xFF, 0xFF, 0xE0), 1.0);

    // A socket for every key, the key's own face inside it.
    for (const Key& k : keys()) {
        inked(p, rounded(k.at.adjusted(-3.5, -3.5, 3.5, 3.5), 7), kSocket, 1.4);
        flat(p, rounded(k.at.adjusted(-1, 1, 1, 3), 5), QColor(0x0A, 0x24, 0x4E));
        inked(p, rounded(k.at, 5), k.face, 1.0);
    }
    // A star sticker where no key is.
    const QRectF free = place(4920, 5040, 735, 720);
    inked(p, starPath(free.center(), 5, 17, 8, -90), shade(free.center() + QPointF(-4, -5), 20, QColor(0xFF, 0xF4, 0x9A), QColor(0xFF, 0xC8, 0x10)), 1.6);
    return image;
}

} // namespace artgen
