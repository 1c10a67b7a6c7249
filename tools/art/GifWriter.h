#pragma once
// Turns a drawn ARGB picture into a single-image GIF89a file.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

struct Indexed {
    int width = 0, height = 0;
    std::vector<QRgb> palette;          // at most 256 entries
    std::vector<unsigned char> pixels;  // width*height palette indices
    int transparentIndex = -1;          // -1: fully opaque picture
};

// Reduces `image` to at most 256 colours. Pixels with alpha below 128 map to
// one reserved transparent index; the rest are treated as opaque. An exact
// palette is used when the colours fit, otherwise a median cut.
Indexed quantise(const QImage& image);

// Writes `indexed` with giflib. Returns false (and leaves no half file) on
// failure.
bool writeGif(const Indexed& indexed, const QString& path);

// Convenience: quantise and write.
bool saveGif(const QImage& image, const QString& path);

// Settles antialiased edges of a picture drawn on a transparent ground:
// pixels at least half covered become opaque, blended onto `matte` so the
// edge keeps its outline colour instead of a light fringe; the rest vanish.
QImage hardenEdges(const QImage& image, QColor matte);

} // namespace artgen
