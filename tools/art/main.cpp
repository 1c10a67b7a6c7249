// gen_pictures <outdir> [--preview <png>] [--zoom <png>]
// Draws the data pictures and writes them into <outdir> (the folder Beeld):
// GIFs for the fruits, the dog, the verdicts, the blackboards and the
// calculator, metafiles for the plants and the children.
// With --preview it also composes mock-ups of the menu and the calculator
// window and a contact sheet, to look at the drawings together; --zoom
// shows the small pictures enlarged.
#include "drawing/Shapes.h"
#include "tools/art/BoardArt.h"
#include "tools/art/CalculatorArt.h"
#include "tools/art/ChildArt.h"
#include "tools/art/FruitArt.h"
#include "tools/art/GifWriter.h"
#include "tools/art/TreeArt.h"
#include "tools/art/VerdictArt.h"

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

// A picture given as shape calls in twips, with its size in twips; the same draw function feeds a
// PainterSink for rasters and the previews, and a WmfSink for metafiles.
struct Vector { const char* file; QSize size; std::function<void(ShapeSink&)> draw; };
// `matte` is what the half-covered edge pixels settle onto: the ink for the
// fruits on the tree, the window's colour for what the exercise windows show.
struct Raster { const char* file; std::function<QImage()> draw; QColor matte = artgen::inkColour(); };

// The exercise windows' background: the matte for the verdicts, blackboards, calculator and child
// GIFs, and the fill of the preview sheet.
const QColor kWindowColour(0xFF, 0xE0, 0xC0);

// The suffix alone decides whether a Vector becomes a GIF through rasters() or is written as a
// metafile in main, which skips the GIF ones.
bool isGif(const char* file) { return QByteArray(file).endsWith(".gif"); }

// A picture drawn in twips, painted at its shown pixel size.
QImage renderVector(const Vector& v, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent keeps every pixel the drawing leaves untouched clear until hardenEdges
    // settles the edges onto the matte.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis is scaled on its own, so a picture given a size of another shape is stretched; at
    // the usual 1/15 a 1740 x 1050 twip drawing fills 116 x 70 pixels.
    p.scale(double(pixels.width()) / v.size.width(), double(pixels.height()) / v.size.height());
    art::PainterSink sink(p);
    v.draw(sink);
    return image;
}

// Fifteen twips to a pixel, each side rounded on its own: the bananas' 1740 x 1050 twips become
// 116 x 70 pixels.
QSize twipsToPixels(QSize twips) { return QSize(qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)); }

// Every picture drawn in twips: the metafiles, and the children that are GIFs.
std::vector<Vector> vectors()
{
    std::vector<Vector> all = {
        {"boom.wmf", artgen::kTreeSize, artgen::drawTree},
        {"bananen.wmf", artgen::kBananasSize, artgen::drawBananas},
        {"boom2.wmf", artgen::kTallTreeSize, artgen::drawTallTree},
        {"plantenbak.wmf", artgen::kPlantBoxSize, artgen::drawPlantBox},
    };
    // The child's file name is captured by value, so the lambda does not refer to the loop
    // variable; its suffix later decides between GIF and metafile.
    for (const artgen::ChildPicture& c : artgen::childPictures())
        all.push_back({c.file, c.size, [file = c.file](ShapeSink& s) { artgen::drawChild(s, file); }});
    return all;
}

