// The SDL music and sound players. Real output goes through SDL's disk audio
// driver, which writes the mixed samples to a file as fast as it can.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioWorker.h"
#include "platform/audio/SdlMediaPlayer.h"
#include "platform/audio/SdlSoundPlayer.h"

#include <sys/resource.h>
#include "tools/midi/Arranger.h"
#include "tools/midi/Tunes.h"

#include <dlfcn.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <functional>

namespace {

using platform::AudioDevice;
using platform::AudioWorker;

// 44.1 kHz, 16-bit stereo, as the device is opened.
constexpr qint64 kBytesPerSecond = 44100 * 2 * 2;

// Counts what SDL's audio thread mixes and wakes a waiting test at every
// buffer, so tests wait on the audio, never on the clock. The disk driver
// mixes far faster than real time; the limit only matters when something hangs.
class MixWatcher {
public:
    MixWatcher() { Mix_SetPostMix(&MixWatcher::mixed, this); }
    ~MixWatcher() { Mix_SetPostMix(nullptr, nullptr); }
    MixWatcher(const MixWatcher&) = delete;
    MixWatcher& operator=(const MixWatcher&) = delete;

    qint64 bytes()
    {
        std::lock_guard lock(m_mutex);
        return m_bytes;
    }

    // `done` runs without our lock held: it may call into SDL, whose audio
    // lock the mixing thread holds while it reports a buffer.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const qint64 seen = bytes();
            if (done())
                return true;
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait_until(lock, deadline, [&] { return m_bytes != seen; }))
                return false;
        }
    }

private:
    static void mixed(void* self, Uint8*, int length)
    {
        auto* watcher = static_cast<MixWatcher*>(self);
        {
            std::lock_guard lock(watcher->m_mutex);
            watcher->m_bytes += length;
        }
        watcher->m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_bytes = 0;
};

constexpr std::chrono::milliseconds kHangLimit{20000};
// One mixing buffer (1024 frames) may still be on its way to the file.
constexpr qint64 kBufferBytes = 1024 * 2 * 2;

