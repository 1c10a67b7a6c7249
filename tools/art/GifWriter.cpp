/*
 * Reduces a picture to at most 256 indexed colours and writes it as a single-frame GIF file with
 * giflib. quantise counts the opaque colours in a histogram. If any pixel is below half alpha, it
 * reserves index 0 for transparency. It then keeps every colour exactly or builds a palette by
 * median cut, mapping each pixel to its exact entry or to the nearest entry by a weighted
 * distance. writeGif turns the Indexed result into a power-of-two colour table and a file, and
 * removes the file on failure; saveGif chains quantise and writeGif. hardenEdges separately
 * flattens partial alpha onto a matte.
 */
#include "tools/art/GifWriter.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <unordered_map>

#include <gif_lib.h>

namespace artgen {
namespace {

// A median-cut box: distinct colours with their pixel counts. measure finds the channel with the
// widest spread and the box's total count.
struct Box {
    std::vector<QRgb> colours; // distinct colours in the box
    std::vector<int> counts;   // how often each occurs
    int longestAxis = 0;
    int range = 0;
    long long weight = 0;

    void measure()
    {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        weight = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            const int c[3] = {qRed(colours[i]), qGreen(colours[i]), qBlue(colours[i])};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], c[a]);
                hi[a] = std::max(hi[a], c[a]);
            }
            weight += counts[i];
        }
        // Starting at -1 lets the first channel win when all colours agree, so a box of identical
        // reds gets range 0 on red.
        range = -1;
        for (int a = 0; a < 3; ++a) {
            if (hi[a] - lo[a] > range) {
                range = hi[a] - lo[a];
                longestAxis = a;
            }
        }
    }

    QRgb average() const
    {
        long long r = 0, g = 0, b = 0, n = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            r += (long long)qRed(colours[i]) * counts[i];
            g += (long long)qGreen(colours[i]) * counts[i];
            b += (long long)qBlue(colours[i]) * counts[i];
            n += counts[i];
        }
        if (n == 0)
            return qRgb(0, 0, 0);
        // Count-weighted mean for each channel, rounded to nearest by adding n / 2 before
        // dividing.
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Starts with one box that holds the whole histogram. It splits until there are maxColours boxes
// or no box has two colours, and each final box becomes one palette entry.
std::vector<QRgb> medianCut(const std::unordered_map<QRgb, int>& histogram, size_t maxColours)
{
    std::vector<Box> boxes(1);
    for (const auto& [colour, count] : histogram) {
        boxes[0].colours.push_back(colour);
        boxes[0].counts.push_back(count);
    }
    boxes[0].measure();
    while (boxes.size() < maxColours) {
        // Split where it matters most: wide boxes holding many pixels.
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            // The score is range times pixel count, so a wide box with few pixels can lose to a
            // narrower, busier one.
            const double score = double(boxes[i].range) * double(boxes[i].weight);
            if (best < 0 || score > bestScore) {
                best = int(i);
                bestScore = score;
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[best];
        const int axis = box.longestAxis;
        std::vector<size_t> order(box.colours.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return channel(box.colours[a], axis) < channel(box.colours[b], axis);
        });
        // Sorts along the longest channel and cuts once the running count reaches half the weight.
        // cut stays between 1 and size - 1, so both halves are non-empty. Counts 5, 1, 1, 1 give
        // half = 4, which the first colour reaches alone, so the split is 1 colour against 3.
        long long half = box.weight / 2, run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            run += box.counts[order[i]];
            cut = i + 1;
            if (run >= half)
                break;
        }
        Box a, b;
        for (size_t i = 0; i < order.size(); ++i) {
            Box& to = i < cut ? a : b;
            to.colours.push_back(box.colours[order[i]]);
            to.counts.push_back(box.counts[order[i]]);
        }
        a.measure();
        b.measure();
        // The first half replaces the split box in place, and the second half is appended.
        boxes[best] = std::move(a);
        boxes.push_back(std::move(b));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(box.average());
    return palette;
}

