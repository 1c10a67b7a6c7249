// Loading pictures from disk: GIF first frames, our WMF files, names in any
// letter case, and files that are missing or not pictures at all.
#include "platform/pictures/PictureStore.h"
#include "platform/pictures/Pictures.h"
#include "platform/pictures/ReadAhead.h"
#include "platform/pictures/WmfPlayer.h"
#include "tests/support/Deadline.h"
#include "tools/wmf/WmfWriter.h"

#include <gtest/gtest.h>
#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A w x h GIF with a frame for each list of w x h colour indices, `clear`
// the see-through index (none when -1). Palette: 0 red, 1 blue, 2 green, 3 white.
QByteArray gifOf(int w, int h, const std::vector<std::vector<GifPixelType>>& frames, int clear = -1)
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif)
        return {};
    const GifColorType colours[4] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 2, 0, map) == GIF_OK;
    for (const std::vector<GifPixelType>& pixels : frames) {
        // Graphics control: 10 centiseconds, no disposal.
        const GifByteType control[4] = {GifByteType(clear < 0 ? 0x04 : 0x05), 10, 0, GifByteType(std::max(clear, 0))};
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
        ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < h; ++y)
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(pixels.data()) + size_t(y) * size_t(w), w) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

// A w x h GIF with one solid-coloured frame per colour index given.
QByteArray makeGif(int w, int h, const std::vector<int>& frames)
{
    std::vector<std::vector<GifPixelType>> solid;
    for (int index : frames)
        solid.emplace_back(size_t(w) * size_t(h), static_cast<GifPixelType>(index));
    return gifOf(w, h, solid);
}

// A 4 x 2 GIF of red, blue, green and, at the ends of its lines, see-through.
QByteArray makeStripedGif() { return gifOf(4, 2, {{3, 0, 1, 3, 3, 2, 0, 3}}, 3); }

class PicturesLoad : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

// A named pipe that nobody writes to. Should a reader wait on it after all,
// the test fails instead of hanging: after a while a writer comes and goes.
class Pipe {
public:
    explicit Pipe(const QString& path)
        : created_(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0),
          rescue_(std::chrono::seconds(20), [path] {
              ADD_FAILURE() << "a reader waited on the pipe";
              const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
              if (fd >= 0)
                  ::close(fd);
          })
    {
        EXPECT_TRUE(created_);
    }

private:
    bool created_;
    harness::Deadline rescue_;
};

} // namespace

TEST_F(PicturesLoad, GifGivesItsFirstFrame)
{
    const QByteArray gif = makeGif(8, 6, {0, 1});
    ASSERT_FALSE(gif.isEmpty());
    ASSERT_TRUE(gif.endsWith(';'));
    const QImage image = platform::loadPicture(write("twee.gif", gif));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(7, 5)), QColor(Qt::red));
}

// Some GIFs stop after their one image with 00 21 and never write the Trailer.
TEST_F(PicturesLoad, GifWithoutTrailerEndingInExtensionStart)
{
    QByteArray gif = makeGif(5, 4, {2});
    ASSERT_TRUE(gif.endsWith(QByteArray("\x00;", 2)));
    gif.chop(1);
    gif.append('!');
    const QImage image = platform::loadPicture(write("geen_einde.gif", gif));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(5, 4));
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::green));
}

// The last frame file of an animated GIF stops before its image's
// terminator; the bytes in memory load as the file would.
TEST_F(PicturesLoad, GifInMemoryAlsoWithoutItsLastTerminator)
{
    QByteArray gif = makeGif(5, 4, {1});
    EXPECT_EQ(platform::loadPictureData(gif), platform::loadPicture(write("blauw.gif", gif)));
    gif.chop(2);
    const QImage image = platform::loadPictureData(gif);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(5, 4));
    EXPECT_EQ(QColor(image.pixel(4, 3)), QColor(Qt::blue));
    EXPECT_TRUE(platform::loadPictureData(QByteArray()).isNull());
}

