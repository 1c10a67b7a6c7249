// LaadAnimGif on a small window with an array of pictures: frames into
// elements with their delays and offsets, the three messages and what each
// leaves behind, files from our own encoder, and the yield inside the loop.
#include "animgif/AnimGif.h"
#include "tests/animgif/HandGif.h"
#include "tests/support/Harness.h"
#include "tools/art/GifAnimation.h"
#include "tools/art/KaterGif.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

using harness::Program;
using namespace platform;

namespace {

// The same name registers the window and is passed to program.twips and program.visible.
constexpr const char* kWindow = "frmAnimProef";
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

// A window with a stretched picture array imgAnim at index 0, and a button whose clicks are
// counted by the yield test.
class FrmAnimProef : public Window {
public:
    static constexpr const char* naam = kWindow;
    FrmAnimProef() : Window(naam)
    {
        add<Picture>("imgAnim", 0).place(600, 450, 1500, 1200).stretch();
        add<Button>("cmdKlik").place(3000, 450, 1200, 500).caption("Klik").onClick = [this] { ++clicks; };
    }
    int clicks = 0;
};

// Each test gets a fresh Program, the test window opened in SetUp, and its own temporary folder
// for the files it writes.
struct LaadAnimGifTest : ::testing::Test {
    Program program;
    FrmAnimProef* w = nullptr;
    QTemporaryDir dir;

    void SetUp() override
    {
        Windows::registerWindow<FrmAnimProef>();
        w = &Windows::open<FrmAnimProef>();
    }
    // Returns the full path even when opening fails; the EXPECT records that failure without
    // stopping the test.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    bool load(const QString& path) { return animgif::LaadAnimGif(path, *w, "imgAnim"); }
    Picture& element(int i) { return w->control<Picture>("imgAnim", i); }
    int count() const { return w->elementCount("imgAnim"); }
    // Collects the text of every box shown so far and checks that each one is critical, has only
    // OK and carries the title Tallimore. It then forgets them, so the next call sees only newer
    // boxes.
    QStringList messages()
    {
        QStringList texts;
        for (const auto& m : program.boxes().shown()) {
            EXPECT_EQ(m.icon, Icon::Critical) << m.text.toStdString();
            EXPECT_EQ(m.buttons, Buttons::OK);
            EXPECT_EQ(m.title, "Tallimore");
            texts << m.text;
        }
        program.boxes().forget();
        return texts;
    }
};

// Frame 0 has the offset (2, 1) to show that element 0 ignores it. The delays of 10, 25 and 4000
// hundredths become the tags 100, 250 and 40000 in milliseconds.
handgif::File threeFrames()
{
    handgif::File f;
    f.screen = QSize(30, 20);
    f.frames = {{0, QRect(2, 1, 28, 19), 10}, {1, QRect(20, 10, 4, 3), 25}, {2, QRect(3, 5, 6, 2), 4000}};
    return f;
}

// A null image gives 0, which matches none of the test colours, so a missing picture shows up as a
// failed comparison.
QRgb colourOf(const QImage& image) { return image.isNull() ? 0 : image.pixel(0, 0); }

} // namespace

TEST_F(LaadAnimGifTest, OneFrameGoesIntoElementZero)
{
    handgif::File f;
    f.frames = {{2, QRect(0, 0, 8, 6), 10}};
    ASSERT_TRUE(load(write("een.gif", handgif::make(f))));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(animgif::LaatsteBeeld, 0);
    // A delay of 10 hundredths becomes the tag 100 in milliseconds.
    EXPECT_EQ(tag(element(0)), "100");
    EXPECT_EQ(element(0).image().size(), QSize(8, 6));
    EXPECT_EQ(colourOf(element(0).image()), kBlue);
}