// The search starts at `first`, so an opaque colour is never mapped to the reserved transparent
// entry.
int nearest(const std::vector<QRgb>& palette, int first, QRgb c)
{
    int best = first;
    int bestDistance = 1 << 30;
    for (int i = first; i < int(palette.size()); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        // Green weighs most for the eye.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

Indexed quantise(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Indexed out;
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));

    std::unordered_map<QRgb, int> histogram;
    bool anyTransparent = false;
    for (int y = 0; y < out.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            // Alpha below 128 counts as transparent. Every other pixel is forced opaque before it
            // is counted, so colours that differ only in alpha share one entry.
            if (qAlpha(line[x]) < 128)
                anyTransparent = true;
            else
                ++histogram[line[x] | 0xFF000000u];
        }
    }

    int first = 0;
    if (anyTransparent) {
        // The window colour behind the tree, for readers that ignore transparency.
        out.palette.push_back(qRgb(0xFF, 0xE0, 0xC0));
        // Index 0 is reserved from here on, which leaves 255 entries for colours.
        out.transparentIndex = 0;
        first = 1;
    }
    const size_t room = 256 - size_t(first);
    std::unordered_map<QRgb, int> lookup;
    // When the colours fit, each keeps its exact value and the lookup is filled now. Otherwise the
    // lookup starts empty and fills with nearest matches as pixels are mapped.
    if (histogram.size() <= room) {
        for (const auto& entry : histogram) {
            lookup[entry.first] = int(out.palette.size());
            out.palette.push_back(entry.first);
        }
    } else {
        for (QRgb c : medianCut(histogram, room))
            out.palette.push_back(c | 0xFF000000u);
    }
    // A zero-sized image has neither opaque nor transparent pixels, and it still gets one black
    // entry.
    if (out.palette.empty())
        out.palette.push_back(qRgb(0, 0, 0));

    for (int y = 0; y < out.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            unsigned char index;
            if (qAlpha(line[x]) < 128) {
                // transparentIndex is 0 here, because this branch runs only when some pixel set
                // anyTransparent.
                index = (unsigned char)out.transparentIndex;
            } else {
                const QRgb c = line[x] | 0xFF000000u;
                auto found = lookup.find(c);
                // Each distinct colour is matched once and then cached.
                if (found == lookup.end())
                    found = lookup.emplace(c, nearest(out.palette, first, c)).first;
                index = (unsigned char)found->second;
            }
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = index;
        }
    }
    return out;
}

bool writeGif(const Indexed& indexed, const QString& path)
{
    // GIF indices are single bytes, so a palette of more than 256 entries cannot be written.
    if (indexed.width <= 0 || indexed.height <= 0 || indexed.palette.empty()
        || indexed.palette.size() > 256)
        return false;

    // Colour tables need a power-of-two size: 3 colours give 4 and 129 give 256, with the extra
    // slots filled in black.
    int mapSize = 2;
    while (mapSize < int(indexed.palette.size()))
        mapSize *= 2;
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.palette.size(); ++i)
        colours[i] = GifColorType{(GifByteType)qRed(indexed.palette[i]),
                                  (GifByteType)qGreen(indexed.palette[i]),
                                  (GifByteType)qBlue(indexed.palette[i])};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    if (map == nullptr)
        return false;

    const QByteArray fileName = QFile::encodeName(path);
    int error = 0;
    // Passing false lets giflib overwrite an existing file.
    GifFileType* gif = EGifOpenFileName(fileName.constData(), false, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return false;
    }
    // Selects GIF89a, the version that has graphics control extensions.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, indexed.width, indexed.height, 8,
                                indexed.transparentIndex < 0 ? 0 : indexed.transparentIndex,
                                map) == GIF_OK;
    if (ok) {
        GraphicsControlBlock control{};
        // A single frame with no delay; the extension carries the transparent index.
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = indexed.transparentIndex < 0 ? NO_TRANSPARENT_COLOR
                                                                : indexed.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    if (ok)
        ok = EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(indexed.width));
    for (int y = 0; ok && y < indexed.height; ++y) {
        const unsigned char* row = indexed.pixels.data() + size_t(y) * size_t(indexed.width);
        std::copy(row, row + indexed.width, line.begin());
        ok = EGifPutLine(gif, line.data(), indexed.width) == GIF_OK;
    }
    // The file is closed even after a failure, and a partly written file is then removed.
    ok = (EGifCloseFile(gif, &error) == GIF_OK) && ok;
    GifFreeMapObject(map);
    if (!ok) {
        QFile::remove(path);
        return false;
    }
    // giflib creates the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

bool saveGif(const QImage& image, const QString& path)
{
    return writeGif(quantise(image), path);
}

QImage hardenEdges(const QImage& source, QColor matte)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int mr = matte.red(), mg = matte.green(), mb = matte.blue();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 255)
                continue;
            // Pixels below half alpha become fully clear, the same threshold quantise uses. The
            // rest are composited over the matte and made opaque.
            if (a < 128) {
                line[x] = 0;
                continue;
            }
            // Premultiplied: colour + (1 - alpha) * matte.
            const int r = qRed(p) + (255 - a) * mr / 255;
            const int g = qGreen(p) + (255 - a) * mg / 255;
            const int b = qBlue(p) + (255 - a) * mb / 255;
            line[x] = qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
        }
    }
    // Every pixel is now either 0 or opaque, so converting back to straight alpha leaves every
    // colour as it is.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen
