#pragma once
// What drawing a shape costs Qt's raster engine, in units of about a
// nanosecond, so that a picture can be refused before it is drawn.
//
// Qt fills an antialiased outline in bands of rows, each holding as many
// cells (pixels an edge crosses) as its pool takes. For every band it goes
// through all the edges again, and walks each edge that reaches into the
// band from end to end: long edges and many of them cost far more than the
// pixels they cover. Wide lines are filled as their outlines.
#include <QPointF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace platform {

class RasterWork {
public:
    // Measured in an optimised build; each a little above what Qt took.
    static constexpr double kShape = 10'000;
    static constexpr double kEdgePerBand = 40;
    static constexpr double kScanline = 48;
    static constexpr double kCell = 8;
    static constexpr double kCellsPerBand = 256;
    static constexpr double kThinLinePixel = 64; // one-pixel lines take a line drawer

    // For a picture `rows` high.
    explicit RasterWork(double rows) : rows_(rows) {}

    void edge(QPointF a, QPointF b)
    {
        const double down = std::abs(b.y() - a.y());
        add(1, std::abs(b.x() - a.x()) + down, down, down * down);
        reach(a.y(), 0);
        reach(b.y(), 0);
    }

    void ring(const QPolygonF& points)
    {
        for (qsizetype i = 1; i < points.size(); ++i)
            edge(points[i - 1], points[i]);
    }

    // The outline of a line `width` wide: both sides of every segment, the
    // joins, the caps of an open line, and for a dashed one every dash with
    // its caps (`dashes` per pixel of line).
    void stroke(const QPolygonF& line, double width, bool closed, double dashes)
    {
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const double down = std::abs(b.y() - a.y()), across = std::abs(b.x() - a.x());
            add(2, 2 * (across + down), 2 * down, 2 * down * down);
            reach(a.y(), width);
            reach(b.y(), width);
            if (i + 1 < line.size() || closed) {
                const QPointF next = line[i + 1 < line.size() ? i + 1 : 1];
                const double arc = width * turning(b - a, next - b);
                const double edges = 2 + arc / std::sqrt(width);
                add(edges, 2 * arc, arc, arc * arc / edges);
            }
            caps(2 * dashes * std::hypot(across, down), width);
        }
        if (!closed)
            caps(2, width);
    }

    double work() const
    {
        if (edges_ == 0)
            return 0;
        const double rows = std::max(1.0, std::min(bottom_, rows_) - std::max(top_, 0.0) + 1);
        const double bands = std::min(1 + cells_ / kCellsPerBand, rows);
        const double bandRows = rows / bands;
        return kShape + kEdgePerBand * edges_ * bands + kCell * cells_
            + kScanline * (walk_ + squares_ / bandRows);
    }

private:
    void add(double edges, double cells, double walk, double squares)
    {
        edges_ += edges;
        cells_ += cells;
        walk_ += walk;
        squares_ += squares;
    }

    void caps(double count, double width)
    {
        add(count * (2 + 2 * std::sqrt(width)), count * 2 * width, count * width, count * width * width);
    }

    void reach(double y, double pad)
    {
        top_ = std::min(top_, y - pad);
        bottom_ = std::max(bottom_, y + pad);
    }

    // The angle between two directions, 0 to pi.
    static double turning(QPointF d1, QPointF d2)
    {
        return std::abs(std::atan2(d1.x() * d2.y() - d1.y() * d2.x(), d1.x() * d2.x() + d1.y() * d2.y()));
    }

    double rows_;
    double edges_ = 0, cells_ = 0, walk_ = 0, squares_ = 0;
    double top_ = INFINITY, bottom_ = -INFINITY;
};

} // namespace platform
