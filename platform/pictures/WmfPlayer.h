#pragma once
// Plays Windows Metafiles (placeable or plain) onto a QImage with QPainter.
#include <QByteArray>
#include <QImage>

namespace platform {

// Largest picture the player will make, in pixels per side; bigger pictures
// are scaled down to fit, keeping their shape.
inline constexpr int kMaxWmfPixels = 4096;

// True when `data` starts with the placeable key or a plausible WMF header.
bool looksLikeWmf(const QByteArray& data);

// Draws the metafile onto a transparent ARGB32 image. A placeable file is
// sized from its bounding box (extent * 96 / units per inch); a plain one
// from its first window extent, taken as pixels.
// A broken file (bad header or size, a record that is too short, runs past
// the end or names an unknown object, too many records or too much to
// draw) yields a null image; the whole file is checked and its drawing
// costed before a pixel is drawn. A file whose records end cleanly without
// an EOF record yields what was drawn. Shapes reaching far beyond the
// picture are cut to it first.
QImage renderWmf(const QByteArray& data);
// The same, stretched to `size` pixels (each side within the cap), as a
// stretched picture control shows it: drawn at the size it is shown at.
QImage renderWmf(const QByteArray& data, QSize size);
// The size renderWmf(data) gives, from the header alone; empty when broken.
QSize wmfSize(const QByteArray& data);

} // namespace platform
