#pragma once
// The calculator's body, 289 x 433: the calculator window lays its display,
// its sign label and its keys on it, each in the socket drawn for it.
#include <QImage>

namespace artgen {

QImage drawCalculator();

} // namespace artgen
