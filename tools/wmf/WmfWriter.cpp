#include "tools/wmf/WmfWriter.h"
#include "platform/pictures/WmfRecords.h"

#include <QSaveFile>
#include <algorithm>

namespace wmf {

namespace {

using namespace record;

constexpr quint16 kTransparent = 1;
constexpr quint16 kAlternate = 1;
constexpr quint16 kPenSolid = 0, kPenNull = 5;
constexpr quint16 kBrushSolid = 0, kBrushNull = 1;

// WMF coordinates are signed 16-bit; anything outside is pinned to the edge
// rather than wrapped, so a stray value cannot flip a shape inside out.
quint16 s16(int v)
{
    return quint16(qint16(std::clamp(v, -32768, 32767)));
}

quint16 colourLow(QColor c) { return quint16(c.red() | (c.green() << 8)); }
quint16 colourHigh(QColor c) { return quint16(c.blue()); }

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

} // namespace

WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : width_(std::clamp(width, 1, 32767)),
      height_(std::clamp(height, 1, 32767)),
      unitsPerInch_(std::clamp(unitsPerInch, 1, 65535))
{
    add(kSetWindowOrg, {0, 0});
    add(kSetWindowExt, {s16(height_), s16(width_)});
    add(kSetBkMode, {kTransparent});
    add(kSetPolyFillMode, {kAlternate});
}

void WmfWriter::add(quint16 function, std::vector<quint16> params)
{
    records_.push_back({function, std::move(params)});
}

int WmfWriter::createObject(Record rec)
{
    auto it = std::find(slots_.begin(), slots_.end(), false);
    int slot = int(it - slots_.begin());
    if (it == slots_.end())
        slots_.push_back(true);
    else
        *it = true;
    records_.push_back(std::move(rec));
    return slot;
}

void WmfWriter::replaceSelected(int& slot, std::vector<quint16>& current, Record rec)
{
    if (slot >= 0 && current == rec.params)
        return;
    current = rec.params;
    // Create and select the new object before deleting the old one: a
    // selected object must never be deleted.
    int fresh = createObject(std::move(rec));
    add(kSelectObject, {quint16(fresh)});
    if (slot >= 0) {
        add(kDeleteObject, {quint16(slot)});
        slots_[size_t(slot)] = false;
    }
    slot = fresh;
}

void WmfWriter::pen(QColor colour, int width)
{
    quint16 w = quint16(std::clamp(width, 0, 32767));
    replaceSelected(penSlot_, penParams_,
                    {kCreatePenIndirect, {kPenSolid, w, 0, colourLow(colour), colourHigh(colour)}});
}

void WmfWriter::noPen()
{
    replaceSelected(penSlot_, penParams_, {kCreatePenIndirect, {kPenNull, 0, 0, 0, 0}});
}

void WmfWriter::brush(QColor colour)
{
    replaceSelected(brushSlot_, brushParams_,
                    {kCreateBrushIndirect, {kBrushSolid, colourLow(colour), colourHigh(colour), 0}});
}

void WmfWriter::noBrush()
{
    replaceSelected(brushSlot_, brushParams_, {kCreateBrushIndirect, {kBrushNull, 0, 0, 0}});
}

// The box records store their parameters last-first: extra values, then
// bottom, right, top, left. QRect(x, y, w, h) spans x .. x+w.
void WmfWriter::boxRecord(quint16 function, QRect r, std::vector<quint16> extra)
{
    extra.push_back(s16(r.y() + r.height()));
    extra.push_back(s16(r.x() + r.width()));
    extra.push_back(s16(r.y()));
    extra.push_back(s16(r.x()));
    add(function, std::move(extra));
}

void WmfWriter::rectangle(QRect r) { boxRecord(kRectangle, r, {}); }

void WmfWriter::roundRect(QRect r, int cornerWidth, int cornerHeight)
{
    boxRecord(kRoundRect, r, {s16(cornerHeight), s16(cornerWidth)});
}

void WmfWriter::ellipse(QRect r) { boxRecord(kEllipse, r, {}); }

void WmfWriter::pie(QRect r, QPoint start, QPoint end)
{
    boxRecord(kPie, r, {s16(end.y()), s16(end.x()), s16(start.y()), s16(start.x())});
}

void WmfWriter::chord(QRect r, QPoint start, QPoint end)
{
    boxRecord(kChord, r, {s16(end.y()), s16(end.x()), s16(start.y()), s16(start.x())});
}

void WmfWriter::pointsRecord(quint16 function, const std::vector<QPoint>& points)
{
    // The point count is one 16-bit word; an empty or oversized list is
    // dropped instead of being written as a broken record.
    if (points.empty() || points.size() > 0xFFFF)
        return;
    std::vector<quint16> params;
    params.reserve(1 + points.size() * 2);
    params.push_back(quint16(points.size()));
    for (const QPoint& p : points) {
        params.push_back(s16(p.x()));
        params.push_back(s16(p.y()));
    }
    add(function, std::move(params));
}

void WmfWriter::polygon(const std::vector<QPoint>& points) { pointsRecord(kPolygon, points); }
void WmfWriter::polyline(const std::vector<QPoint>& points) { pointsRecord(kPolyline, points); }

QByteArray WmfWriter::bytes() const
{
    quint32 totalWords = 9 + 3; // header + EOF record
    quint32 maxRecord = 3;
    for (const Record& r : records_) {
        quint32 words = 3 + quint32(r.params.size());
        totalWords += words;
        maxRecord = std::max(maxRecord, words);
    }

    QByteArray out;
    out.reserve(int(22 + totalWords * 2));

    // Aldus placeable header; the checksum is the XOR of its first ten words.
    const quint16 placeable[10] = {
        0xCDD7, 0x9AC6, 0, 0, 0, s16(width_), s16(height_), quint16(unitsPerInch_), 0, 0,
    };
    quint16 checksum = 0;
    for (quint16 w : placeable) {
        put16(out, w);
        checksum ^= w;
    }
    put16(out, checksum);

    put16(out, 1);       // memory metafile
    put16(out, 9);       // header size in words
    put16(out, 0x0300);  // version
    put32(out, totalWords);
    put16(out, quint16(slots_.size()));
    put32(out, maxRecord);
    put16(out, 0);       // no parameters

    for (const Record& r : records_) {
        put32(out, 3 + quint32(r.params.size()));
        put16(out, r.function);
        for (quint16 p : r.params)
            put16(out, p);
    }
    put32(out, 3);
    put16(out, 0);
    return out;
}

bool WmfWriter::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = bytes();
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}

} // namespace wmf
