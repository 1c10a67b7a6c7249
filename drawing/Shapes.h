#pragma once
// The drawing vocabulary our metafiles can carry. Pictures drawn through it
// go to a WMF file, or straight onto a QPainter for a look at them.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <vector>

class QPainter;
class QPainterPath;

namespace art {

class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void pen(QColor colour, int width) = 0;
    virtual void noPen() = 0;
    virtual void brush(QColor colour) = 0;
    virtual void noBrush() = 0;
    virtual void rectangle(QRect r) = 0;
    virtual void ellipse(QRect r) = 0;
    virtual void polygon(const std::vector<QPoint>& points) = 0;
    virtual void polyline(const std::vector<QPoint>& points) = 0;
};

// Plays the shapes onto a painter whose coordinates are the logical units.
class PainterSink : public ShapeSink {
public:
    explicit PainterSink(QPainter& painter) : painter_(painter) {}
    void pen(QColor colour, int width) override;
    void noPen() override;
    void brush(QColor colour) override;
    void noBrush() override;
    void rectangle(QRect r) override;
    void ellipse(QRect r) override;
    void polygon(const std::vector<QPoint>& points) override;
    void polyline(const std::vector<QPoint>& points) override;

private:
    QPainter& painter_;
};

// A painter path as the sink can carry it: every subpath, its curves
// flattened where the path lives and then mapped by `to` onto whole units,
// as a polygon (filled with the selected brush) or as a polyline. The
// metafile fills alternately, so a filled path must have no holes and no
// overlapping subpaths: unite or simplify it first.
void fillPath(ShapeSink& sink, const QPainterPath& path, const QTransform& to = {});
void strokePath(ShapeSink& sink, const QPainterPath& path, const QTransform& to = {});

} // namespace art
