#include "platform/pictures/WmfPlayer.h"
#include "platform/pictures/FreeSlots.h"
#include "platform/pictures/RasterWork.h"
#include "platform/pictures/ShapeClip.h"
#include "platform/pictures/WmfRecords.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

namespace {

using namespace wmf::record;

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kHeaderSize = 18;
// Guards against files built to keep the player busy for hours.
constexpr size_t kMaxRecords = 2'000'000;
constexpr size_t kMaxObjects = 65535;
constexpr size_t kMaxSavedStates = 1024;

// The work a file may ask for, in units of about a nanosecond of Qt's
// raster engine (see RasterWork): some sixteen fills of its own picture and
// a little more. Real drawings stay far below it.
constexpr double kBaseWork = 32e6;
constexpr double kWorkPerPicturePixel = 16;
constexpr double kRecordWork = 16;
constexpr double kPixelWork = 2; // a pixel filled, hatched at worst

struct Bytes {
    const uchar* data;
    size_t size;
    quint16 u16(size_t at) const { return quint16(data[at] | (data[at + 1] << 8)); }
    quint32 u32(size_t at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
};

struct Header {
    bool placeable = false;
    int left = 0, top = 0, right = 0, bottom = 0, inch = 0;
    size_t recordsAt = 0;
};

std::optional<Header> readHeader(const Bytes& b)
{
    Header h;
    size_t at = 0;
    if (b.size >= 4 && b.u32(0) == kPlaceableKey) {
        if (b.size < kPlaceableSize)
            return std::nullopt;
        h.placeable = true;
        h.left = qint16(b.u16(6));
        h.top = qint16(b.u16(8));
        h.right = qint16(b.u16(10));
        h.bottom = qint16(b.u16(12));
        h.inch = b.u16(14);
        at = kPlaceableSize;
    }
    if (b.size < at + kHeaderSize)
        return std::nullopt;
    const quint16 type = b.u16(at), words = b.u16(at + 2), version = b.u16(at + 4);
    if ((type != 1 && type != 2) || words != 9 || (version != 0x0100 && version != 0x0300))
        return std::nullopt;
    h.recordsAt = at + kHeaderSize;
    return h;
}

// One record, its bounds already checked against the buffer.
struct Record {
    quint16 function;
    size_t paramsAt;
    size_t count;
};

enum class Step { Record, End, Broken };

// Reads the record at `at`, advancing `at` past it. Every accepted record is
// at least three words long, so the caller's loop always moves on.
Step nextRecord(const Bytes& b, size_t& at, Record& rec)
{
    if (at == b.size)
        return Step::End;
    if (b.size - at < 6)
        return Step::Broken;
    const quint64 words = b.u32(at);
    if (words < 3 || words * 2 > b.size - at)
        return Step::Broken;
    rec.function = b.u16(at + 4);
    rec.paramsAt = at + 6;
    rec.count = size_t(words - 3);
    at += size_t(words * 2);
    return Step::Record;
}

struct PenState {
    int style = 0;
    int width = 0;
    QColor colour = Qt::black;
};

struct BrushState {
    int style = 0;
    QColor colour = Qt::white;
    int hatch = 0;
};

struct Object {
    enum Kind { Free, Pen, Brush, Other } kind = Free;
    PenState pen;
    BrushState brush;
};

struct DcState {
    PenState pen;
    BrushState brush;
    QPointF windowOrg;
    QSizeF windowExt;
    int bkMode = 2; // opaque, as a fresh device context
    QColor bkColour = Qt::white;
    QColor textColour = Qt::black;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
};

QColor colourRef(quint16 low, quint16 high)
{
    return QColor(low & 0xFF, low >> 8, high & 0xFF);
}

// A shape in pixels, curves flattened: closed rings or open lines.
struct Outline {
    QList<QPolygonF> parts;
    bool closed = true;
    Qt::FillRule rule = Qt::OddEvenFill;
};

// A run of the outline to stroke: a whole ring, or a line starting `from`
// pixels along its part.
struct Stroke {
    QPolygonF points;
    double from = 0;
    bool ring = false;
};

bool within(const QRectF& box, QPointF p)
{
    return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom();
}

bool within(const QRectF& box, const QPolygonF& points)
{
    return std::all_of(points.begin(), points.end(), [&](QPointF p) { return within(box, p); });
}

bool within(const QRectF& box, const QList<QPolygonF>& parts)
{
    return std::all_of(parts.begin(), parts.end(), [&](const QPolygonF& part) { return within(box, part); });
}

// How many dashes a pen draws per pixel of line: none for a solid one.
double dashesPerPixel(const QPen& pen)
{
    if (pen.style() == Qt::SolidLine)
        return 0;
    const QList<qreal> pattern = pen.dashPattern();
    double length = 0;
    for (qreal d : pattern)
        length += d;
    return length > 0 ? double(pattern.size() / 2) / (length * pen.widthF()) : 0;
}

// The object table: objects by slot, new ones in the lowest free slot.
class ObjectTable {
public:
    bool create(const Object& object)
    {
        const std::optional<size_t> slot = free_.lowest();
        if (!slot)
            return false;
        if (*slot >= objects_.size())
            objects_.resize(*slot + 1);
        objects_[*slot] = object;
        free_.take(*slot);
        return true;
    }

