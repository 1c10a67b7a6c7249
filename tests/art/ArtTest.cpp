// The GIF encoder must give back exactly what was drawn (or close to it when
// colours have to be merged), and the windows' own pictures must come at the
// sizes the windows lay out.
#include "drawing/Drawing.h"
#include "frame/art/FrameArt.h"
#include "drawing/Owl.h"
#include "shell/art/WindowArt.h"
#include "tools/art/GifWriter.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <gif_lib.h>

namespace {

// Palette indices in rows, width times height of them. transparent stays -1 when no control block
// was read.
struct Decoded {
    int width = 0, height = 0;
    int transparent = -1;
    std::vector<QRgb> palette;
    std::vector<unsigned char> pixels;
};

// Reads the file back with giflib's decoder, independent of our encoder.
bool decode(const QString& path, Decoded& out)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (gif == nullptr)
        return false;
    // Anything but exactly one image counts as a failed decode, and the file is closed before
    // returning.
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        DGifCloseFile(gif, &error);
        return false;
    }
    const SavedImage& image = gif->SavedImages[0];
    // The image's local colour map is used if it has one, otherwise the global one. With neither,
    // the palette stays empty.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    out.width = image.ImageDesc.Width;
    out.height = image.ImageDesc.Height;
    for (int i = 0; map != nullptr && i < map->ColorCount; ++i)
        out.palette.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    out.pixels.assign(image.RasterBits, image.RasterBits + out.width * out.height);
    GraphicsControlBlock control;
    // Reads the control block of image 0; giflib gives NO_TRANSPARENT_COLOR when it has no
    // transparent index.
    if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
        out.transparent = control.TransparentColor;
    DGifCloseFile(gif, &error);
    return true;
}

// What a reader shows for pixel (x, y): 0 for transparent, else the colour.
QRgb shownAt(const Decoded& d, int x, int y)
{
    // The index must lie inside the palette. Opaque black comes back as 0xFF000000, so 0 stands
    // for transparency alone.
    const int index = d.pixels[size_t(y * d.width + x)];
    return index == d.transparent ? 0u : d.palette[size_t(index)];
}

// The largest difference over red, green and blue, with alpha left out.
int channelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

