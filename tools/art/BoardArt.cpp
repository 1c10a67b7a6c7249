/*
 * Paints an empty blackboard at whatever pixel size it is given: a rounded wooden frame with grain
 * lines, a green board set in by the frame depth, a screw in each corner, and chalk and a sponge
 * on the bottom rail. Every measure comes from the width, the height or the frame depth, so small
 * and large boards keep one look.
 */
#include "tools/art/BoardArt.h"

#include "drawing/Drawing.h"

#include <algorithm>

namespace artgen {

using namespace art;

QImage drawBlackboard(QSize pixels)
{
    const double w = pixels.width(), h = pixels.height();
    // The frame depth is 6 pixels plus 3% of the shorter side: a 400 x 300 board gets 6 + 9 = 15.
    const double frame = 6 + std::min(w, h) * 0.03;
    QImage image = canvas(pixels.width(), pixels.height());
    Paint p(image);
    // The wooden frame, its grain along the sides.
    const QPainterPath wood = rounded(QRectF(1, 1, w - 2, h - 2), frame * 0.7);
    inked(p, wood, shade({w * 0.25, 0}, w, QColor(0xE8, 0xAE, 0x6A), QColor(0xC0, 0x80, 0x44), QColor(0x94, 0x5A, 0x2A)), 2.0);
    const QRectF inside(frame, frame, w - 2 * frame, h - 2 * frame);
    p.save();
    // The clip leaves only the frame outside the board, so grain lines never mark the board;
    // restore drops it before the board is painted.
    p.setClipPath(wood.subtracted(rounded(inside, 2)));
    p.setPen(QPen(QColor(0xA0, 0x66, 0x30), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Each fraction gives one grain line on every side, at that part of the frame's depth.
    for (double f : {0.3, 0.62}) {
        p.drawLine(QPointF(frame * 1.2, frame * f + 1), QPointF(w * 0.45, frame * f + 1.5));
        p.drawLine(QPointF(w * 0.55, h - frame * f - 1), QPointF(w - frame * 1.2, h - frame * f - 1.5));
        p.drawLine(QPointF(frame * f + 1, h * 0.3), QPointF(frame * f + 1, h * 0.75));
        p.drawLine(QPointF(w - frame * f - 1, h * 0.2), QPointF(w - frame * f - 1, h * 0.6));
    }
    p.restore();
    // The board: dark green, a touch lighter where the light falls.
    inked(p, rounded(inside, 2), shade(inside.topLeft() + QPointF(w * 0.2, h * 0.1), w * 0.9,
                                      QColor(0x2E, 0x7A, 0x4E), QColor(0x22, 0x62, 0x3E), QColor(0x18, 0x4A, 0x2E)), 1.6);
    // Screws in the corners.
    for (QPointF c : {QPointF(frame / 2 + 0.5, frame / 2 + 0.5), QPointF(w - frame / 2 - 0.5, frame / 2 + 0.5),
                      QPointF(frame / 2 + 0.5, h - frame / 2 - 0.5), QPointF(w - frame / 2 - 0.5, h - frame / 2 - 0.5)})
        inked(p, circle(c, frame * 0.2), QColor(0xD8, 0xDC, 0xE4), 0.8);
    // Chalk and a sponge on the lower frame.
    const double ledge = h - frame / 2;
    inked(p, rounded(QRectF(w * 0.58, ledge - frame * 0.22, w * 0.09, frame * 0.44), frame * 0.2), Qt::white, 0.9);
    inked(p, rounded(QRectF(w * 0.72, ledge - frame * 0.36, w * 0.13, frame * 0.72), frame * 0.15), QColor(0xFF, 0xD2, 0x3A), 1.0);
    // The sponge's lower strip, painted after the sponge so it lies on top.
    flat(p, QPainterPath(rounded(QRectF(w * 0.72 + 1, ledge + frame * 0.05, w * 0.13 - 2, frame * 0.25), 0.5)), QColor(0x3A, 0x6A, 0xC8));
    return image;
}

} // namespace artgen