    Object* find(size_t slot)
    {
        if (slot >= objects_.size() || objects_[slot].kind == Object::Free)
            return nullptr;
        return &objects_[slot];
    }

    bool remove(size_t slot)
    {
        Object* object = find(slot);
        if (!object)
            return false;
        *object = Object();
        free_.release(slot);
        return true;
    }

private:
    std::vector<Object> objects_;
    FreeSlots free_{kMaxObjects};
};

class Player {
public:
    Player(const Bytes& b, const Header& h, QSize pixels, QRectF window)
        : b_(b), header_(h), pixels_(pixels),
          maxWork_(kBaseWork + kWorkPerPicturePixel * double(pixels.width()) * double(pixels.height()))
    {
        dc_.windowOrg = window.topLeft();
        dc_.windowExt = window.size();
    }

    // Plays the records onto `painter`; without one, only checks that they
    // play and stay within the work budget. False for a broken file.
    bool play(QPainter* painter)
    {
        p_ = painter;
        size_t at = header_.recordsAt;
        for (size_t n = 0; n < kMaxRecords; ++n) {
            Record rec;
            switch (nextRecord(b_, at, rec)) {
            case Step::End:
                return true; // no EOF record: keep what was drawn
            case Step::Broken:
                return false;
            case Step::Record:
                break;
            }
            rec_ = rec;
            if (rec.function == kEof)
                return true;
            if (!spend(kRecordWork) || !play())
                return false;
        }
        return false;
    }

private:
    bool has(size_t n) const { return rec_.count >= n; }
    int s(size_t i) const { return qint16(b_.u16(rec_.paramsAt + i * 2)); }
    quint16 u(size_t i) const { return b_.u16(rec_.paramsAt + i * 2); }

    double scaleX() const { return pixels_.width() / dc_.windowExt.width(); }
    double scaleY() const { return pixels_.height() / dc_.windowExt.height(); }

    QPointF map(int x, int y) const
    {
        return {(x - dc_.windowOrg.x()) * scaleX(), (y - dc_.windowOrg.y()) * scaleY()};
    }

    // Box records end with bottom, right, top, left at parameter `from`.
    QRectF box(size_t from) const
    {
        return QRectF(map(s(from + 3), s(from + 2)), map(s(from + 1), s(from))).normalized();
    }

    QPen pen() const
    {
        const PenState& ps = dc_.pen;
        const int kind = ps.style & 0x0F;
        if (kind == 5)
            return Qt::NoPen;
        QPen pen(ps.colour);
        const double w = std::abs(ps.width * scaleX());
        // GDI never draws a visible pen thinner than one pixel.
        pen.setWidthF(std::max(1.0, w));
        switch (kind) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: case 8: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
        switch (ps.style & 0x0F00) {
        case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
        case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(Qt::RoundCap); break;
        }
        switch (ps.style & 0xF000) {
        case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
        case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(Qt::RoundJoin); break;
        }
        return pen;
    }

    QBrush brush() const
    {
        const BrushState& bs = dc_.brush;
        if (bs.style == 1)
            return Qt::NoBrush;
        if (bs.style == 2) {
            static constexpr Qt::BrushStyle hatches[] = {
                Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
            };
            if (bs.hatch >= 0 && bs.hatch < 6)
                return QBrush(bs.colour, hatches[bs.hatch]);
        }
        return QBrush(bs.colour);
    }

