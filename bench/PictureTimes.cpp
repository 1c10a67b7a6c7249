/*
 * Times how long the WMF player takes to read and draw pictures, and prints the figures. The
 * helpers build raw records, and farPicture splices them into a file from WmfWriter so that the
 * cases from slowKinds can be drawn from memory. printPictureTimes times the tree, then every
 * regression file and every built case, and reports the slowest with its image size. It also times
 * clearing a blank image of that size, as a floor.
 */
#include "bench/PictureTimes.h"

#include "platform/pictures/Pictures.h"
#include "platform/pictures/WmfPlayer.h"
#include "tools/wmf/WmfWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

namespace {

// The best of a few runs, in milliseconds: the others mostly time the machine.
double timeOf(const std::function<void()>& run)
{
    // Starts far above any real time, so the first run always replaces it.
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void word(QByteArray& b, int v)
{
    // Low byte first: 0x1234 gives 0x34 then 0x12, and a negative value goes out in two's
    // complement, so -32767 gives 0x01 then 0x80.
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

QByteArray record(int function, const std::vector<int>& params)
{
    QByteArray r;
    // The first word counts every word of the record, its three leading words included: two
    // parameters make 5 words, 10 bytes.
    word(r, int(3 + params.size()));
    word(r, 0);
    word(r, function);
    for (int p : params)
        word(r, p);
    return r;
}

// A 96-pixel picture whose window is 10 units wide, so that coordinates
// reach some 300,000 pixels, with a wide pen, a brush and `records`.
QByteArray farPicture(const QByteArray& records)
{
    const QByteArray file = wmf::WmfWriter(1440, 1440).bytes();
    const QByteArray setUp = record(0x020C, {10, 10}) + record(0x02FA, {0, 1, 0, 0xFF, 0}) + record(0x012D, {0})
        + record(0x02FC, {0, 0xFF00, 0, 0}) + record(0x012D, {1});
    // The set-up and the given records go in before the writer's last six bytes, which stay at the
    // end.
    return file.left(file.size() - 6) + setUp + records + file.right(6);
}

QByteArray polygon(int function, const std::vector<int>& xy)
{
    // The first parameter is the point count, half the number of coordinates: the triangle's six
    // values give 3.
    std::vector<int> params{int(xy.size() / 2)};
    params.insert(params.end(), xy.begin(), xy.end());
    return record(function, params);
}

// The kinds of file that used to take seconds to minutes.
std::vector<std::pair<const char*, QByteArray>> slowKinds()
{
    const QByteArray triangle = polygon(0x0324, {1, 1, 32767, 5, 5, 32767});
    QByteArray triangles;
    for (int i = 0; i < 32; ++i)
        triangles += polygon(0x0324, {i, 1, 32767, 5 + i, -32767, 32767});
    std::vector<int> zigzag;
    // x flips at every point and y at every second point, so the line runs from corner to corner:
    // (-32767,-32767), (32767,-32767), (-32767,32767), (32767,32767), then again.
    for (int i = 0; i < 16000; ++i) {
        zigzag.push_back(i % 2 ? 32767 : -32767);
        zigzag.push_back(i % 4 < 2 ? -32767 : 32767);
    }
    QByteArray objects;
    // One record is repeated 65,533 times, then another record is paired with it 60,000 times: the
    // case that the last label names.
    for (int i = 0; i < 65533; ++i)
        objects += record(0x02FC, {0, 0, 0, 0});
    for (int i = 0; i < 60000; ++i)
        objects += record(0x01F0, {2}) + record(0x02FC, {0, 0, 0, 0});
    return {
        {"a far triangle", farPicture(triangle)},
        {"32 far triangles", farPicture(triangles)},
        {"a far polyline of 16,000 points", farPicture(polygon(0x0325, zigzag))},
        {"a full object table, its last slot used 60,000 times", farPicture(objects)},
    };
}

} // namespace

void printPictureTimes(const QString& beeld, const QString& regression)
{
    const QString tree = QDir(beeld).filePath(QStringLiteral("boom.wmf"));
    std::printf("WMF player on the tree (boom.wmf), read and drawn: %.1f ms\n",
                timeOf([&] { platform::loadPicture(tree); }));

    double worst = 0;
    QString slowest;
    QSize size;
    int count = 0;
    auto take = [&](const QString& name, const std::function<QImage()>& load) {
        ++count;
        QImage image;
        const double ms = timeOf([&] { image = load(); });
        // Because worst starts at 0, the first input always counts, and with >= a tie goes to the
        // later input; size is the slowest image's, and the clearing floor below uses it.
        if (ms >= worst) {
            worst = ms;
            slowest = name;
            size = image.size();
        }
    };
    const QDir folder(regression);
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(file);
        take(file, [&] { return platform::loadPicture(path); });
    }
    for (const auto& [name, bytes] : slowKinds())
        take(QString::fromUtf8(name), [&] { return platform::renderWmf(bytes); });
    std::printf("slowest of %d regression inputs, read and drawn: %.1f ms (%s, %d x %d pixels)\n", count,
                worst, qPrintable(slowest), size.width(), size.height());
    // What no player can go below: a clear picture of that size.
    const double clearing = timeOf([&] {
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
    });
    std::printf("clearing a picture of that size alone: %.1f ms\n", clearing);
}

} // namespace bench