TEST_F(PicturesLoad, NamesMatchInAnyLetterCase)
{
    const QString real = write("goed.gif", makeGif(3, 3, {1}));
    EXPECT_EQ(platform::findFileIgnoringCase(real), real);
    EXPECT_EQ(platform::findFileIgnoringCase(dir.filePath("Goed.gif")), real);
    EXPECT_EQ(platform::findFileIgnoringCase(dir.filePath("GOED.GIF")), real);
    EXPECT_TRUE(platform::findFileIgnoringCase(dir.filePath("goed.gi")).isEmpty());
    EXPECT_TRUE(platform::findFileIgnoringCase(dir.filePath("nergens/goed.gif")).isEmpty());

    const QImage image = platform::loadPicture(dir.filePath("Goed.gif"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::blue));
}

TEST_F(PicturesLoad, WmfIsDrawnByOurPlayer)
{
    wmf::WmfWriter w(1440, 720);
    w.noPen();
    w.brush(Qt::darkGreen);
    w.rectangle(QRect(0, 0, 720, 720));
    ASSERT_TRUE(w.save(dir.filePath("BOOM.WMF")));
    const QImage image = platform::loadPicture(dir.filePath("boom.wmf"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(96, 48));
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(Qt::darkGreen));
    EXPECT_EQ(qAlpha(image.pixel(70, 20)), 0);
}

TEST_F(PicturesLoad, OtherFormatsGoThroughQt)
{
    QImage png(4, 4, QImage::Format_ARGB32);
    png.fill(Qt::yellow);
    ASSERT_TRUE(png.save(dir.filePath("geel.png")));
    const QImage image = platform::loadPicture(dir.filePath("geel.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(3, 3)), QColor(Qt::yellow));
}

TEST_F(PicturesLoad, MissingOrBrokenFilesGiveNullImages)
{
    const QByteArray gif = makeGif(4, 4, {0});
    const std::pair<const char*, QByteArray> broken[] = {
        {"tekst.gif", "hallo, geen plaatje"},
        {"leeg.gif", ""},
        {"kop.gif", "GIF89a"},
        {"half.gif", gif.left(20)},
        {"half.wmf", wmf::WmfWriter(100, 100).bytes().left(30)},
    };
    for (const auto& [name, bytes] : broken)
        EXPECT_TRUE(platform::loadPicture(write(name, bytes)).isNull()) << name;
    EXPECT_TRUE(platform::loadPicture(dir.filePath("bestaat_niet.gif")).isNull());
    EXPECT_TRUE(platform::loadPicture(QString()).isNull());
    EXPECT_TRUE(platform::loadPicture(dir.path()).isNull()); // a folder
}

TEST_F(PicturesLoad, ReadAheadFillsTheStoreAndWhatChangedIsReadAgain)
{
    const QString same = write("zelfde.gif", makeGif(2, 2, {0}));
    const QString changed = write("anders.gif", makeGif(3, 3, {1}));
    const QString missing = dir.filePath("weg.gif");
    platform::readPicturesAhead({same, changed, missing});
    for (const QString& path : {same, changed, missing})
        platform::awaitPictureAhead(path);
    EXPECT_EQ(platform::storedPicture(same)->raster().size(), QSize(2, 2));
    write("anders.gif", makeGif(4, 5, {2})); // after it was read
    EXPECT_EQ(platform::storedPicture(changed)->raster().size(), QSize(4, 5));
    EXPECT_TRUE(platform::storedPicture(missing)->isNull());
}

TEST_F(PicturesLoad, OnlyRegularFilesAreReadAPipeNeverWaitsForAWriter)
{
    const Pipe pipe(dir.filePath("boom.wmf"));
    EXPECT_TRUE(platform::loadPicture(dir.filePath("BOOM.WMF")).isNull());
    platform::readPicturesAhead({dir.filePath("boom.wmf")});
    platform::awaitPictureAhead(dir.filePath("boom.wmf"));
    EXPECT_TRUE(platform::storedPicture(dir.filePath("boom.wmf"))->isNull());
}

// Inputs that fuzzing found slow or broken, each with what it reads as; the
// bench times them. The slow ones ask for pictures of up to 4096 x 2472
// pixels, whose memory alone takes a while to clear.
TEST(PicturesRegression, FoundInputsReadAsBefore)
{
    struct Expected {
        const char* file;
        QSize size; // empty: unreadable
    };
    const Expected expected[] = {
        {"pictures-timeout-1.wmf", {}},
        {"pictures-slow-1.wmf", {4096, 2472}},
        {"pictures-slow-2.wmf", {4096, 2472}},
        {"pictures-slow-3.wmf", {4096, 2472}},
        {"wmf-player-slow-1.wmf", {2146, 1914}},
        {"wmf-player-slow-2.wmf", {4096, 2472}},
        {"gif-tiny-claims-huge-screen.gif", {}},
        {"wmf-tiny-claims-4096px.wmf", {4096, 3557}}, // played where it is shown at the size shown, see below
    };
    const QDir folder(QStringLiteral(TALLIMORE_REGRESSION_DIR));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), qsizetype(std::size(expected)))
        << "every input there needs its line here";
    for (const Expected& e : expected) {
        ASSERT_TRUE(folder.exists(e.file)) << e.file;
        const QImage image = platform::loadPicture(folder.filePath(e.file));
        EXPECT_EQ(image.isNull(), e.size.isEmpty()) << e.file;
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), e.size) << e.file;
        }
    }
}