    // Charges work against the budget; false once it is spent.
    bool spend(double work)
    {
        work_ += work;
        return work_ <= maxWork_;
    }

    // Pixels of the picture that `points`, widened by `pad`, may touch.
    double coveredPixels(const QPolygonF& points, double pad) const
    {
        const QRectF bounds = points.boundingRect().adjusted(-pad, -pad, pad, pad) & QRectF(QPointF(), QSizeF(pixels_));
        return std::max(0.0, bounds.width()) * std::max(0.0, bounds.height());
    }

    // Cuts a closed solid outline at a point outside `box`, where its caps
    // and the missing join cannot show; a dashed one stays as it starts.
    static QPolygonF openAtOutside(const QPolygonF& ring, const QRectF& box, bool dashed)
    {
        if (dashed)
            return ring;
        for (qsizetype k = 0; k + 1 < ring.size(); ++k) {
            if (!within(box, ring[k])) {
                QPolygonF open = ring.mid(k, ring.size() - 1 - k);
                open += ring.mid(0, k + 1);
                return open;
            }
        }
        return ring;
    }

    // The picture and around it as far as the pen can reach into it; a miter
    // reaches twice the pen's width from its corner.
    QRectF reach() const
    {
        const QPen pen = this->pen();
        const double pad = pen.style() != Qt::NoPen ? 2 * pen.widthF() + 2 : 2;
        return QRectF(QPointF(), QSizeF(pixels_)).adjusted(-pad, -pad, pad, pad);
    }

    // A shape ready to draw: as it is while it stays near the picture, else
    // cut to the box around the picture that its pen can reach.
    struct Cut {
        bool near = true;
        std::vector<QPolygonF> rings; // to fill
        std::vector<Stroke> strokes;
    };

    static Cut cut(const Outline& shape, const QRectF& box, bool fills, bool stroked, bool dashed)
    {
        Cut c;
        c.near = within(box, shape.parts);
        for (QPolygonF part : shape.parts) {
            if (shape.closed && !part.isEmpty() && part.front() != part.back())
                part.append(part.front());
            if (fills)
                c.rings.push_back(c.near ? part : clipRing(part, box));
            if (!stroked)
                continue;
            if (c.near || within(box, part)) {
                c.strokes.push_back({part, 0, shape.closed});
                continue;
            }
            const QPolygonF line = shape.closed ? openAtOutside(part, box, dashed) : part;
            for (LinePiece& piece : clipLine(line, box))
                c.strokes.push_back({std::move(piece.points), piece.from, false});
        }
        return c;
    }

    double workOf(const Cut& c, const QPen& pen) const
    {
        const double rows = pixels_.height();
        double work = 0;
        if (!c.rings.empty()) {
            RasterWork fill(rows);
            for (const QPolygonF& ring : c.rings) {
                fill.ring(ring);
                work += kPixelWork * coveredPixels(ring, 0);
            }
            work += fill.work();
        }
        if (c.strokes.empty())
            return work;
        const double width = pen.widthF();
        RasterWork outline(rows);
        for (const Stroke& stroke : c.strokes) {
            const double length = lineLength(stroke.points) + double(stroke.points.size());
            if (width <= 1)
                work += RasterWork::kThinLinePixel * length;
            else
                outline.stroke(stroke.points, width, stroke.ring, dashesPerPixel(pen));
            work += kPixelWork * std::min(coveredPixels(stroke.points, width), length * (width + 2));
        }
        return work + (width <= 1 ? RasterWork::kShape : outline.work());
    }

    // Draws what is left of a shape that was cut: the fill, then each piece
    // of the outline with its dashes where they were.
    void paintCut(const Cut& c, const QPen& pen, const QBrush& brush, Qt::FillRule rule)
    {
        if (!c.rings.empty()) {
            QPainterPath path;
            path.setFillRule(rule);
            for (const QPolygonF& ring : c.rings)
                path.addPolygon(ring);
            p_->setPen(Qt::NoPen);
            p_->setBrush(brush);
            p_->drawPath(path);
        }
        p_->setBrush(Qt::NoBrush);
        double dashLength = 0;
        for (qreal d : pen.dashPattern())
            dashLength += d;
        for (const Stroke& stroke : c.strokes) {
            QPen piece = pen;
            if (dashLength > 0)
                piece.setDashOffset(std::fmod(stroke.from / pen.widthF(), dashLength));
            p_->setPen(piece);
            if (stroke.ring)
                p_->drawPolygon(stroke.points);
            else
                p_->drawPolyline(stroke.points);
        }
    }

