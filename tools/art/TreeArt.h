#pragma once
// The metafile pictures of plants, in twips: the menu's fruit tree and the
// bunch of bananas, and the calculator's tree and plant box.
#include "drawing/Shapes.h"

#include <QSize>

namespace artgen {

using art::ShapeSink;

constexpr QSize kTreeSize{9300, 8295};
constexpr QSize kBananasSize{1740, 1050};
constexpr QSize kTallTreeSize{3735, 8175};
constexpr QSize kPlantBoxSize{3615, 1215};

void drawTree(ShapeSink& sink);
void drawBananas(ShapeSink& sink);
// A tall apple tree beside the calculator.
void drawTallTree(ShapeSink& sink);
// A box of flowers below the calculator.
void drawPlantBox(ShapeSink& sink);

} // namespace artgen
