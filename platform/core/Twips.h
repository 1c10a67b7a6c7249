#pragma once
// Places and sizes are given in twips (1/1440 inch) and converted with the
// screen's own ratio: 15 twips per pixel at 96 dpi.
#include <QRect>

namespace platform {

double twipsPerPixel();
int toPixels(int twips);
int toTwips(int pixels);
QRect toPixels(int left, int top, int width, int height);

} // namespace platform
