#pragma once
// The sixteen small figures of FIGUURTJES, drawn when asked: eight pairs,
// figure A then figure B of each, transparent around their shape.
#include <QImage>

namespace art {

inline constexpr int aantalFiguurtjes = 16;

// Figure `k` (0 to 15, the stock img4 to img19 in that order) at
// `pixels` x `pixels`; the drawing is laid out on a grid of 32.
QImage figuurtje(int k, int pixels = 32);

} // namespace art
