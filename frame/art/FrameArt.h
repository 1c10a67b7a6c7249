#pragma once
// The exercise windows' own small pictures.
#include <QImage>

namespace art {

QImage oogbollen();          // 97 x 49
QImage oogleden(int beeld);  // 97 x 49, 0 open .. 3 closed
QImage pupil();              // 25 x 25

} // namespace art