int peakOf(const QByteArray& raw)
{
    int peak = 0;
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

QByteArray writeFile(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    f.write(data);
    return data;
}

QByteArray sineWave(double seconds, int rate = 22050)
{
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    u32(36 + quint32(pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);            // PCM
    u16(1);            // mono
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    return wav + pcm;
}

// Holds every opening of the soundfont up, as a slow disk would, until the
// test lets go, and notes on which thread it came. Gives way by itself after
// the hang limit, so that a player that loads on its caller's thread fails
// the test instead of hanging it.
class HeldSoundFont {
public:
    HeldSoundFont()
    {
        std::lock_guard lock(s_mutex);
        s_font = QFile::encodeName(platform::findSoundFont());
        s_holder = std::this_thread::get_id();
        s_held = true;
        s_reached = s_gaveWay = s_onHolder = false;
    }
    ~HeldSoundFont()
    {
        {
            std::lock_guard lock(s_mutex);
            s_held = false;
        }
        s_changed.notify_all();
    }
    HeldSoundFont(const HeldSoundFont&) = delete;
    HeldSoundFont& operator=(const HeldSoundFont&) = delete;

    bool waitUntilReached()
    {
        std::unique_lock lock(s_mutex);
        return s_changed.wait_for(lock, kHangLimit, [] { return s_reached; });
    }
    bool gaveWay()
    {
        std::lock_guard lock(s_mutex);
        return s_gaveWay;
    }
    bool openedOnThisThread()
    {
        std::lock_guard lock(s_mutex);
        return s_onHolder;
    }

    // Every fopen of the test program passes here on its way to the C library.
    static void opening(const char* path)
    {
        std::unique_lock lock(s_mutex);
        if (!s_held || path == nullptr || s_font != path)
            return;
        s_reached = true;
        s_onHolder = s_onHolder || std::this_thread::get_id() == s_holder;
        s_changed.notify_all();
        if (!s_changed.wait_for(lock, kHangLimit, [] { return !s_held; })) {
            s_gaveWay = true;
            s_held = false;
        }
    }

private:
    static inline std::mutex s_mutex;
    static inline std::condition_variable s_changed;
    static inline QByteArray s_font;
    static inline std::thread::id s_holder;
    static inline bool s_held = false, s_reached = false, s_gaveWay = false, s_onHolder = false;
};

TEST(AudioSoundFont, SearchPrefersTheGeneralMidiLinkThenKnownNames)
{
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> folders; // "link=target" makes a symlink
        const char* expected;                          // "folder/file", or "" for none
    };
    const std::vector<Case> cases{
        {"named font before others", {{"aaa.sf2", "TimGM6mb.sf2"}}, "0/TimGM6mb.sf2"},
        {"default link first", {{"zzz.sf2", "TimGM6mb.sf2", "default-GM.sf2=zzz.sf2"}}, "0/default-GM.sf2"},
        {"dangling link skipped", {{"default-GM.sf2=gone.sf2", "other.sf2"}}, "0/other.sf2"},
        {"named font in a later folder", {{"x.sf2"}, {"TimGM6mb.sf2"}}, "1/TimGM6mb.sf2"},
        {"first by name", {{}, {"b.sf2", "a.sf2", "a.sf3"}}, "1/a.sf2"},
        {"sf3 as a last resort", {{"readme.txt"}, {"gm.sf3"}}, "1/gm.sf3"},
        {"nothing", {{"readme.txt"}, {}}, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        QStringList folders;
        for (size_t i = 0; i < c.folders.size(); ++i) {
            const QString folder = root.filePath(QString::number(i));
            QDir().mkpath(folder);
            folders << folder;
            for (const char* entry : c.folders[i]) {
                const QStringList parts = QString::fromLatin1(entry).split(QLatin1Char('='));
                const QString path = QDir(folder).filePath(parts[0]);
                if (parts.size() == 2) {
                    ASSERT_TRUE(QFile::link(QDir(folder).filePath(parts[1]), path));
                } else {
                    QFile f(path);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("font");
                }
            }
        }
        const QString expected = *c.expected ? root.filePath(QString::fromLatin1(c.expected)) : QString();
        EXPECT_EQ(platform::findSoundFont(folders), expected) << c.name;
    }
}

TEST(AudioMediaPlayer, MissingFileLeavesThePlayerStoppedAndTheDeviceClosed)
{
    platform::SdlMediaPlayer player;
    EXPECT_EQ(player.playState(), 0);
    player.play(); // no file set at all
    EXPECT_EQ(player.playState(), 0);
    player.setFileName(QStringLiteral("/nonexistent/Geluid/wilucome.mid"));
    EXPECT_EQ(player.fileName(), QStringLiteral("/nonexistent/Geluid/wilucome.mid"));
    player.play();
    EXPECT_EQ(player.playState(), 0);
    player.stop();
    EXPECT_EQ(player.playState(), 0);
    EXPECT_FALSE(AudioDevice::isOpen());
}

// Each test gets its own output file; the device reads the environment when
// it opens, and closes again when the test's players are gone.
class AudioDiskDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool haveDisk = false;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
            haveDisk = haveDisk || QByteArray(SDL_GetAudioDriver(i)) == "disk";
        if (!haveDisk)
            GTEST_SKIP() << "SDL has no disk audio driver";
        ASSERT_FALSE(AudioDevice::isOpen());
        ASSERT_TRUE(m_dir.isValid());
        m_output = m_dir.filePath(QStringLiteral("out.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
        qputenv("SDL_DISKAUDIODELAY", "0");
    }
    void TearDown() override
    {
        // The players are gone: the worker closes the device before the
        // next test may open it elsewhere.
        EXPECT_TRUE(AudioWorker::waitUntilDone(kHangLimit));
        EXPECT_FALSE(AudioDevice::isOpen());
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
        qunsetenv("SDL_DISKAUDIODELAY");
    }

    qint64 outputSize() const { return QFileInfo(m_output).size(); }

    QByteArray output(qint64 maxBytes) const
    {
        QFile f(m_output);
        return f.open(QIODevice::ReadOnly) ? f.read(maxBytes) : QByteArray();
    }

    // Whatever was asked of the players has been done.
    static bool settled() { return AudioWorker::waitUntilDone(kHangLimit); }

    static midi::TuneSpec shortTune(const char* fileName)
    {
        midi::TuneSpec tune;
        tune.fileName = fileName;
        tune.meterNumerator = 2;
        tune.form = {{"C5/8 E5 G5 C6", "", 0, ""}};
        return tune;
    }

    QString writeTune(const midi::TuneSpec& tune)
    {
        const QString path = m_dir.filePath(QString::fromStdString(tune.fileName));
        writeFile(path, midi::renderTune(tune));
        return path;
    }

    // A short tune played until it has ended (or well past its end): true
    // when the player then says it has stopped.
    bool playsShortTuneToItsEnd(platform::SdlMediaPlayer& player)
    {
        const midi::TuneSpec tune = shortTune("short.mid");
        player.setFileName(writeTune(tune));
        player.play();
        if (!settled())
            return false;
        MixWatcher watcher;
        const qint64 wellPastTheEnd = qint64((midi::durationSeconds(tune) + 5) * kBytesPerSecond);
        watcher.waitUntil([&] { return player.playState() == 0 || watcher.bytes() > wellPastTheEnd; }, kHangLimit);
        return player.playState() == 0;
    }

    QTemporaryDir m_dir;
    QString m_output;
};

TEST_F(AudioDiskDriver, MediaPlayerRendersAGeneratedTune)
{
    if (platform::findSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const QString tune = writeTune(midi::tuneKesh());
    qint64 start = 0;
    {
        platform::SdlMediaPlayer player;
        player.setFileName(tune);
        player.play();
        EXPECT_EQ(player.playState(), 2);
        ASSERT_TRUE(settled());
        ASSERT_TRUE(AudioDevice::isOpen());
        // What the driver writes from here on is the music. Two seconds of
        // it come out in far less time.
        MixWatcher watcher;
        start = outputSize();
        EXPECT_TRUE(watcher.waitUntil(
            [&] { return watcher.bytes() >= 2 * kBytesPerSecond + 2 * kBufferBytes; }, kHangLimit));
        EXPECT_EQ(player.playState(), 2);
        player.stop();
        EXPECT_EQ(player.playState(), 0);
    }
    ASSERT_TRUE(settled());
    EXPECT_FALSE(AudioDevice::isOpen());
    const QByteArray samples = output(start + 2 * kBytesPerSecond).mid(start & ~qint64(3));
    EXPECT_GT(peakOf(samples), 1000) << "only silence was written";
}

TEST_F(AudioDiskDriver, MediaPlayerStopsAtTheEndAndOneTunePlaysAtATime)
{
    if (platform::findSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const midi::TuneSpec other = shortTune("other.mid");
    platform::SdlMediaPlayer first, second;
    first.setFileName(writeTune(shortTune("short.mid")));
    second.setFileName(writeTune(other));
    first.play();
    ASSERT_EQ(first.playState(), 2);
    second.play(); // takes over the one music slot
    EXPECT_EQ(first.playState(), 0);
    EXPECT_EQ(second.playState(), 2);
    // Half a second of music. The driver keeps writing silence after the
    // end, so a tune still playing long after its length has been rendered
    // is looping; that is told from the output, not from the clock. The
    // count starts once the tune is loaded.
    ASSERT_TRUE(settled());
    MixWatcher watcher;
    const qint64 wellPastTheEnd = qint64((midi::durationSeconds(other) + 5) * kBytesPerSecond);
    EXPECT_TRUE(watcher.waitUntil([&] { return second.playState() == 0 || watcher.bytes() > wellPastTheEnd; },
                                  kHangLimit));
    EXPECT_EQ(second.playState(), 0) << "still playing after "
                                     << double(watcher.bytes()) / kBytesPerSecond
                                     << " s of output; the tune loops";
    // Played again, it starts from the beginning.
    second.play();
    EXPECT_EQ(second.playState(), 2);
}

TEST_F(AudioDiskDriver, MediaPlayerLeavesTheDeviceClosedOnceTheTuneHasEnded)
{
    if (platform::findSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    platform::SdlMediaPlayer player;
    ASSERT_TRUE(playsShortTuneToItsEnd(player));
    // Nothing sounds, so nothing may keep waking up: no device, no SDL audio
    // thread, no worker.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Switched on again, it plays from the start.
    player.play();
    EXPECT_EQ(player.playState(), 2);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(AudioDevice::isOpen() || player.playState() == 0);
}

TEST_F(AudioDiskDriver, ATuneChangeDoesNotWaitForTheSoundfont)
{
    if (platform::findSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    platform::SdlMediaPlayer player;
    player.setFileName(writeTune(midi::tuneKesh()));
    player.play();
    ASSERT_TRUE(settled());

    midi::TuneSpec next = midi::tuneKesh();
    next.fileName = "next.mid";
    const QString nextTune = writeTune(next);
    {
        HeldSoundFont held;
        // The music frame's O.K.: stop, the new file, play.
        player.stop();
        EXPECT_EQ(player.playState(), 0);
        player.setFileName(nextTune);
        player.play();
        EXPECT_EQ(player.playState(), 2) << "asked for, so playing";
        // Here the new tune's soundfont is still on its way.
        EXPECT_TRUE(held.waitUntilReached()) << "the new tune never loaded the soundfont";
        EXPECT_FALSE(held.gaveWay()) << "the tune change waited for the soundfont";
        EXPECT_FALSE(held.openedOnThisThread());
    }
    ASSERT_TRUE(settled());
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_EQ(player.playState(), 2);

    // What the driver writes now is the new tune.
    MixWatcher watcher;
    const qint64 start = outputSize();
    EXPECT_TRUE(watcher.waitUntil([&] { return watcher.bytes() >= kBytesPerSecond + 2 * kBufferBytes; },
                                  kHangLimit));
    EXPECT_GT(peakOf(output(start + kBytesPerSecond).mid(start & ~qint64(3))), 1000);
}

TEST_F(AudioDiskDriver, SoundPlayerPlaysAWaveFromMemoryAndReturns)
{
    QElapsedTimer timer;
    timer.start();
    platform::SdlSoundPlayer sound;
    sound.playWave(sineWave(0.25));
    EXPECT_LT(timer.elapsed(), kHangLimit.count());
    EXPECT_FALSE(AudioDevice::isOpen()) << "the device stays open after the sound";
    EXPECT_GT(peakOf(output(kBytesPerSecond * 60)), 3000);

    // Broken images come back and leave the device closed.
    timer.restart();
    sound.playWave(QByteArray());
    sound.playWave(QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) + QByteArray(64, 'x'));
    EXPECT_LT(timer.elapsed(), kHangLimit.count());
    EXPECT_FALSE(AudioDevice::isOpen());
}

// Limits the address space to what the process has now and `bytes` more,
// until it goes.
class RoomLeft {
public:
    explicit RoomLeft(qint64 bytes)
    {
        getrlimit(RLIMIT_AS, &old_);
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 used = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    used = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        rlimit tight = old_;
        tight.rlim_cur = rlim_t(used + bytes);
        EXPECT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    }
    ~RoomLeft() { setrlimit(RLIMIT_AS, &old_); }

private:
    rlimit old_{};
};

// A cut or damaged file claims more than it holds: a data chunk of 2.8 GB in
// a file of a few hundred bytes. SDL would set that much aside; the player
// reads the sound as long as it is.
TEST_F(AudioDiskDriver, AWaveThatClaimsMoreThanItHoldsIsReadAsLongAsItIs)
{
    const QByteArray whole = sineWave(0.5);
    QByteArray claims = whole;
    qToLittleEndian<quint32>(0xA7000060u, claims.data() + 40); // the data chunk's size
    qToLittleEndian<quint32>(0xFFFFFFFFu, claims.data() + 4);   // the RIFF chunk's
    const auto wait = platform::SdlSoundPlayer::waitFor(whole);
    ASSERT_TRUE(wait.has_value());
    {
        // With room for a gigabyte more at most, as on a small machine.
        const RoomLeft room(1024ll * 1024 * 1024);
        EXPECT_EQ(platform::SdlSoundPlayer::waitFor(claims), wait);
    }
    const auto cut = platform::SdlSoundPlayer::waitFor(claims.left(claims.size() / 2));
    ASSERT_TRUE(cut.has_value());
    EXPECT_LT(*cut, *wait);
}

// A wave of 60 KB that claims a rate of a few hertz lasts hours; stretched to
// the device's rate whole it would take gigabytes (at 1 Hz more than SDL's
// sizes hold). Only the ten seconds the player waits for are converted.
TEST_F(AudioDiskDriver, AWaveAtAFewHertzIsReadAsFarAsItIsHeard)
{
    const RoomLeft room(64ll * 1024 * 1024);
    for (const int rate : {1, 100, 3000})
        EXPECT_EQ(platform::SdlSoundPlayer::waitFor(sineWave(30000.0 / rate, rate)), 10'000u) << rate << " Hz";
}

// Only a RIFF wave is a sound. SDL would also read these, each trusting its
// own length fields; a bare "WAVE" that claims 2.8 GB of data made SDL set
// that much aside.
TEST_F(AudioDiskDriver, OnlyARiffWaveIsReadAsASound)
{
    const QByteArray riff = sineWave(0.1);
    const QByteArray bare = riff.mid(8); // "WAVEfmt ..." without its RIFF header
    QByteArray bareClaims = bare;
    qToLittleEndian<quint32>(0xA7000060u, bareClaims.data() + 32);
    const QByteArray others[] = {
        bare,
        bareClaims,
        QByteArray("FORM\0\0\0@AIFF", 12) + riff.mid(12),
        QByteArray("Creative Voice File\x1a", 20) + riff.mid(20),
        QByteArray("RIFF\x10\0\0\0AVI ", 12) + riff.mid(12),
    };
    ASSERT_TRUE(platform::SdlSoundPlayer::waitFor(riff).has_value());
    const RoomLeft room(1024ll * 1024 * 1024);
    for (const QByteArray& image : others)
        EXPECT_FALSE(platform::SdlSoundPlayer::waitFor(image).has_value()) << image.left(20).toStdString();
}

// The program hands a tune's memory back to the system once no tune has
// taken its place: the player says when that is, on its worker.
TEST_F(AudioDiskDriver, APlayerSaysWhenATunesMemoryIsFreeAndNoTuneTookItsPlace)
{
    if (platform::findSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    static std::atomic<int> freed{0};
    freed = 0;
    platform::SdlMediaPlayer::whenTuneFreed([] { ++freed; });
    platform::SdlMediaPlayer player;
    player.setFileName(writeTune(midi::tuneKesh()));
    player.play();
    ASSERT_TRUE(settled());
    EXPECT_EQ(freed, 0) << "nothing freed yet";

    // A new tune asked while one plays takes the old one's place. (A stop
    // before it is a request of its own, which the worker may carry out
    // before the new tune is asked for.)
    midi::TuneSpec next = midi::tuneKesh();
    next.fileName = "next.mid";
    player.setFileName(writeTune(next));
    player.play();
    ASSERT_TRUE(settled());
    EXPECT_EQ(freed, 0) << "a tune change keeps the memory for the new tune";

    player.stop(); // the music icon
    ASSERT_TRUE(settled());
    EXPECT_EQ(freed, 1) << "switched off";

    // A tune that plays to its end.
    ASSERT_TRUE(playsShortTuneToItsEnd(player));
    ASSERT_TRUE(settled());
    EXPECT_EQ(freed, 2) << "played to its end";

    // Stopping what is already silent frees nothing.
    player.stop();
    ASSERT_TRUE(settled());
    EXPECT_EQ(freed, 2);
    platform::SdlMediaPlayer::whenTuneFreed(nullptr);
}

TEST_F(AudioDiskDriver, PlayersShareOneDevice)
{
    platform::SdlSoundPlayer sound;
    {
        platform::SdlMediaPlayer music;
        music.setFileName(writeTune(midi::tuneKesh()));
        music.play();
        ASSERT_TRUE(settled());
        sound.playWave(sineWave(0.05));
        EXPECT_TRUE(AudioDevice::isOpen()) << "closed under the music";
        EXPECT_EQ(music.playState(), 2);
    }
    ASSERT_TRUE(settled());
    EXPECT_FALSE(AudioDevice::isOpen());
    // Without music the sound opens the device for itself.
    sound.playWave(sineWave(0.05));
    EXPECT_GT(peakOf(output(kBytesPerSecond * 60)), 3000);
}

} // namespace

// FluidSynth opens the soundfont with fopen, SDL with fopen64. The test
// program's own definitions come before the C library's for every library.
namespace {
using OpenFunction = FILE* (*)(const char*, const char*);
OpenFunction library(const char* name) { return reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, name)); }
} // namespace

extern "C" FILE* fopen(const char* path, const char* mode)
{
    static const OpenFunction real = library("fopen");
    HeldSoundFont::opening(path);
    return real(path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode)
{
    static const OpenFunction real = library("fopen64");
    HeldSoundFont::opening(path);
    return real(path, mode);
}