std::vector<Raster> rasters()
{
    // The fruits and the dog leave out the matte and settle onto the default ink colour, as they
    // sit on the tree.
    std::vector<Raster> all = {
        {"citroen.gif", artgen::drawLemon},     {"appel.gif", artgen::drawApple},
        {"druiven.gif", artgen::drawGrapes},    {"kersen.gif", artgen::drawCherries},
        {"perzik.gif", artgen::drawPeach},      {"aardbei.gif", artgen::drawStrawberry},
        {"peer.gif", artgen::drawPear},         {"sinaasappel.gif", artgen::drawOrange},
        {"hond.gif", artgen::drawDog},
        {"goed.gif", artgen::drawExcellent, kWindowColour},
        {"goed2.gif", artgen::drawVeryGood, kWindowColour},
        {"goed3.gif", artgen::drawGood, kWindowColour},
        {"fout.gif", artgen::drawPoor, kWindowColour},
        {"fout2.gif", artgen::drawShame, kWindowColour},
        {"schoolbord.gif", [] { return artgen::drawBlackboard({193, 103}); }, kWindowColour},
        {"schoolbord2.gif", [] { return artgen::drawBlackboard({377, 221}); }, kWindowColour},
        {"rekenmachine.gif", artgen::drawCalculator, kWindowColour},
    };
    // The vector list from vectors() is a temporary, so each lambda keeps its own copy of v; those
    // children are painted at their twip size divided by 15.
    for (const Vector& v : vectors())
        if (isGif(v.file))
            all.push_back({v.file, [v] { return renderVector(v, twipsToPixels(v.size)); }, kWindowColour});
    return all;
}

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
    // The writer is held by reference; in main both writer and sink are locals of one loop pass,
    // so the writer outlives the sink.
    wmf::WmfWriter& w_;
};
#endif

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
    // When the written file cannot be loaded, a picture that has a Vector is drawn from its shapes
    // instead; any other missing picture comes back as a null image.
    if (image.isNull()) {
        for (const Vector& v : vectors())
            if (qstrcmp(v.file, file) == 0)
                return renderVector(v, pixels);
        return image;
    }
    // The loaded picture is stretched to exactly the given rectangle, whatever its own aspect.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Each of x, y, width and height is rounded separately: twips(1320, 3360, 1035, 885) gives the
// rectangle at 88, 224 of 69 x 59 pixels.
QRect twips(int x, int y, int w, int h)
{
    return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0));
}

struct Place { const char* file; QRect at; };

void drawMenu(QPainter& p, const QString& dir, QPoint origin)
{
    p.save();
    p.translate(origin);
    // The tree starts 8 pixels above the origin and is 620 x 553 pixels, the size writeZoom also
    // uses.
    const QRect tree = twips(0, -120, 9300, 8295);
    p.drawImage(tree.topLeft(), shown(dir, "boom.wmf", tree.size()));
    const Place fruits[] = {
        {"citroen.gif", twips(1320, 3360, 1035, 885)},  {"appel.gif", twips(5880, 3240, 1185, 1245)},
        {"druiven.gif", twips(2400, 2880, 1500, 2130)}, {"kersen.gif", twips(5040, 360, 1065, 930)},
        {"perzik.gif", twips(6120, 1200, 1155, 1275)},  {"aardbei.gif", twips(4440, 3840, 705, 885)},
        {"bananen.wmf", twips(7200, 2760, 1740, 1050)}, {"peer.gif", twips(4200, 1200, 1065, 1725)},
        {"sinaasappel.gif", twips(2640, 1800, 900, 930)}, {"hond.gif", twips(6120, 5640, 2220, 2595)},
    };
    // Fruits are painted after the tree so they lie on it, in array order, the dog last.
    for (const Place& f : fruits)
        p.drawImage(f.at.topLeft(), shown(dir, f.file, f.at.size()));
    // Restoring undoes the translation, so the caller's coordinates are unchanged for the next
    // band.
    p.restore();
}

