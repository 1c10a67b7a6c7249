// gen_pictures <outdir> [--preview <png>] [--zoom <png>]
// Draws the menu's pictures and writes them into <outdir> (the folder Beeld):
// GIFs for the fruits and the dog, metafiles for the tree and the bananas.
// With --preview it also composes a mock-up of the menu and a contact sheet,
// to look at the drawings together.
#include "tools/art/FruitArt.h"
#include "tools/art/GifWriter.h"
#include "drawing/Shapes.h"
#include "tools/art/TreeArt.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>

#ifdef TALLIMORE_HAVE_WMFWRITER
#include "tools/wmf/WmfWriter.h"
#endif
#ifdef TALLIMORE_HAVE_PICTURES
#include "platform/pictures/Pictures.h"
#endif

namespace {

using art::ShapeSink;

struct Raster { const char* file; std::function<QImage()> draw; };
const Raster kRasters[] = {
    {"citroen.gif", artgen::drawLemon},     {"appel.gif", artgen::drawApple},
    {"druiven.gif", artgen::drawGrapes},    {"kersen.gif", artgen::drawCherries},
    {"perzik.gif", artgen::drawPeach},      {"aardbei.gif", artgen::drawStrawberry},
    {"peer.gif", artgen::drawPear},         {"sinaasappel.gif", artgen::drawOrange},
    {"hond.gif", artgen::drawDog},
};

struct Vector { const char* file; QSize size; void (*draw)(ShapeSink&); };
const Vector kVectors[] = {
    {"boom.wmf", artgen::kTreeSize, artgen::drawTree},
    {"bananen.wmf", artgen::kBananasSize, artgen::drawBananas},
};

#ifdef TALLIMORE_HAVE_WMFWRITER
class WmfSink : public ShapeSink {
public:
    explicit WmfSink(wmf::WmfWriter& w) : w_(w) {}
    void pen(QColor colour, int width) override { w_.pen(colour, width); }
    void noPen() override { w_.noPen(); }
    void brush(QColor colour) override { w_.brush(colour); }
    void noBrush() override { w_.noBrush(); }
    void rectangle(QRect r) override { w_.rectangle(r); }
    void ellipse(QRect r) override { w_.ellipse(r); }
    void polygon(const std::vector<QPoint>& points) override { w_.polygon(points); }
    void polyline(const std::vector<QPoint>& points) override { w_.polyline(points); }

private:
    wmf::WmfWriter& w_;
};
#endif

// Our own rendering of a metafile picture, at a given pixel size.
QImage renderVector(const Vector& v, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(pixels.width()) / v.size.width(), double(pixels.height()) / v.size.height());
    art::PainterSink sink(p);
    v.draw(sink);
    return image;
}

// What the program would show: the written file through the player when we
// have it, else our own rendering.
QImage shown(const QString& dir, const char* file, QSize pixels)
{
    QImage image;
    const QString path = dir + QLatin1Char('/') + QLatin1String(file);
#ifdef TALLIMORE_HAVE_PICTURES
    image = platform::loadPicture(path);
#else
    image.load(path);
#endif
    if (image.isNull()) {
        for (const Vector& v : kVectors)
            if (qstrcmp(v.file, file) == 0)
                return renderVector(v, pixels);
        return image;
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRect twips(int x, int y, int w, int h)
{
    return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0));
}