TEST_F(LaadAnimGifTest, FramesGoIntoElementsPlacedAtTheirOffsets)
{
    // Element 0's place is taken before loading so it can be compared afterwards.
    const QRect first = program.twips(kWindow, "imgAnim", 0);
    ASSERT_TRUE(load(write("drie.gif", handgif::make(threeFrames()))));
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(animgif::LaatsteBeeld, 2);
    const QStringList tags{tag(element(0)), tag(element(1)), tag(element(2))};
    EXPECT_EQ(tags, (QStringList{"100", "250", "40000"}));
    // Element 0 stays where its window put it, whatever the first frame's offset.
    EXPECT_EQ(program.twips(kWindow, "imgAnim", 0), first);
    // Offsets are in pixels and places are in twips, at 15 per pixel: (20, 10) moves the element
    // by (300, 150).
    EXPECT_EQ(program.twips(kWindow, "imgAnim", 1), first.translated(20 * 15, 10 * 15));
    EXPECT_EQ(program.twips(kWindow, "imgAnim", 2), first.translated(3 * 15, 5 * 15));
    // The new elements are like element 0, hidden until the window shows them.
    EXPECT_TRUE(program.visible(kWindow, "imgAnim", 0));
    for (int i : {1, 2}) {
        EXPECT_FALSE(program.visible(kWindow, "imgAnim", i));
        EXPECT_TRUE(element(i).isStretched());
    }
    // Each picture is its frame alone, the offset applied once, by the place.
    EXPECT_EQ(element(0).image().size(), QSize(28, 19));
    EXPECT_EQ(element(1).image().size(), QSize(4, 3));
    EXPECT_EQ(element(2).image().size(), QSize(6, 2));
    EXPECT_EQ(colourOf(element(0).image()), kRed);
    EXPECT_EQ(colourOf(element(1).image()), kGreen);
    EXPECT_EQ(colourOf(element(2).image()), kBlue);
}

TEST_F(LaadAnimGifTest, ASecondCallFirstRemovesTheElementsOfTheFirst)
{
    ASSERT_TRUE(load(write("drie.gif", handgif::make(threeFrames()))));
    handgif::File one;
    one.frames = {{1, QRect(0, 0, 8, 6), 7}};
    ASSERT_TRUE(load(write("een.gif", handgif::make(one))));
    // The program is advanced by 0 before the elements are counted, as in the failing cases below.
    program.advance(0);
    EXPECT_EQ(count(), 1);
    // The elements left over from the three-frame file must be gone, not merely hidden.
    EXPECT_EQ(w->control("imgAnim", 1), nullptr);
    EXPECT_EQ(w->control("imgAnim", 2), nullptr);
    EXPECT_EQ(animgif::LaatsteBeeld, 0);
    EXPECT_EQ(tag(element(0)), "70");
    EXPECT_EQ(colourOf(element(0).image()), kGreen);
}

// A file is decoded once per run and every load shares its frames: what one
// window does to its copies never reaches the next, and a file changed on
// disk is read again.
TEST_F(LaadAnimGifTest, AFileLoadedAgainGivesItsOwnFramesUntilItChanges)
{
    const QString path = write("drie.gif", handgif::make(threeFrames()));
    ASSERT_TRUE(load(path));
    // The copy is filled black and handed to element 2. A reload must still give green and blue,
    // so the shared decoded frames are not changed through what an element was given.
    QImage drawnOn = element(1).image();
    drawnOn.fill(Qt::black);
    element(2).setImage(drawnOn);
    ASSERT_TRUE(load(path));
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(colourOf(element(1).image()), kGreen);
    EXPECT_EQ(colourOf(element(2).image()), kBlue);
    EXPECT_EQ(element(2).image().size(), QSize(6, 2));
    EXPECT_EQ(tag(element(2)), "40000");

    // Writing different content under the same path must make the next load read the file again,
    // not reuse the frames it has already decoded.
    handgif::File other;
    other.screen = QSize(30, 20);
    other.frames = {{1, QRect(0, 0, 8, 6), 7}, {0, QRect(4, 4, 5, 5), 3}};
    write("drie.gif", handgif::make(other));
    ASSERT_TRUE(load(path));
    program.advance(0);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(colourOf(element(0).image()), kGreen);
    EXPECT_EQ(colourOf(element(1).image()), kRed);
    // The second frame's 3 hundredths become the tag 30.
    EXPECT_EQ(tag(element(1)), "30");
}

