#pragma once
// The verdict pictures, a ladder from the best to the worst grade: cheerful
// for right answers, gentle for wrong ones. Each 80 x 71, the size they are
// shown at.
#include <QImage>

namespace artgen {

QImage drawExcellent();  // "uitstekend": a beaming golden star with sparkles
QImage drawVeryGood();   // "zeer goed": a laughing sun
QImage drawGood();       // "goed": a smiling green face
QImage drawPoor();       // "slecht": a puzzled blue face
QImage drawShame();      // "foei": a small sad rain cloud

} // namespace artgen