bool writePreview(const QString& dir, const QString& png)
{
    const int menuW = 869, menuH = 646, sheetH = 430;
    QImage out(menuW, menuH + sheetH, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0xFF, 0xE0, 0xC0));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);

    // The menu.
    const QRect tree = twips(0, -120, 9300, 8295);
    p.drawImage(tree.topLeft(), shown(dir, "boom.wmf", tree.size()));
    struct Place { const char* file; QRect at; };
    const Place fruits[] = {
        {"citroen.gif", twips(1320, 3360, 1035, 885)},  {"appel.gif", twips(5880, 3240, 1185, 1245)},
        {"druiven.gif", twips(2400, 2880, 1500, 2130)}, {"kersen.gif", twips(5040, 360, 1065, 930)},
        {"perzik.gif", twips(6120, 1200, 1155, 1275)},  {"aardbei.gif", twips(4440, 3840, 705, 885)},
        {"bananen.wmf", twips(7200, 2760, 1740, 1050)}, {"peer.gif", twips(4200, 1200, 1065, 1725)},
        {"sinaasappel.gif", twips(2640, 1800, 900, 930)}, {"hond.gif", twips(6120, 5640, 2220, 2595)},
    };
    for (const Place& f : fruits)
        p.drawImage(f.at.topLeft(), shown(dir, f.file, f.at.size()));
    const int top = menuH;
    // Fruits from the written files, three times, with hard pixels, on green.
    p.fillRect(0, top + 258, menuW, sheetH - 258, QColor(0x4C, 0xB0, 0x3A));
    int x = 4;
    for (const Raster& r : kRasters) {
        if (qstrcmp(r.file, "hond.gif") == 0)
            continue;
        QImage img;
        img.load(dir + QLatin1Char('/') + QLatin1String(r.file));
        if (img.isNull())
            continue;
        const QImage big = img.scaled(img.size() * 1.15, Qt::KeepAspectRatio, Qt::FastTransformation);
        p.drawImage(x, top + 264, big);
        x += big.width() + 4;
    }
    p.drawImage(x, top + 264, shown(dir, "bananen.wmf", QSize(116, 70) * 1.15));
    p.end();
    return out.save(png);
}

// Every raster picture three times, with hard pixels, to judge the edges.
bool writeZoom(const QString& dir, const QString& png)
{
    QImage out(1400, 1660, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0x4C, 0xB0, 0x3A));
    QPainter p(&out);
    p.fillRect(0, 0, 700, 1660, QColor(0xFF, 0xE0, 0xC0));
    int x = 4, y = 4, rowH = 0;
    for (const Raster& r : kRasters) {
        QImage img;
        img.load(dir + QLatin1Char('/') + QLatin1String(r.file));
        if (img.isNull())
            continue;
        const QImage big = img.scaled(img.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (x + big.width() > 1400) {
            x = 4;
            y += rowH + 4;
            rowH = 0;
        }
        p.drawImage(x, y, big);
        x += big.width() + 4;
        rowH = std::max(rowH, big.height());
    }
    const QImage bananas = shown(dir, "bananen.wmf", QSize(116, 70));
    p.drawImage(QRect(x, y, 348, 210), bananas);
    // The tree as the program shows it, and as we draw it ourselves.
    p.drawImage(40, 1100, shown(dir, "boom.wmf", QSize(620, 553)));
    p.drawImage(740, 1100, renderVector(kVectors[0], QSize(620, 553)));
    p.end();
    return out.save(png);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString outDir, preview, zoom;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--preview") && i + 1 < argc)
            preview = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--zoom") && i + 1 < argc)
            zoom = QString::fromLocal8Bit(argv[++i]);
        else if (outDir.isEmpty())
            outDir = arg;
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: gen_pictures <outdir> [--preview <png>] [--zoom <png>]\n");
        return 2;
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "gen_pictures: cannot make %s\n", qPrintable(outDir));
        return 1;
    }

    bool ok = true;
    for (const Raster& r : kRasters) {
        const QImage image = artgen::hardenEdges(r.draw(), artgen::inkColour());
        if (!artgen::saveGif(image, outDir + QLatin1Char('/') + QLatin1String(r.file))) {
            std::fprintf(stderr, "gen_pictures: cannot write %s\n", r.file);
            ok = false;
        }
    }
#ifdef TALLIMORE_HAVE_WMFWRITER
    for (const Vector& v : kVectors) {
        wmf::WmfWriter writer(v.size.width(), v.size.height(), 1440);
        WmfSink sink(writer);
        v.draw(sink);
        if (!writer.save(outDir + QLatin1Char('/') + QLatin1String(v.file))) {
            std::fprintf(stderr, "gen_pictures: cannot write %s\n", v.file);
            ok = false;
        }
    }
#endif
    if (!preview.isEmpty() && !writePreview(outDir, preview)) {
        std::fprintf(stderr, "gen_pictures: cannot write the preview %s\n", qPrintable(preview));
        ok = false;
    }
    if (!zoom.isEmpty() && !writeZoom(outDir, zoom)) {
        std::fprintf(stderr, "gen_pictures: cannot write %s\n", qPrintable(zoom));
        ok = false;
    }
    return ok ? 0 : 1;
}