// Each failing call comes after a good one of three frames, whose element 0
// then got a white picture: the message, and what the array keeps.
TEST_F(LaadAnimGifTest, MessagesAndWhatTheyLeave)
{
    // Without control blocks the file holds no 21 F9 at all, so it is no animated GIF to the
    // loader.
    handgif::File noControl = threeFrames();
    for (auto& f : noControl.frames)
        f.control = false;
    const QByteArray three = handgif::make(threeFrames());
    const auto cuts = handgif::cuts(three);
    // A folder named like a GIF file must be reported as not found.
    ASSERT_TRUE(QDir(dir.path()).mkdir("map.gif"));
    const QRgb kWhite = qRgb(255, 255, 255);
    struct Case {
        const char* what;
        QString path;
        QString message;
        int elements; // left afterwards
        QRgb first;   // element 0's picture afterwards
    };
    const QString missing = dir.filePath("nergens.gif");
    const QString folder = dir.filePath("map.gif");
    const QString notGif = QStringLiteral("This file is not a *.gif file");
    // The not-found cases leave the array as it was: three elements, with white element 0. The
    // not-a-GIF cases remove every element but 0 and leave its picture alone. Read errors keep the
    // frames decoded before the fault. The two cut lengths match the splitter tests' too-short
    // chunk and missing picture.
    const Case cases[] = {
        {"missing file", missing, "File " + missing + " not found", 3, kWhite},
        {"empty path", QString(), "File  not found", 3, kWhite},
        {"a folder", folder, "File " + folder + " not found", 3, kWhite},
        {"empty file", write("leeg.gif", {}), notGif, 1, kWhite},
        {"text with the marker", write("tekst.gif", QByteArray("tekst\x00\x21\xF9 en meer tekst", 24)), notGif, 1, kWhite},
        {"no graphic control block", write("stil.gif", handgif::make(noControl)), notGif, 1, kWhite},
        // The frames before the fault stay loaded.
        {"cut inside the second control block", write("kort.gif", three.left(cuts[1] + 9)),
         "Error No. 3 when reading file", 1, kRed},
        {"cut behind the third image descriptor", write("half.gif", three.left(cuts[2] + 20)),
         "Error No. 6 when reading file", 2, kRed},
    };
    const QString good = write("drie.gif", three);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good load with a white element 0, so what the failing call keeps
        // can be told apart from what it loads.
        ASSERT_TRUE(load(good));
        QImage white(1, 1, QImage::Format_RGB32);
        white.fill(kWhite);
        element(0).setImage(white);
        // Drops any boxes from the good load so that only the failing call's message is compared.
        messages();
        EXPECT_FALSE(load(c.path));
        program.advance(0);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(count(), c.elements);
        EXPECT_EQ(colourOf(element(0).image()), c.first);
        // LaatsteBeeld keeps the good load's 2 even where fewer elements remain.
        EXPECT_EQ(animgif::LaatsteBeeld, 2);
    }
}

TEST_F(LaadAnimGifTest, AFileTooLargeIsNotRead)
{
    QByteArray big = handgif::make(threeFrames());
    // Appending 9 MiB of zeros makes the file too large; it is refused with message No. 2 before
    // any frame is read.
    big.append(QByteArray(9 * 1024 * 1024, '\0'));
    EXPECT_FALSE(load(write("groot.gif", big)));
    EXPECT_EQ(messages(), QStringList{"Error No. 2 when reading file"});
}

