#pragma once
// The raster pictures: the fruits and the dog, each at its shown pixel size,
// drawn antialiased on a transparent ground.
#include <QImage>

namespace artgen {

QImage drawLemon();       // 69 x 59
QImage drawApple();       // 79 x 83
QImage drawGrapes();      // 100 x 142
QImage drawCherries();    // 71 x 62
QImage drawPeach();       // 77 x 85
QImage drawStrawberry();  // 47 x 59
QImage drawPear();        // 71 x 115
QImage drawOrange();      // 60 x 62
QImage drawDog();         // 148 x 173

// The outline colour; antialiased edges settle onto it.
QColor inkColour();

} // namespace artgen
