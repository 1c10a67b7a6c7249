// LaadGeluid reads a sound file whole and unchanged, and the two sound files
// beside the program are short 16-bit PCM.
#include "tests/support/Harness.h"

#include "calculator/Geluid.h"
#include "platform/core/Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A program folder of its own, given back at the end.
struct GeluidTest : ::testing::Test {
    // Deleted with its contents when the fixture is destroyed.
    QTemporaryDir programma;
    // Captured at construction, before SetUp redirects the program folder, so TearDown can restore
    // it.
    QString vorige = platform::services().programFolderOverride();

    void SetUp() override
    {
        ASSERT_TRUE(programma.isValid());
        // LaadGeluid then reads from the Geluid folder inside this temporary folder.
        platform::services().setProgramFolder(programma.path());
    }
    void TearDown() override { platform::services().setProgramFolder(vorige); }

    QString geluidMap() const { return programma.path() + QStringLiteral("/Geluid"); }
    void schrijf(const QString& naam, const QByteArray& inhoud)
    {
        // Creates the folder on first use. WriteOnly truncates an existing file, so rewriting
        // replaces its contents.
        QDir().mkpath(geluidMap());
        QFile f(geluidMap() + u'/' + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhoud), inhoud.size());
    }
};

// Blanks and zero bytes at both ends, every byte value in between.
QByteArray inhoudVan(int grootte)
{
    QByteArray b;
    // The step 7 is odd, so each run of 256 bytes takes every value once.
    for (int i = 0; i < grootte; ++i)
        b.append(char(i * 7 % 256));
    const char randen[] = {' ', '\0', '\t', '\0', '\n', ' '};
    // Overwrites up to three bytes at each end. For sizes under six the two ends overlap; for
    // example, size 1 ends as a single blank.
    for (int i = 0; i < 3 && i < grootte; ++i) {
        b[i] = randen[i];
        b[grootte - 1 - i] = randen[5 - i];
    }
    return b;
}

} // namespace

TEST_F(GeluidTest, ReadsEveryByteOfFilesAroundTheBlockSize)
{
    // Tests sizes either side of 1024 and one that is not a multiple of it, plus empty and
    // single-byte files.
    for (int grootte : {0, 1, 1023, 1024, 1025, 4103}) {
        SCOPED_TRACE(grootte);
        const QByteArray inhoud = inhoudVan(grootte);
        const QString naam = QStringLiteral("geluid%1.wav").arg(grootte);
        schrijf(naam, inhoud);
        const QByteArray gelezen = calculator::LaadGeluid(naam);
        EXPECT_EQ(gelezen.size(), grootte);
        EXPECT_TRUE(gelezen == inhoud);
    }
    schrijf("  blanco.wav ", " \0 "_qba);
    EXPECT_EQ(calculator::LaadGeluid("  blanco.wav "), " \0 "_qba) << "the name is taken as it is";
}