// The calculator window with its pictures, and its keys, display and sign
// label drawn as the window lays them, to see that they meet their sockets.
void drawCalculatorWindow(QPainter& p, const QString& dir, QPoint origin)
{
    p.save();
    p.translate(origin);
    const Place pictures[] = {
        {"rekenmachine.gif", twips(3720, 480, 4335, 6495)}, {"hond.gif", twips(600, 4320, 2775, 3975)},
        {"boom2.wmf", twips(8160, 120, 3735, 8175)},        {"plantenbak.wmf", twips(4080, 7080, 3615, 1215)},
    };
    for (const Place& f : pictures)
        p.drawImage(f.at.topLeft(), shown(dir, f.file, f.at.size()));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(30);
    p.setFont(font);
    // Captions are indexed [row][col] like tops and lefts; an empty caption leaves that socket
    // without a key.
    const char* captions[4][4] = {{"7", "8", "9", "+"}, {"4", "5", "6", "-"}, {"1", "2", "3", "x"}, {"0", "", "=", ":"}};
    const int lefts[] = {3960, 4920, 5880, 7080}, tops[] = {2160, 3120, 4080, 5040};
    // The grey pen draws both the key outlines and their captions.
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            if (!*captions[row][col])
                continue;
            // Each key is 735 x 720 twips, 49 x 48 pixels.
            const QRect key = twips(lefts[col], tops[row], 735, 720);
            p.fillRect(key, QColor(0xE0, 0xE0, 0xE0));
            // Shrinking by one pixel keeps the outline inside the filled area instead of one pixel
            // to its right and below.
            p.drawRect(key.adjusted(0, 0, -1, -1));
            p.drawText(key, Qt::AlignCenter, QLatin1String(captions[row][col]));
        }
    font.setPixelSize(22);
    p.setFont(font);
    const QRect wissen = twips(3960, 6000, 1695, 720), sluiten = twips(6120, 6000, 1695, 720);
    p.fillRect(wissen, QColor(0xFF, 0xC0, 0x80));
    p.fillRect(sluiten, QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(wissen.adjusted(0, 0, -1, -1));
    p.drawRect(sluiten.adjusted(0, 0, -1, -1));
    p.drawText(wissen, Qt::AlignCenter, QStringLiteral("Wissen"));
    p.drawText(sluiten, Qt::AlignCenter, QStringLiteral("Sluiten"));
    const QRect display = twips(3960, 1320, 3375, 615);
    p.fillRect(display, QColor(0xFF, 0xFF, 0xC0));
    p.drawRect(display.adjusted(0, 0, -1, -1));
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0xC0));
    // The zero sits at the right with a 6-pixel margin, as a calculator display shows it.
    p.drawText(display.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    font.setPixelSize(48);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0xFF));
    p.drawText(twips(7320, 1200, 495, 855), Qt::AlignCenter, QStringLiteral("="));
    p.restore();
}

bool writePreview(const QString& dir, const QString& png)
{
    // Heights of the bands in pixels; the extra 260 holds the verdict row, 80 pixels as shown plus
    // 142 doubled, with a margin.
    const int width = 1440, menuH = 646, calculatorH = 662, childH = 340;
    QImage out(width, menuH + calculatorH + 2 * childH + 260, QImage::Format_ARGB32_Premultiplied);
    out.fill(kWindowColour);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    drawMenu(p, dir, {0, 0});
    drawCalculatorWindow(p, dir, {0, menuH});

    // The children at 0.6 of their size, girls above, boys below.
    int x = 4, y = menuH + calculatorH;
    bool boys = false;
    for (const artgen::ChildPicture& c : artgen::childPictures()) {
        // The row switches once, at the first file starting with "jongen"; every child after it
        // goes on the second row, so the list must give the girls first.
        if (!boys && QByteArray(c.file).startsWith("jongen")) {
            boys = true;
            x = 4;
            y += childH;
        }
        // Multiplying a QSize by 0.6 rounds each side.
        const QSize size = twipsToPixels(c.size) * 0.6;
        p.drawImage(x, y, shown(dir, c.file, size));
        x += size.width() + 8;
    }

    // The verdicts from best to worst, once as shown and once twice as big;
    // the blackboards at their sizes.
    y += childH;
    x = 4;
    for (const char* file : {"goed.gif", "goed2.gif", "goed3.gif", "fout.gif", "fout2.gif"}) {
        QImage img;
        // The verdicts are loaded directly rather than through shown(), so a missing one is
        // skipped and each appears at its stored size.
        img.load(dir + QLatin1Char('/') + QLatin1String(file));
        if (img.isNull())
            continue;
        p.drawImage(x, y, img);
        // 160 x 142 is twice the verdicts' 80 x 71.
        p.drawImage(QRect(x, y + 80, 160, 142), img);
        x += 168;
    }
    // The boards start where the verdicts end; the first is shown both at 153 x 79 and at the 193
    // x 103 it is drawn at, the second at its drawn 377 x 221.
    for (const Place& board : {Place{"schoolbord.gif", QRect(x, y, 153, 79)}, Place{"schoolbord.gif", QRect(x, y + 90, 193, 103)},
                               Place{"schoolbord2.gif", QRect(x + 210, y, 377, 221)}})
        p.drawImage(board.at.topLeft(), shown(dir, board.file, board.at.size()));
    // The painter is ended before saving so that all painting is finished in the image.
    p.end();
    return out.save(png);
}