// A window shows a metafile at the size of its picture control, whatever size
// the file's header claims: a 154-byte file claiming 1 unit per inch would
// otherwise take 58 MB for a picture shown at a few hundred pixels.
TEST(PicturesRegression, MetafilesPlayAtTheSizeTheyAreShownAt)
{
    const QDir folder(QStringLiteral(TALLIMORE_REGRESSION_DIR));
    const auto tiny = platform::storedPicture(folder.filePath("wmf-tiny-claims-4096px.wmf"));
    ASSERT_TRUE(tiny->isMetafile());
    EXPECT_EQ(tiny->ownSize(), QSize(4096, 3557));
    EXPECT_EQ(tiny->at(QSize(369, 553), 1).size(), QSize(369, 553));
    for (const QString& file : folder.entryList({"*.wmf"}, QDir::Files)) {
        const QImage shown = platform::storedPicture(folder.filePath(file))->at(QSize(620, 553), 1);
        EXPECT_EQ(shown.isNull(), platform::loadPicture(folder.filePath(file)).isNull()) << file.toStdString();
        if (!shown.isNull()) {
            EXPECT_EQ(shown.size(), QSize(620, 553)) << file.toStdString();
        }
    }
}

TEST_F(PicturesLoad, AFileIsReadOnceAndEachSizeDrawnOnce)
{
    wmf::WmfWriter drawing(100, 50);
    drawing.brush(Qt::blue);
    drawing.rectangle(QRect(0, 0, 100, 50));
    const QString boom = write("Boom.wmf", drawing.bytes());
    const QString hond = write("hond.gif", makeGif(4, 2, {1}));

    const auto tree = platform::storedPicture(dir.filePath("boom.wmf")); // any letter case
    EXPECT_EQ(platform::storedPicture(boom), tree);
    const qint64 drawings = platform::pictureStoreUse().drawings;
    const QImage small = tree->at(QSize(40, 20), 1);
    EXPECT_EQ(small.size(), QSize(40, 20));
    EXPECT_EQ(small.pixelColor(20, 10), QColor(Qt::blue));
    EXPECT_EQ(tree->at(QSize(40, 20), 1), small);
    EXPECT_EQ(platform::pictureStoreUse().drawings, drawings + 1) << "drawn once per size";
    const QImage sharp = tree->at(QSize(80, 40), 2);
    EXPECT_EQ(sharp.size(), QSize(80, 40));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);

    const auto dog = platform::storedPicture(hond);
    ASSERT_FALSE(dog->isMetafile());
    EXPECT_EQ(dog->raster().size(), QSize(4, 2));
    EXPECT_EQ(platform::storedPicture(hond)->raster().cacheKey(), dog->raster().cacheKey());
    EXPECT_EQ(dog->at(QSize(8, 4), 1).size(), QSize(8, 4));
    EXPECT_EQ(dog->at(QSize(8, 4), 1), dog->at(QSize(8, 4), 1));
    EXPECT_EQ(platform::pictureStoreUse().drawings, drawings + 3) << "scaled once per size";

    write("hond.gif", makeGif(6, 3, {2})); // changed on disk: read again
    EXPECT_EQ(platform::storedPicture(hond)->raster().size(), QSize(6, 3));
    EXPECT_TRUE(platform::storedPicture(dir.filePath("weg.wmf"))->isNull());
    EXPECT_TRUE(platform::storedPicture(write("kapot.wmf", drawing.bytes().left(30)))->at(QSize(4, 4), 1).isNull());
}

