#pragma once
// The maker's owl, which the shell's pictures and the program's icon share,
// and the stars around it.
#include <QImage>
#include <QPainter>

namespace art {

// A five-pointed star, tip up when `rotation` is 0.
void star(QPainter& p, QPointF c, double r, QColor colour, double rotation = 0);
// The owl, in a 100 x 100 box mapped onto `box`.
void owl(QPainter& p, QRectF box);
// The program's own icon, the owl on a card: `size` x `size`, for the
// windows and the desktop's menu.
QImage programmaIcoon(int size);

} // namespace art