class GifRoundTrip : public ::testing::Test {
protected:
    QString save(const QImage& image, const char* name)
    {
        const QString path = dir.filePath(QLatin1String(name));
        // A failed save is recorded, but the path is still returned, so decode then fails on it.
        EXPECT_TRUE(artgen::saveGif(image, path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(GifRoundTrip, FewColoursComeBackExactlyWithTransparency)
{
    // Odd size, a transparent band, a half-transparent pixel either side of the cut.
    QImage image(37, 23, QImage::Format_ARGB32);
    // The first five columns are transparent. The rest uses 8 reds times 4 greens, 32 colours in
    // all, well under 256, so they must come back exact.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 5 ? qRgba(0, 0, 0, 0) : qRgb((x % 8) * 30, (y % 4) * 60, 200));
    // Alpha 127 and 128 lie on either side of the cut that expected applies below.
    image.setPixel(6, 3, qRgba(10, 20, 30, 127));
    image.setPixel(7, 3, qRgba(10, 20, 30, 128));

    Decoded d;
    ASSERT_TRUE(decode(save(image, "few.gif"), d));
    ASSERT_EQ(d.width, 37);
    ASSERT_EQ(d.height, 23);
    ASSERT_GE(d.transparent, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Alpha below 128 must read as transparent. Anything else must read as its colour made
            // fully opaque.
            const QRgb expected = qAlpha(p) < 128 ? 0u : (p | 0xFF000000u);
            ASSERT_EQ(shownAt(d, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(GifRoundTrip, OpaquePictureHasNoTransparentColour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    // With no transparent pixel the encoder must not reserve a transparent index.
    image.fill(qRgb(1, 2, 3));
    Decoded d;
    ASSERT_TRUE(decode(save(image, "opaque.gif"), d));
    EXPECT_EQ(d.transparent, NO_TRANSPARENT_COLOR);
    EXPECT_EQ(shownAt(d, 4, 4), qRgb(1, 2, 3));
}

TEST_F(GifRoundTrip, ManyColoursAreMergedCloselyAndQtReadsTheFile)
{
    // Far more than 256 colours: a smooth two-way gradient with a transparent corner.
    QImage image(120, 90, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x + y < 10 ? qRgba(0, 0, 0, 0) : qRgb(x * 2, y * 2, 255 - x - y));
    const QString path = save(image, "many.gif");
    Decoded d;
    ASSERT_TRUE(decode(path, d));
    EXPECT_LE(d.palette.size(), 256u);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb shown = shownAt(d, x, y);
            if (x + y < 10) {
                ASSERT_EQ(shown, 0u);
                continue;
            }
            ASSERT_NE(shown, 0u) << x << "," << y;
            worst = std::max(worst, channelError(shown, image.pixel(x, y)));
        }
    }
    // After merging, no channel may be off by more than 16.
    EXPECT_LE(worst, 16);

    // Qt's own GIF reader must accept the file too, with the transparent corner at 0, 0.
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_LE(channelError(read.pixel(100, 80), image.pixel(100, 80)), 16);
}

TEST(HardenEdges, HalfCoveredPixelsTakeTheMatteTheRestVanish)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    // Alpha 128 over black should give about 128 in every channel, fully opaque, while 127
    // vanishes. This is the same cut as the encoder's.
    image.setPixel(1, 0, qRgba(255, 255, 255, 128)); // half white over a black matte
    image.setPixel(2, 0, qRgba(255, 255, 255, 127));
    const QImage hard = artgen::hardenEdges(image, Qt::black);
    EXPECT_EQ(hard.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(qAlpha(hard.pixel(1, 0)), 255);
    EXPECT_NEAR(qRed(hard.pixel(1, 0)), 128, 2);
    EXPECT_EQ(qAlpha(hard.pixel(2, 0)), 0);
}

TEST(OwnPictures, ComeAtTheirShownSizesWithATransparentGround)
{
    struct Case { const char* name; std::function<QImage()> draw; QSize size; };
    const QSize icon(42, 42);
    const Case cases[] = {
        {"logoMirdax", art::logoMirdax, {217, 145}},
        {"icoonInfo1", art::icoonInfo1, icon},
        {"icoonInfo2", art::icoonInfo2, icon},
        {"icoonOverMirdax", art::icoonOverMirdax, icon},
        {"icoonMuziekKeuze", art::icoonMuziekKeuze, icon},
        {"icoonMuziek", art::icoonMuziek, icon},
        {"icoonAfsluitenMenu", art::icoonAfsluitenMenu, icon},
        {"icoonAfsluiten", art::icoonAfsluiten, icon},
        {"icoonHelp", art::icoonHelp, icon},
        {"icoonInstellen", art::icoonInstellen, icon},
        {"icoonSpieken", art::icoonSpieken, icon},
        {"icoonRekenen", art::icoonRekenen, icon},
        {"oogbollen", art::oogbollen, {97, 49}},
        {"pupil", art::pupil, {25, 25}},
        {"achtergrondInfo", art::achtergrondInfo, {252, 141}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.draw();
        ASSERT_EQ(image.size(), c.size);
        ASSERT_TRUE(image.hasAlphaChannel());
        // The top-left corner must be transparent, and more than a fifth of the pixels must be
        // nearly opaque: above 352 of the 1764 in an icon.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Something is drawn, and more than a speck.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 200;
        EXPECT_GT(opaque, image.width() * image.height() / 5);
    }
}

// The share of the eyeballs' pixels that blink frame `beeld` leaves in sight.
double eyeballInSight(int beeld, QRect part)
{
    const QImage balls = art::oogbollen(), lids = art::oogleden(beeld);
    int eyeball = 0, seen = 0;
    // The bounds are inclusive through bottom() and right().
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qAlpha(balls.pixel(x, y)) > 200) {
                ++eyeball;
                seen += qAlpha(lids.pixel(x, y)) < 60;
            }
    // A part without eyeball pixels gives 0 rather than dividing by zero.
    return eyeball == 0 ? 0 : double(seen) / eyeball;
}

TEST(FrameArt, LidsCloseOverBothEyeballsFrameByFrame)
{
    for (int beeld = 0; beeld < 4; ++beeld) {
        SCOPED_TRACE(beeld);
        const QImage lids = art::oogleden(beeld);
        ASSERT_EQ(lids.size(), QSize(97, 49));
        EXPECT_EQ(qAlpha(lids.pixel(0, 0)), 0);
    }
    // Column 48 lies in neither half, so each eye is measured on its own 48 columns.
    const QRect left(0, 0, 48, 49), right(49, 0, 48, 49);
    double before = 1.0;
    for (int beeld = 0; beeld < 4; ++beeld) {
        SCOPED_TRACE(beeld);
        const double seen = eyeballInSight(beeld, left);
        // Each frame must hide strictly more than the one before, with both eyes within 0.02 of
        // each other.
        EXPECT_LT(seen, before);
        EXPECT_NEAR(eyeballInSight(beeld, right), seen, 0.02);
        before = seen;
    }
    EXPECT_GT(eyeballInSight(0, left), 0.7);
    EXPECT_LT(eyeballInSight(3, left), 0.03);
    // Open, the pupil at rest (pointer mid-screen) shows whole: its box
    // lies in the opening.
    const QImage open = art::oogleden(0);
    // Each pupil rest point is checked along with the points 11 pixels away in each of the four
    // directions.
    for (QPoint c : {QPoint(26, 24), QPoint(71, 24)})
        for (QPoint d : {QPoint(0, 0), QPoint(-11, 0), QPoint(11, 0), QPoint(0, -11), QPoint(0, 11)})
            EXPECT_LT(qAlpha(open.pixel(c + d)), 60) << c.x() + d.x() << "," << c.y() + d.y();
}

TEST(FrameArt, PupilIsADarkGreyDiscWithTransparentCorners)
{
    const QImage pupil = art::pupil();
    for (QPoint corner : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 24), QPoint(24, 24)})
        EXPECT_EQ(qAlpha(pupil.pixel(corner)), 0);
    // The disc's inside must be opaque, dark (lightness below 100) and nearly grey (saturation
    // below 40).
    const QColor centre = QColor::fromRgba(pupil.pixel(14, 15));
    EXPECT_EQ(centre.alpha(), 255);
    EXPECT_LT(centre.lightness(), 100);
    EXPECT_LT(centre.hslSaturation(), 40);
}

TEST(WindowArt, TheProgramsIconIsTheOwlOnACardAtEverySize)
{
    for (int size : {16, 24, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = art::programmaIcoon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // Round corners on a clear ground; the card and the owl fill the rest.
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 16);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // size / 12 lies near the top edge, inside the card: 4 at size 48.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 12)), 255);
        // The owl's purple body is there, not only the card.
        int purple = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = icon.pixel(x, y);
                // Purple means blue well above green and red above green. More than a sixteenth of
                // the pixels must count, 16 of 256 at size 16.
                purple += qBlue(c) > qGreen(c) + 40 && qRed(c) > qGreen(c) + 20;
            }
        EXPECT_GT(purple, size * size / 16);
    }
}

TEST(WindowArt, BlinkingInfoPicturesDiffer)
{
    // QImage comparison looks at pixels, so the two blink states must differ somewhere.
    EXPECT_NE(art::icoonInfo1(), art::icoonInfo2());
}

TEST(WindowArt, ExitArrowsPointOutAndInInTheirOwnColours)
{
    // The arrow head is its wide part: right of the door going out, in the
    // doorway coming in. Both share the door, so only the arrow tells them apart.
    const auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80; };
    const auto green = [](QRgb c) { return qGreen(c) > 150 && qRed(c) < 100; };
    const QImage out = art::icoonAfsluitenMenu(), in = art::icoonAfsluiten();
    EXPECT_TRUE(red(out.pixel(32, 19)));
    EXPECT_TRUE(red(out.pixel(36, 23)));
    EXPECT_FALSE(red(out.pixel(22, 18)));
    EXPECT_TRUE(green(in.pixel(22, 18)));
    EXPECT_TRUE(green(in.pixel(36, 23)));
    EXPECT_FALSE(green(in.pixel(32, 19)));
}

TEST(Drawing, FlatInsideKeepsToTheClipAndLeavesThePainterUnclipped)
{
    QImage image = art::canvas(20, 10);
    {
        art::Paint p(image);
        art::flatInside(p, art::rounded(QRectF(0, 0, 10, 10), 0), art::rounded(QRectF(0, 0, 20, 10), 0), Qt::red);
        art::flat(p, art::circle({15, 5}, 2.5), Qt::blue);
    }
    // Red appears inside the first shape but not at 18, 1, which the second shape alone covers.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(18, 1)), 0);
    // Blue at 15, 5 lies outside the first shape, so after flatInside the painter draws there
    // again.
    EXPECT_EQ(image.pixel(15, 5), qRgb(0, 0, 255));
}

TEST(WindowArt, GreetingAreaOfTheBackdropIsLightAndCalm)
{
    // The menu's greeting (dark blue) lies at 16,16, 225 x 81.
    const QImage image = art::achtergrondInfo();
    // Sampling every other pixel of the greeting's 225 x 81 area, each must be opaque and lighter
    // than 200, so the dark blue text stands out.
    for (int y = 16; y < 16 + 81; y += 2) {
        for (int x = 16; x < 16 + 225; x += 2) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            ASSERT_EQ(c.alpha(), 255) << x << "," << y;
            ASSERT_GT(c.lightness(), 200) << x << "," << y;
        }
    }
}

} // namespace