// A GIF is kept in its own colours, in a quarter of the memory of its decoded
// picture, and draws and scales to the same pixels.
TEST_F(PicturesLoad, AGifIsKeptInItsOwnColours)
{
    const QString file = write("streep.gif", makeStripedGif());
    const QImage decoded = platform::loadPicture(file);
    ASSERT_EQ(decoded.size(), QSize(4, 2));
    const auto kept = platform::storedPicture(file);
    EXPECT_LE(kept->raster().sizeInBytes() * 4, decoded.sizeInBytes() + 64);
    EXPECT_EQ(kept->raster().convertToFormat(QImage::Format_ARGB32), decoded);
    EXPECT_EQ(kept->raster().pixelColor(0, 0).alpha(), 0);
    const QImage scaled = decoded.scaled(QSize(7, 5), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(kept->at(QSize(7, 5), 1).convertToFormat(scaled.format()), scaled);
}

// A drawing kept packed comes back pixel for pixel as it was played, with its
// ratio: soft edges, transparent corners, long runs of one colour, and runs
// that go on from one line to the next. It is kept once, smaller than drawn.
TEST_F(PicturesLoad, ADrawingKeptPackedComesBackAsPlayed)
{
    wmf::WmfWriter drawing(400, 300);
    drawing.brush(Qt::yellow);
    drawing.rectangle(QRect(0, 0, 400, 150));
    drawing.pen(Qt::darkGreen, 3);
    drawing.brush(QColor(200, 30, 90));
    drawing.ellipse(QRect(40, 30, 300, 240));
    drawing.polygon({{0, 300}, {200, 160}, {400, 300}});
    const QString file = write("bal.wmf", drawing.bytes());
    const QSize size(333, 250);
    const QImage played = platform::renderWmf(drawing.bytes(), size);
    ASSERT_EQ(played.size(), size);

    const auto ball = platform::storedPicture(file);
    const platform::PictureStoreUse before = platform::pictureStoreUse();
    const QImage first = ball->at(size, 1.5);
    const platform::PictureStoreUse after = platform::pictureStoreUse();
    EXPECT_EQ(after.kept, before.kept + 1);
    EXPECT_LT(after.bytes - before.bytes, played.sizeInBytes() / 2) << "kept packed";
    for (const QImage& shown : {first, ball->at(size, 1.5)}) {
        EXPECT_EQ(shown.devicePixelRatio(), 1.5);
        QImage same = shown;
        same.setDevicePixelRatio(1);
        EXPECT_EQ(same, played);
    }
    EXPECT_EQ(platform::pictureStoreUse().kept, after.kept) << "kept once";
}