TEST_F(GeluidTest, AnythingUnreadableGivesAnEmptySoundAndCreatesNothing)
{
    EXPECT_TRUE(calculator::LaadGeluid("whoosh.wav").isEmpty()) << "no folder Geluid";
    EXPECT_FALSE(QDir(geluidMap()).exists());
    // Asking for a sound must not create the Geluid folder or anything else.
    EXPECT_TRUE(QDir(programma.path()).isEmpty());

    schrijf("echt.wav", "RIFF");
    QDir(geluidMap()).mkdir("map.wav");
    // A link to weg.wav, which does not exist.
    QFile::link(geluidMap() + "/weg.wav", geluidMap() + "/link.wav");
    QDir().mkpath(programma.path() + "/Beeld");
    QFile buiten(programma.path() + "/Beeld/hond.gif");
    ASSERT_TRUE(buiten.open(QIODevice::WriteOnly));
    buiten.write("GIF89a");
    buiten.close();

    const QStringList voor = QDir(geluidMap()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    // Covers a missing file, a folder, a dangling link, empty and dot names, escapes to a sibling
    // folder with either separator, and an absolute path.
    for (const char* naam : {"ontbreekt.wav", "map.wav", "link.wav", "", ".", "..", "../Beeld/hond.gif",
                             "..\\Beeld\\hond.gif", "/etc/hostname"}) {
        SCOPED_TRACE(naam);
        EXPECT_TRUE(calculator::LaadGeluid(QString::fromLatin1(naam)).isEmpty());
    }
    EXPECT_EQ(calculator::LaadGeluid("echt.wav"), "RIFF");
    // None of the failed loads added or removed an entry.
    EXPECT_EQ(QDir(geluidMap()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), voor);
}

TEST_F(GeluidTest, AFileOverTheCapIsMissingAndAPipeIsNoSound)
{
    const qint64 cap = calculator::kGrootsteGeluid;
    schrijf("precies.wav", "");
    schrijf("groot.wav", "");
    // Sparse files: their size is all that counts.
    ASSERT_TRUE(QFile::resize(geluidMap() + "/precies.wav", cap));
    ASSERT_TRUE(QFile::resize(geluidMap() + "/groot.wav", cap + 1));
    // A file of exactly kGrootsteGeluid bytes is still read; one byte more gives an empty sound.
    EXPECT_EQ(calculator::LaadGeluid("precies.wav").size(), cap);
    EXPECT_TRUE(calculator::LaadGeluid("groot.wav").isEmpty());

    // Opening a FIFO for reading blocks on POSIX until a writer appears, so the test passes only
    // if LaadGeluid does not wait for one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(geluidMap() + "/pijp.wav").constData(), 0600), 0);
    EXPECT_TRUE(calculator::LaadGeluid("pijp.wav").isEmpty()) << "at once, without waiting for a writer";
}

// The bytes stay in memory for the run while the file stays the same file
// with the same content; what the file holds at a later opening is what is
// heard then.
TEST_F(GeluidTest, AFileIsReadOncePerRunAndAgainWhenItChangedOrWentAway)
{
    // Links to the program's own sounds: files written long before.
    const QString eigen = QStringLiteral(TALLIMORE_PROGRAM_DIR "/Geluid/");
    // Reads a file directly, giving empty bytes when it cannot be opened.
    const auto bestand = [](const QString& pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray whoosh = bestand(eigen + "whoosh.wav"), kassa = bestand(eigen + "cashregister.wav");
    ASSERT_FALSE(whoosh.isEmpty());
    ASSERT_TRUE(QDir().mkpath(geluidMap()));
    const QString pad = geluidMap() + "/geluid.wav";
    // The symlinks switch the target to another existing file without writing to the path.
    ASSERT_TRUE(QFile::link(eigen + "whoosh.wav", pad));

    const QByteArray eerst = calculator::LaadGeluid("geluid.wav");
    EXPECT_EQ(eerst, whoosh);
    // The same data pointer shows that the cached QByteArray is shared, not read again.
    EXPECT_EQ(calculator::LaadGeluid("geluid.wav").constData(), eerst.constData()) << "not read again";

    ASSERT_TRUE(QFile::remove(pad));
    EXPECT_TRUE(calculator::LaadGeluid("geluid.wav").isEmpty()) << "gone";
    ASSERT_TRUE(QFile::link(eigen + "cashregister.wav", pad));
    EXPECT_EQ(calculator::LaadGeluid("geluid.wav"), kassa) << "back, another file";

    // Written just now, and written again at once with as many bytes: the
    // file's times may not have moved on yet.
    ASSERT_TRUE(QFile::remove(pad));
    schrijf("geluid.wav", "RIFF1234");
    EXPECT_EQ(calculator::LaadGeluid("geluid.wav"), "RIFF1234");
    // This write has the same size and possibly the same timestamps, yet the new bytes must come
    // back.
    schrijf("geluid.wav", "RIFF5678");
    EXPECT_EQ(calculator::LaadGeluid("geluid.wav"), "RIFF5678");
    // Shorter content must not keep stale bytes from the longer version.
    schrijf("geluid.wav", "RIFF");
    EXPECT_EQ(calculator::LaadGeluid("geluid.wav"), "RIFF");
}

TEST(GeluidBestanden, TheCalculatorsSoundsAreShort16BitPcm)
{
    for (const char* naam : {"whoosh.wav", "cashregister.wav"}) {
        SCOPED_TRACE(naam);
        QFile f(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Geluid/") + QLatin1String(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray wav = f.readAll();
        ASSERT_GT(wav.size(), 44);
        // These are the offsets of the format and bits-per-sample fields in the usual 44-byte WAV
        // header. A format of 1 means PCM, and 16 bits is stored as 0x10 little-endian.
        EXPECT_EQ(wav.mid(20, 2), QByteArray("\x01\x00", 2)) << "PCM";
        EXPECT_EQ(wav.mid(34, 2), QByteArray("\x10\x00", 2)) << "16 bits";

        SDL_AudioSpec spec{};
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        // The 1 makes SDL free the memory stream itself.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1, &spec, &samples, &bytes),
                  nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        // Divides the bytes by frames per second times two bytes per 16-bit sample; for example,
        // 44100 Hz mono with 22050 bytes gives 0.25 s.
        const double seconden = double(bytes) / (spec.freq * spec.channels * 2);
        EXPECT_GT(seconden, 0.2);
        EXPECT_LT(seconden, 1.0);
        // Heard, and never clipped.
        const auto* s = reinterpret_cast<const Sint16*>(samples);
        int hoogste = 0;
        for (Uint32 i = 0; i < bytes / 2; ++i)
            hoogste = std::max(hoogste, std::abs(int(s[i])));
        // The peak must lie between 8000 and 32000, below the 32767 limit of a 16-bit sample.
        EXPECT_GT(hoogste, 8000);
        EXPECT_LT(hoogste, 32000);
        SDL_FreeWAV(samples);
    }
}