    // Charges the shape and draws it. Qt's antialiased drawing takes time by
    // how far a shape reaches, even off the picture, so far shapes are cut.
    bool draw(const Outline& shape, bool filled, const std::function<void(QPainter&)>& asIs)
    {
        const QPen pen = this->pen();
        const QBrush brush = filled ? this->brush() : QBrush(Qt::NoBrush);
        const bool stroked = pen.style() != Qt::NoPen;
        const Cut c = cut(shape, reach(), brush.style() != Qt::NoBrush, stroked, pen.style() != Qt::SolidLine);
        if (!spend(workOf(c, pen)))
            return false;
        if (!p_)
            return true;
        p_->setBackgroundMode(dc_.bkMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
        p_->setBackground(dc_.bkColour);
        if (c.near) {
            p_->setPen(pen);
            p_->setBrush(brush);
            asIs(*p_);
        } else {
            paintCut(c, pen, brush, shape.rule);
        }
        return true;
    }

    bool draw(const QPainterPath& path, bool closed, bool filled, const std::function<void(QPainter&)>& asIs)
    {
        QList<QPolygonF> parts = path.toSubpathPolygons();
        if (!within(reach(), parts)) {
            // A curve that is cut is flattened as finely as Qt fills curves,
            // to a quarter of a pixel, so that what is left looks the same.
            constexpr double kFiner = 2;
            parts = path.toSubpathPolygons(QTransform::fromScale(kFiner, kFiner));
            for (QPolygonF& part : parts)
                for (QPointF& p : part)
                    p /= kFiner;
        }
        return draw(Outline{parts, closed, path.fillRule()}, filled, asIs);
    }

    // The angle Qt uses for the point on the ellipse that the radial through
    // `p` crosses.
    static double angleOf(const QRectF& r, QPointF p)
    {
        const QPointF c = r.center();
        const double rx = std::max(r.width() / 2, 1e-9), ry = std::max(r.height() / 2, 1e-9);
        return qRadiansToDegrees(std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx));
    }

    bool arcLike(int shape) // 0 arc, 1 pie, 2 chord
    {
        if (!has(8))
            return false;
        const QRectF r = box(4);
        const double start = angleOf(r, map(s(3), s(2)));
        const double end = angleOf(r, map(s(1), s(0)));
        double sweep = std::fmod(end - start, 360.0);
        if (sweep <= 0)
            sweep += 360.0; // equal radials mean the whole ellipse
        QPainterPath path;
        if (shape == 1)
            path.moveTo(r.center());
        else
            path.arcMoveTo(r, start);
        path.arcTo(r, start, sweep);
        if (shape != 0)
            path.closeSubpath();
        return draw(path, shape != 0, shape != 0, [&](QPainter& p) { p.drawPath(path); });
    }

    bool points(QPolygonF& out, size_t from, size_t n) const
    {
        if (rec_.count < from || (rec_.count - from) / 2 < n)
            return false;
        out.reserve(qsizetype(n));
        for (size_t i = 0; i < n; ++i)
            out.append(map(s(from + 2 * i), s(from + 2 * i + 1)));
        return true;
    }

