#pragma once
// The drawing vocabulary the program's pictures share: one ink for every
// outline, inked and flat shapes, soft round shading. The windows' own
// pictures and the picture generator both draw with it, so they keep one look.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace art {

// The outline colour; antialiased edges settle onto it.
inline const QColor kInk(0x2A, 0x1F, 0x14);
inline constexpr double kPi = 3.14159265358979323846;

// A painter with antialiasing; the pictures' own coordinates are pixels.
struct Paint : QPainter {
    explicit Paint(QImage& image) : QPainter(&image), image_(image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
    }
    // An image keeps the engine that painted it, with the engine's buffers,
    // as long as it lives; the pictures live for the run, so each keeps a
    // copy of its pixels instead.
    ~Paint()
    {
        end();
        image_ = image_.copy();
    }
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;

private:
    QImage& image_;
};

// The picture that `draw` makes, drawn the first time it is asked for and
// shared after that: the copies share their pixels.
template <QImage (*draw)()>
QImage drawnOnce()
{
    static const QImage drawn = draw();
    return drawn;
}

// A transparent picture of w x h pixels to draw on.
QImage canvas(int w, int h);

// The ink outline: round joins and caps, so corners stay soft.
QPen inkPen(double width);

// `path` filled with `fill` and outlined in ink.
void inked(QPainter& p, const QPainterPath& path, const QBrush& fill, double width);
// `path` filled, no outline.
void flat(QPainter& p, const QPainterPath& path, const QBrush& fill);
// As flat, but only where it falls inside `clip`: patches on a shape.
void flatInside(QPainter& p, const QPainterPath& clip, const QPainterPath& path, const QBrush& fill);

// An ellipse round `c`; a circle when `ry` is left out.
QPainterPath circle(QPointF c, double rx, double ry = -1);
QPainterPath rounded(QRectF r, double radius);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A star of `tips` points between radii `outer` and `inner`, the first tip at
// `firstDegrees` (0 = right, y down); `squash` flattens it upright.
QPainterPath starPath(QPointF c, int tips, double outer, double inner, double firstDegrees, double squash = 1);

// Arial bold at a pixel size, for lettering drawn as shapes.
QFont boldFont(double pixelSize);
// `text` as a filled shape, centred on `centre`.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);

// Round shading lit from `light`: bright there, dark at `radius`.
QBrush shade(QPointF light, double radius, QColor bright, QColor dark);
// The same through a middle colour at `midAt`.
QBrush shade(QPointF light, double radius, QColor bright, QColor mid, QColor dark, double midAt = 0.55);

} // namespace art
