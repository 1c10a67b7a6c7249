#include "frame/art/FrameArt.h"

#include <QPainter>

namespace art {

QImage oogbollen()
{
    QImage img(97, 49, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.drawEllipse(3, 2, 44, 45);
    p.drawEllipse(50, 2, 44, 45);
    return img;
}

QImage oogleden(int beeld)
{
    QImage img(97, 49, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setBrush(QColor(200, 0, 0));
    const int h = beeld * 12;
    p.drawRect(3, 2, 44, h);
    p.drawRect(50, 2, 44, h);
    return img;
}

QImage pupil()
{
    QImage img(25, 25, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(1, 1, 23, 23);
    return img;
}

} // namespace art