// The small raster pictures three times, with hard pixels, to judge the
// edges; the trees as the program shows them and as we draw them ourselves.
bool writeZoom(const QString& dir, const QString& png)
{
    // The left half is the window colour and the right half green, so pictures placed on either
    // side show their edges against both.
    QImage out(1400, 2000, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0x4C, 0xB0, 0x3A));
    QPainter p(&out);
    p.fillRect(0, 0, 700, 2000, QColor(0xFF, 0xE0, 0xC0));
    int x = 4, y = 4, rowH = 0;
    for (const Raster& r : rasters()) {
        QImage img;
        img.load(dir + QLatin1Char('/') + QLatin1String(r.file));
        // Missing files and those wider than 200 pixels, such as the 377-pixel blackboard, are
        // left out.
        if (img.isNull() || img.width() > 200)
            continue;
        // Fast transformation turns each pixel into a hard 3 x 3 block, with no smoothing to hide
        // the edges.
        const QImage big = img.scaled(img.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation);
        // A picture that would pass the right border at 1400 starts a new row under the tallest
        // picture of the current one.
        if (x + big.width() > 1400) {
            x = 4;
            y += rowH + 4;
            rowH = 0;
        }
        p.drawImage(x, y, big);
        x += big.width() + 4;
        rowH = std::max(rowH, big.height());
    }
    y += rowH + 4;
    // After the step at 334, y - rowH - 4 is the top of the last row, so the bananas, three times
    // 116 x 70, follow its last picture.
    p.drawImage(QRect(x, y - rowH - 4, 348, 210), shown(dir, "bananen.wmf", QSize(116, 70)));
    const std::vector<Vector> all = vectors();
    p.drawImage(40, y, shown(dir, "boom.wmf", QSize(620, 553)));
    // all[0] is the tree, the first entry of vectors(), so the loaded tree on the left faces its
    // own rendering on the right.
    p.drawImage(740, y, renderVector(all[0], QSize(620, 553)));
    p.end();
    return out.save(png);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Each flag takes the next argument as its file; the first other argument is the output folder
    // and later ones are ignored; a flag with nothing after it counts as an ordinary argument.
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

    // A failed file is reported and the loop goes on, so one bad picture does not stop the others;
    // the exit code shows whether any failed.
    bool ok = true;
    for (const Raster& r : rasters()) {
        // Every raster passes through hardenEdges with its own matte before it is saved as a GIF.
        const QImage image = artgen::hardenEdges(r.draw(), r.matte);
        if (!artgen::saveGif(image, outDir + QLatin1Char('/') + QLatin1String(r.file))) {
            std::fprintf(stderr, "gen_pictures: cannot write %s\n", r.file);
            ok = false;
        }
    }
#ifdef TALLIMORE_HAVE_WMFWRITER
    for (const Vector& v : vectors()) {
        // The GIF children were already written by the raster loop.
        if (isGif(v.file))
            continue;
        wmf::WmfWriter writer(v.size.width(), v.size.height(), 1440);
        WmfSink sink(writer);
        v.draw(sink);
        if (!writer.save(outDir + QLatin1Char('/') + QLatin1String(v.file))) {
            std::fprintf(stderr, "gen_pictures: cannot write %s\n", v.file);
            ok = false;
        }
    }
#endif
    // The previews come after all files are written, because they load those files.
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
