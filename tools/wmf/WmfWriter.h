#pragma once
// Writes placeable Windows Metafiles (Aldus header + standard WMF records).
// Coordinates are logical units inside the width x height window that the
// file sets up; players scale that window onto the picture's bounds.
#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace wmf {

class WmfWriter {
public:
    // width x height logical units; unitsPerInch goes into the placeable header.
    WmfWriter(int width, int height, int unitsPerInch = 1440);

    // Selects a solid pen (width in logical units, 0 = hairline) / no pen.
    void pen(QColor colour, int width = 1);
    void noPen();
    // Selects a solid brush / no brush (hollow).
    void brush(QColor colour);
    void noBrush();

    void rectangle(QRect r);
    void roundRect(QRect r, int cornerWidth, int cornerHeight);
    void ellipse(QRect r);
    void polygon(const std::vector<QPoint>& points);
    void polyline(const std::vector<QPoint>& points);
    // Pie and chord: the arc runs counter-clockwise from the radial through
    // start to the radial through end, as the WMF records define it.
    void pie(QRect r, QPoint start, QPoint end);
    void chord(QRect r, QPoint start, QPoint end);

    // The whole file: placeable header, header, records, EOF record.
    QByteArray bytes() const;
    bool save(const QString& path) const;

private:
    // Implementation detail: records kept as 16-bit words.
    struct Record { quint16 function; std::vector<quint16> params; };
    void add(quint16 function, std::vector<quint16> params);
    int createObject(Record rec); // returns object-table slot
    void replaceSelected(int& slot, std::vector<quint16>& current, Record rec);
    void boxRecord(quint16 function, QRect r, std::vector<quint16> extra);
    void pointsRecord(quint16 function, const std::vector<QPoint>& points);

    int width_, height_, unitsPerInch_;
    std::vector<Record> records_;
    std::vector<bool> slots_;
    int penSlot_ = -1, brushSlot_ = -1;
    // Parameters of the selected pen/brush, so repeats cost no records.
    std::vector<quint16> penParams_, brushParams_;
};

} // namespace wmf
