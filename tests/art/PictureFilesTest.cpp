// The pictures the build draws into the folder Beeld for the exercise and
// calculator windows: there, in their format, at the size they are shown at,
// and fit for their place.
#include "platform/pictures/Pictures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Folder path fixed at build time by the TALLIMORE_BEELD_DIR macro; every file below is looked up
// relative to it.
const QString kBeeld = QStringLiteral(TALLIMORE_BEELD_DIR);

// Joins with a forward slash, so "goed.gif" becomes kBeeld + "/goed.gif"; the case of the name is
// kept exactly as given.
QString inBeeld(const char* file) { return kBeeld + QLatin1Char('/') + QLatin1String(file); }

QImage picture(const char* file)
{
    // Converting to ARGB32 gives every picture an alpha channel, whatever its source format, so
    // qAlpha below reads real transparency and the comparisons all work on one pixel layout.
    return platform::loadPicture(inBeeld(file)).convertToFormat(QImage::Format_ARGB32);
}

TEST(PictureFiles, AreThereInTheirFormatAtTheirShownSize)
{
    struct Case { const char* file; QSize pixels; };
    // The five verdict pictures share one size; the second test relies on this when it compares
    // them pixel by pixel.
    const QSize verdict(80, 71);
    const Case cases[] = {
        {"goed.gif", verdict}, {"goed2.gif", verdict}, {"goed3.gif", verdict},
        {"fout.gif", verdict}, {"fout2.gif", verdict},
        {"schoolbord.gif", {193, 103}}, {"schoolbord2.gif", {377, 221}},
        {"rekenmachine.gif", {289, 433}}, {"boom2.wmf", {249, 545}}, {"plantenbak.wmf", {241, 81}},
        {"meisje.wmf", {369, 553}}, {"meisje2.wmf", {305, 553}}, {"meisje3.wmf", {305, 553}},
        {"meisje4.wmf", {377, 561}}, {"meisje5.wmf", {417, 497}}, {"meisje6.wmf", {353, 553}},
        {"jongen.wmf", {441, 545}}, {"jongen2.wmf", {441, 545}}, {"jongen3.gif", {441, 545}},
        {"jongen4.wmf", {401, 521}}, {"jongen5.wmf", {281, 553}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(inBeeld(c.file));
        // An ASSERT here ends the whole test at the first missing file, not just this case.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(6);
        // The format is chosen by extension. A GIF must be the 89a variant, and anything else is
        // taken as a placeable metafile, of which only the first four bytes are compared.
        if (QByteArray(c.file).endsWith(".gif"))
            EXPECT_EQ(head, QByteArray("GIF89a"));
        else // the placeable metafile's key
            EXPECT_EQ(head.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
        const QImage image = picture(c.file);
        // Asserted rather than expected, because the pixel loops below would otherwise walk a
        // picture of the wrong shape.
        ASSERT_EQ(image.size(), c.pixels);
        // Transparent round the shape, and more than a speck drawn.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Only fully opaque pixels count; edge pixels with partial alpha do not. A verdict picture
        // has 80 × 71 = 5680 pixels, so more than 710 must be opaque.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, image.width() * image.height() / 8);
    }
    // The windows that ask for "Goed.gif" and "Fout.gif" find the same files.
    EXPECT_EQ(platform::findFileIgnoringCase(inBeeld("Goed.gif")), inBeeld("goed.gif"));
    EXPECT_EQ(platform::findFileIgnoringCase(inBeeld("Fout.gif")), inBeeld("fout.gif"));
}

TEST(PictureFiles, VerdictsFromBestToWorstAllLookDifferent)
{
    // Five pictures give ten pairs, each checked once because b starts above a.
    const char* ladder[] = {"goed.gif", "goed2.gif", "goed3.gif", "fout.gif", "fout2.gif"};
    std::vector<QImage> images;
    for (const char* file : ladder)
        images.push_back(picture(file));
    for (size_t a = 0; a < images.size(); ++a) {
        for (size_t b = a + 1; b < images.size(); ++b) {
            int differ = 0;
            // Walks images[a]'s size only, relying on the shared 80 × 71 size checked in the first
            // test.
            for (int y = 0; y < images[a].height(); ++y)
                for (int x = 0; x < images[a].width(); ++x) {
                    const QRgb p = images[a].pixel(x, y), q = images[b].pixel(x, y);
                    // A pixel counts as different when its four channel differences add up to more
                    // than 60; with 5680 pixels, more than 1136 must differ.
                    differ += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                                      + std::abs(qAlpha(p) - qAlpha(q)) > 60;
                }
            EXPECT_GT(differ, images[a].width() * images[a].height() / 5) << ladder[a] << " and " << ladder[b];
        }
    }
}

TEST(PictureFiles, CalculatorBodyHasASocketWhereEveryKeyAndTheDisplayLie)
{
    // The calculator window's own places, in twips; the body lies at 3720,480.
    const auto onBody = [](int left, int top, int width, int height) {
        // The body's offset is taken off, then twips become pixels at 15 per pixel. The first key,
        // at 3960,2160 and 735 × 720, lands at 16,112 with a size of 49 × 48.
        return QRect((left - 3720) / 15, (top - 480) / 15, width / 15, height / 15);
    };
    std::vector<QRect> places;
    const int lefts[] = {3960, 4920, 5880, 7080}, tops[] = {2160, 3120, 4080, 5040};
    // Four rows by four columns, less row 3 column 1, give fifteen keys; with the two wide buttons
    // and the display there are eighteen places.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (!(row == 3 && col == 1))
                places.push_back(onBody(lefts[col], tops[row], 735, 720));
    places.push_back(onBody(3960, 6000, 1695, 720)); // "Wissen"
    places.push_back(onBody(6120, 6000, 1695, 720)); // "Sluiten"
    const QRect display = onBody(3960, 1320, 3375, 615);
    places.push_back(display);

    const QImage body = picture("rekenmachine.gif");
    const auto lightness = [&body](QPoint p) { return QColor::fromRgba(body.pixel(p)).lightness(); };
    for (const QRect& r : places) {
        SCOPED_TRACE(testing::Message() << r.x() << "," << r.y());
        const QPoint c = r.center();
        // Lightness is on a 0 to 255 scale, so the middle of each place must be light.
        EXPECT_GT(lightness(c), 180);
        // Just outside the place: the dark socket (the display's right edge
        // meets the sign label's window); further out: the body.
        std::vector<QPoint> around = {QPoint(r.left() - 2, c.y()), QPoint(c.x(), r.top() - 2), QPoint(c.x(), r.bottom() + 2)};
        if (r != display)
            around.push_back(QPoint(r.right() + 2, c.y()));
        for (QPoint out : around)
            EXPECT_LT(lightness(out), 70) << out.x() << "," << out.y();
        if (r != display) {
            // Seven pixels left of each button lies the body, which must be clearly blue, with
            // blue above red by more than 60, and not dark.
            const QColor beside = QColor::fromRgba(body.pixel(r.left() - 7, c.y()));
            EXPECT_GT(beside.blue(), beside.red() + 60);
            EXPECT_GT(beside.lightness(), 90);
        }
    }
}

} // namespace