    bool play()
    {
        switch (rec_.function) {
        case kSetBkMode:
            if (!has(1)) return false;
            dc_.bkMode = u(0);
            return true;
        case kSetPolyFillMode:
            if (!has(1)) return false;
            dc_.fillRule = u(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            return true;
        case kSetBkColor:
        case kSetTextColor:
            if (!has(2)) return false;
            (rec_.function == kSetBkColor ? dc_.bkColour : dc_.textColour) = colourRef(u(0), u(1));
            return true;
        case kSetWindowOrg:
            if (!has(2)) return false;
            dc_.windowOrg = QPointF(s(1), s(0));
            return true;
        case kOffsetWindowOrg:
            if (!has(2)) return false;
            dc_.windowOrg += QPointF(s(1), s(0));
            return true;
        case kSetWindowExt:
            if (!has(2)) return false;
            // A zero extent cannot be mapped; GDI refuses it too.
            if (s(0) != 0 && s(1) != 0)
                dc_.windowExt = QSizeF(s(1), s(0));
            return true;
        case kSaveDc:
            if (saved_.size() < kMaxSavedStates)
                saved_.push_back(dc_);
            return true;
        case kRestoreDc: {
            if (!has(1)) return false;
            const int n = s(0);
            size_t keep;
            if (n < 0 && size_t(-n) <= saved_.size())
                keep = saved_.size() - size_t(-n);
            else if (n > 0 && size_t(n) <= saved_.size())
                keep = size_t(n) - 1;
            else
                return true; // nothing to restore: ignored, as GDI does
            dc_ = saved_[keep];
            saved_.resize(keep);
            return true;
        }
        case kCreatePenIndirect: {
            if (!has(5)) return false;
            Object o;
            o.kind = Object::Pen;
            o.pen = {u(0), s(1), colourRef(u(3), u(4))};
            return objects_.create(o);
        }
        case kCreateBrushIndirect: {
            if (!has(4)) return false;
            Object o;
            o.kind = Object::Brush;
            o.brush = {u(0), colourRef(u(1), u(2)), u(3)};
            return objects_.create(o);
        }
        case kCreatePatternBrush:
        case kDibCreatePatternBrush: {
            // The pattern itself is not drawn; a grey stands in for it.
            Object o;
            o.kind = Object::Brush;
            o.brush = {0, Qt::gray, 0};
            return objects_.create(o);
        }
        case kCreateFontIndirect:
        case kCreatePalette:
        case kCreateRegion: {
            Object o;
            o.kind = Object::Other;
            return objects_.create(o);
        }
        case kSelectObject: {
            if (!has(1)) return false;
            const Object* o = objects_.find(u(0));
            if (!o) return false;
            if (o->kind == Object::Pen)
                dc_.pen = o->pen;
            else if (o->kind == Object::Brush)
                dc_.brush = o->brush;
            return true;
        }
        case kDeleteObject:
            return has(1) && objects_.remove(u(0));
        case kMoveTo:
            if (!has(2)) return false;
            dc_.position = map(s(1), s(0));
            return true;
        case kLineTo: {
            if (!has(2)) return false;
            const QPointF from = dc_.position, to = map(s(1), s(0));
            dc_.position = to;
            return draw(Outline{{QPolygonF{from, to}}, false}, false,
                        [&](QPainter& p) { p.drawLine(from, to); });
        }
        case kRectangle: {
            if (!has(4)) return false;
            const QRectF r = box(0);
            return draw(Outline{{QPolygonF(r)}}, true, [&](QPainter& p) { p.drawRect(r); });
        }
        case kRoundRect: {
            if (!has(6)) return false;
            const QRectF r = box(2);
            const double rx = std::abs(s(1) * scaleX()) / 2, ry = std::abs(s(0) * scaleY()) / 2;
            QPainterPath path;
            path.addRoundedRect(r, rx, ry, Qt::AbsoluteSize);
            return draw(path, true, true,
                        [&](QPainter& p) { p.drawRoundedRect(r, rx, ry, Qt::AbsoluteSize); });
        }
        case kEllipse: {
            if (!has(4)) return false;
            const QRectF r = box(0);
            QPainterPath path;
            path.addEllipse(r);
            return draw(path, true, true, [&](QPainter& p) { p.drawEllipse(r); });
        }
        case kArc: return arcLike(0);
        case kPie: return arcLike(1);
        case kChord: return arcLike(2);
        case kPolygon:
        case kPolyline: {
            if (!has(1)) return false;
            QPolygonF poly;
            if (!points(poly, 1, u(0))) return false;
            if (rec_.function == kPolyline)
                return draw(Outline{{poly}, false}, false, [&](QPainter& p) { p.drawPolyline(poly); });
            const Qt::FillRule rule = dc_.fillRule;
            return draw(Outline{{poly}, true, rule}, true, [&](QPainter& p) { p.drawPolygon(poly, rule); });
        }
        case kPolyPolygon: {
            if (!has(1)) return false;
            const size_t polys = u(0);
            if (!has(1 + polys)) return false;
            Outline outline{{}, true, dc_.fillRule};
            QPainterPath path;
            path.setFillRule(dc_.fillRule);
            size_t from = 1 + polys;
            for (size_t i = 0; i < polys; ++i) {
                const size_t n = u(1 + i);
                QPolygonF poly;
                if (!points(poly, from, n)) return false;
                from += 2 * n;
                path.addPolygon(poly);
                path.closeSubpath();
                outline.parts.append(poly);
            }
            return draw(outline, true, [&](QPainter& p) { p.drawPath(path); });
        }
        case kSetMapMode:
        case kSetRop2:
        case kSetViewportOrg:
        case kSetViewportExt:
        case kSelectPalette:
        case kRealizePalette:
        default:
            // The picture's own bounds decide the mapping; text, bitmaps and
            // the rest are not drawn.
            return true;
        }
    }

    const Bytes& b_;
    Header header_;
    QSize pixels_;
    double maxWork_;
    QPainter* p_ = nullptr;
    Record rec_{};
    DcState dc_;
    std::vector<DcState> saved_;
    ObjectTable objects_;
    double work_ = 0;
};

// Fits `w` x `h` pixels into the size cap, keeping the shape.
QSize capped(double w, double h)
{
    const double scale = std::min({1.0, kMaxWmfPixels / w, kMaxWmfPixels / h});
    return QSize(std::clamp(int(std::lround(w * scale)), 1, kMaxWmfPixels),
                 std::clamp(int(std::lround(h * scale)), 1, kMaxWmfPixels));
}

// A plain metafile carries no size; its first window extent stands in.
std::optional<QRectF> firstWindow(const Bytes& b, const Header& h)
{
    QPointF org;
    size_t at = h.recordsAt;
    for (size_t n = 0; n < kMaxRecords; ++n) {
        Record rec;
        if (nextRecord(b, at, rec) != Step::Record || rec.function == kEof)
            return std::nullopt;
        if (rec.count < 2)
            continue;
        const int y = qint16(b.u16(rec.paramsAt)), x = qint16(b.u16(rec.paramsAt + 2));
        if (rec.function == kSetWindowOrg)
            org = QPointF(x, y);
        else if (rec.function == kSetWindowExt && x != 0 && y != 0)
            return QRectF(org, QSizeF(x, y));
    }
    return std::nullopt;
}

// The picture's own size in pixels and the window its records draw in.
struct Frame {
    QSize pixels;
    QRectF window;
};

std::optional<Frame> frameOf(const Bytes& b, const Header& h)
{
    if (h.placeable) {
        const int w = h.right - h.left, ht = h.bottom - h.top;
        if (w <= 0 || ht <= 0 || h.inch == 0)
            return std::nullopt;
        return Frame{capped(w * 96.0 / h.inch, ht * 96.0 / h.inch), QRectF(h.left, h.top, w, ht)};
    }
    const std::optional<QRectF> first = firstWindow(b, h);
    if (!first)
        return std::nullopt;
    return Frame{capped(std::abs(first->width()), std::abs(first->height())), *first};
}

} // namespace

bool looksLikeWmf(const QByteArray& data)
{
    const Bytes b{reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())};
    if (b.size >= 4 && b.u32(0) == kPlaceableKey)
        return true;
    return readHeader(b).has_value();
}

QSize wmfSize(const QByteArray& data)
{
    const Bytes b{reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())};
    const std::optional<Header> header = readHeader(b);
    if (!header)
        return {};
    const std::optional<Frame> frame = frameOf(b, *header);
    return frame ? frame->pixels : QSize();
}

QImage renderWmf(const QByteArray& data) { return renderWmf(data, QSize()); }

QImage renderWmf(const QByteArray& data, QSize size)
{
    const Bytes b{reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())};
    const std::optional<Header> header = readHeader(b);
    if (!header)
        return {};
    const std::optional<Frame> frame = frameOf(b, *header);
    if (!frame)
        return {};
    const QSize pixels = size.isEmpty() ? frame->pixels : size.boundedTo(QSize(kMaxWmfPixels, kMaxWmfPixels));
    // Checked and costed in full before a pixel is drawn.
    if (!Player(b, *header, pixels, frame->window).play(nullptr))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!Player(b, *header, pixels, frame->window).play(&painter))
        return {};
    painter.end();
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

} // namespace platform
