#pragma once
// The metafile pictures: the fruit tree and the bunch of bananas, in twips.
#include "tools/art/Shapes.h"

#include <QSize>

namespace artgen {

constexpr QSize kTreeSize{9300, 8295};
constexpr QSize kBananasSize{1740, 1050};

void drawTree(ShapeSink& sink);
void drawBananas(ShapeSink& sink);

} // namespace artgen