// Our own encoder's files come back frame by frame, pixel for pixel.
TEST_F(LaadAnimGifTest, RoundTripThroughOurEncoder)
{
    artgen::Animation a;
    a.screen = QSize(40, 30);
    const QSize sizes[] = {{40, 30}, {12, 9}, {40, 30}, {7, 20}};
    const QPoint offsets[] = {{0, 0}, {25, 4}, {0, 0}, {30, 10}};
    // The delays 0 and 65535 are the ends of the 16-bit field; 65535 hundredths becomes the tag
    // 655350.
    const int delays[] = {20, 0, 65535, 5};
    for (int f = 0; f < 4; ++f) {
        QImage image(sizes[f], QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x / 3) % 4 * 80, (y / 2) % 4 * 80, f * 60 + (x + y) % 2 * 20));
        a.frames.push_back({image, delays[f], offsets[f]});
    }
    QByteArray bytes;
    // The loader cuts at every 00 21 F9, even inside a palette or pixels. So palette rotations are
    // tried until the encoded file has the marker only at its four frame starts.
    for (a.paletteRotation = 0; a.paletteRotation < 256; ++a.paletteRotation) {
        bytes = artgen::encodeAnimation(a);
        if (artgen::cutsOnlyAtFrames(bytes, 4))
            break;
    }
    ASSERT_TRUE(artgen::cutsOnlyAtFrames(bytes, 4));
    ASSERT_TRUE(load(write("rond.gif", bytes)));
    ASSERT_EQ(count(), 4);
    const QRect first = program.twips(kWindow, "imgAnim", 0);
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(tag(element(f)), QString::number(delays[f] * 10));
        // Pixel-for-pixel equality after conversion, so the encoder and the loader lose nothing
        // between them.
        EXPECT_TRUE(element(f).image().convertToFormat(QImage::Format_RGB32) == a.frames[f].image);
        // Element 0 is skipped because it stays where the window placed it.
        if (f > 0) {
            EXPECT_EQ(program.twips(kWindow, "imgAnim", f), first.translated(offsets[f] * 15));
        }
    }
    // A delay of 0 gives a timer that never ticks.
    int ticks = 0;
    // The interval comes from element 1's tag, which is 0 for the frame with no delay. A minute of
    // program time then passes without a tick.
    Timer& timer = w->addTimer("tmrProef", tag(element(1)).toInt(), true);
    timer.onTimer = [&] { ++ticks; };
    program.advance(60000);
    EXPECT_EQ(ticks, 0);
}

// The reader yields once per frame: ticks and other queued work run, clicks
// and keys wait until it is done.
TEST_F(LaadAnimGifTest, TheYieldLetsWorkRunButNoClick)
{
    const QString path = write("drie.gif", handgif::make(threeFrames()));
    QWindow* handle = w->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint at = w->control("cmdKlik")->geometry().center();
    const QPoint global = w->mapToGlobal(at);
    // Press and release are queued for asynchronous delivery, so they stay in the window system's
    // queue until input is processed.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    int elementsSeen = -1;
    // Queued before the load, this zero-delay timer can only run inside the loader's yield; the
    // count it records shows when it ran.
    QTimer::singleShot(0, w, [&] { elementsSeen = count(); });

    ASSERT_TRUE(load(path));
    EXPECT_EQ(elementsSeen, 1); // ran behind the first frame
    // The queued click has not reached the button during the load.
    EXPECT_EQ(w->clicks, 0);
    // The click was real: it comes as soon as input is handled again.
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(w->clicks, 1);
}

TEST_F(LaadAnimGifTest, TheCat)
{
    // The cat's frames all cover the whole 153 x 204 screen at offset 0, 0, so every element must
    // share element 0's place.
    const QRect first = program.twips(kWindow, "imgAnim", 0);
    ASSERT_TRUE(load(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Beeld2/kater.gif")));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(animgif::LaatsteBeeld, count() - 1);
    ASSERT_GE(count(), 6);
    for (int i = 0; i < count(); ++i) {
        EXPECT_EQ(program.twips(kWindow, "imgAnim", i), first) << i;
        EXPECT_GT(tag(element(i)).toInt(), 0) << i;
        EXPECT_EQ(element(i).image().size(), QSize(153, 204)) << i;
    }
}
