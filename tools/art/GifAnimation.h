#pragma once
// Writes several pictures as one animated GIF89a file: one shared palette,
// a looping header, and per frame a graphic control block (delay) directly
// followed by its image.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

namespace artgen {

struct AnimationFrame {
    QImage image;
    int delayCs = 10;   // hundredths of a second, 0..65535
    QPoint offset;      // on the logical screen
};

struct Animation {
    QSize screen;
    std::vector<AnimationFrame> frames;
    bool loops = true;  // a NETSCAPE2.0 block: loop for ever
    // Shifts every palette index by this much (mod the palette size), so the
    // same pictures can be written with other bytes.
    int paletteRotation = 0;
};

// The file's bytes; empty when it cannot be encoded.
QByteArray encodeAnimation(const Animation& animation);

} // namespace artgen
