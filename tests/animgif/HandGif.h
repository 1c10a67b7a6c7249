#pragma once
// GIF files made byte by byte, so that a test knows where every block lies.
// Palette: 0 red, 1 green, 2 blue, 3 black (or white, when nothing may end
// in a zero byte before the first graphic control block).
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <vector>

namespace handgif {

struct Frame {
    int colour = 0;      // palette index filling the image
    QRect rect;          // on the logical screen
    int delayCs = 10;
    bool control = true; // has a graphic control block
};

struct File {
    QSize screen{8, 6};
    std::vector<Frame> frames;
    bool zeroBeforeFirst = true; // the colour table's last byte is 0
    bool trailer = true;
};

QByteArray make(const File& file);

// Positions of every 00 21 F9 in `bytes`.
std::vector<qsizetype> cuts(const QByteArray& bytes);

} // namespace handgif
