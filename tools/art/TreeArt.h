#pragma once
// The metafile pictures: the fruit tree and the bunch of bananas, in twips.
#include "drawing/Shapes.h"

#include <QSize>

namespace artgen {

using art::ShapeSink;

constexpr QSize kTreeSize{9300, 8295};
constexpr QSize kBananasSize{1740, 1050};

void drawTree(ShapeSink& sink);
void drawBananas(ShapeSink& sink);

} // namespace artgen
