// The running program's figures beside a bare Qt window's, with their
// ratios: how soon the menu is painted after its 3000 ms mark, a tune change,
// idle CPU and wakeups with the menu open (while a tune plays and after it
// has ended), threads and resident memory. Prints; sets no threshold.
//
//   tallimore_bench [seconds of each idle measurement, default 10]
//
// Offscreen unless QT_QPA_PLATFORM says otherwise; under X, for instance:
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/tallimore_bench 60
// The music goes to the system's sound device; on a machine without one,
// SDL_AUDIODRIVER=dummy stands in for it.
#include "app/Program.h"
#include "bench/Resident.h"
#include "platform/audio/AudioWorker.h"
#include "platform/audio/SdlMediaPlayer.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/ProgramStyle.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"
#include "shell/FrmMenu.h"
#include "tools/midi/Arranger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

using Clock = QElapsedTimer;

struct Usage {
    qint64 cpuNs;
    qint64 switches; // every sleep and wake of any thread, the ended ones too
};

Usage usage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const qint64 us = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1'000'000ll + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
    return {us * 1000, u.ru_nvcsw + u.ru_nivcsw};
}

QStringList threadNames()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll().trimmed());
    }
    return names;
}

// "name x count, ..." of every thread.
QString threadSummary()
{
    std::map<QString, int> counts;
    for (const QString& name : threadNames())
        ++counts[name];
    QStringList parts;
    for (const auto& [name, count] : counts)
        parts << (count > 1 ? QStringLiteral("%1 x%2").arg(name).arg(count) : name);
    return parts.join(QStringLiteral(", "));
}

QString audioThreads()
{
    QStringList audio;
    for (const QString& name : threadNames())
        if (name.startsWith(QLatin1String("SDLAudio")) || name == QLatin1String("audio worker"))
            audio << name;
    return audio.isEmpty() ? QStringLiteral("none") : audio.join(QLatin1Char(' '));
}

// Runs the event loop until `done` holds, looking every 2 ms.
bool runUntil(const std::function<bool()>& done, int limitMs = 20000)
{
    Clock clock;
    clock.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limitMs)
            loop.quit();
    });
    look.start(2);
    if (!done())
        loop.exec();
    return done();
}

bool audioDone() { return platform::AudioWorker::waitUntilDone(std::chrono::milliseconds(0)); }

struct Idle {
    double cpuPercent = 0;
    double wakeupsPerSecond = 0;
};

Idle idleFor(int seconds)
{
    const Usage before = usage();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Usage after = usage();
    return {double(after.cpuNs - before.cpuNs) / (seconds * 1e9) * 100.0,
            double(after.switches - before.switches) / seconds};
}

// The moment each top-level window was first painted.
class FirstPaints : public QObject {
public:
    explicit FirstPaints(const Clock& clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~FirstPaints() override { qApp->removeEventFilter(this); }
    bool painted(const QString& window) const { return m_at.count(window) > 0; }
    double at(const QString& window) const { return painted(window) ? m_at.at(window) : -1; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The bare window, and the program's windows, which are pages of one native window.
        if (object->isWidgetType()
            && (static_cast<QWidget*>(object)->isWindow() || dynamic_cast<platform::Window*>(object))) {
            if (event->type() == QEvent::Paint)
                m_at.try_emplace(object->objectName(), m_clock.nsecsElapsed() / 1e6);
            if (event->type() == QEvent::Show)
                m_shown.try_emplace(object->objectName(), m_clock.nsecsElapsed() / 1e6);
        }
        return false;
    }
    double shownAt(const QString& window) const { return m_shown.count(window) ? m_shown.at(window) : -1; }

private:
    const Clock& m_clock;
    std::map<QString, double> m_at, m_shown;
};

struct Figures {
    double appearsMs = 0; // bare: show to first paint; program: its 3000 ms mark to the menu's paint
    double actionMs = 0;  // interface thread: a button click; program: the tune change
    Idle playing, silent;
    int threadsPlaying = 0, threadsSilent = 0;
    long residentPlayingKiB = 0, residentSilentKiB = 0;
};

Figures bareWindow(int idleSeconds)
{
    Figures f;
    Clock clock;
    clock.start();
    FirstPaints paints(clock);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(800, 600);
    QPushButton button(QStringLiteral("OK"), &window);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    const double shown = clock.nsecsElapsed() / 1e6;
    window.show();
    runUntil([&] { return paints.painted(QStringLiteral("bare")); });
    f.appearsMs = paints.at(QStringLiteral("bare")) - shown;

    Clock action;
    action.start();
    button.click();
    f.actionMs = action.nsecsElapsed() / 1e6;

    f.silent = f.playing = idleFor(idleSeconds);
    f.threadsSilent = f.threadsPlaying = int(threadNames().size());
    f.residentSilentKiB = f.residentPlayingKiB = bench::residentKiB();
    return f;
}

// The least any Qt program pays for what changes on the idle menu: every
// 500 ms a caption one blank longer or shorter and two 42 pixel pictures on
// one spot that swap their visibility, and the text cursor blinking in the
// name box.
Idle bareWindowWithTicks(int idleSeconds)
{
    // Maximised like the menu, with the pointer over it as a child's would be.
    QWidget window;
    window.setAutoFillBackground(true);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    QImage picture(42, 42, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QLabel first(&window), second(&window);
    first.setPixmap(QPixmap::fromImage(picture));
    picture.fill(Qt::blue);
    second.setPixmap(QPixmap::fromImage(picture));
    first.setGeometry(664, 504, 42, 42);
    second.setGeometry(664, 504, 42, 42);
    QLineEdit name(&window);
    name.setGeometry(592, 456, 185, 33);
    window.showMaximized();
    name.setFocus();
    int blanks = 3;
    QTimer caption, blink;
    caption.setTimerType(Qt::PreciseTimer);
    blink.setTimerType(Qt::PreciseTimer);
    QObject::connect(&caption, &QTimer::timeout, [&] {
        blanks = blanks == 19 ? 3 : blanks + 1;
        window.setWindowTitle(QString(blanks, QLatin1Char(' ')) + QStringLiteral("DE TALLIMORE - MENU"));
    });
    QObject::connect(&blink, &QTimer::timeout, [&] {
        const bool was = !first.isHidden();
        first.setVisible(!was);
        second.setVisible(was);
    });
    caption.start(500);
    blink.start(500);
    runUntil([] { return false; }, 1000);
    return idleFor(idleSeconds);
}

// The program works in a folder of its own: the tunes as built, but the
// start tune short, so that the bench sees a tune end.
bool makeWorkingFolder(const QTemporaryDir& dir)
{
    const QString tunes = dir.filePath(QStringLiteral("Geluid"));
    QDir().mkpath(tunes);
    const QDir built(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Geluid"));
    for (const QString& file : built.entryList({QStringLiteral("*.mid")}, QDir::Files))
        QFile::copy(built.filePath(file), QDir(tunes).filePath(file));
    midi::TuneSpec shortTune;
    shortTune.fileName = "pipeswed.mid";
    shortTune.meterNumerator = 2;
    shortTune.form = {{"C5/8 E5 G5 C6", "", 0, ""}};
    const std::vector<uint8_t> bytes = midi::renderTune(shortTune);
    QFile start(QDir(tunes).filePath(QStringLiteral("pipeswed.mid")));
    QFile::remove(start.fileName());
    return start.open(QIODevice::WriteOnly)
           && start.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size())
           && QDir::setCurrent(dir.path());
}

Figures program(int idleSeconds)
{
    Figures f;
    auto& services = platform::services();
    services.setProgramFolder(QStringLiteral(TALLIMORE_PROGRAM_DIR));
    services.setMediaPlayerFactory([] { return std::make_unique<platform::SdlMediaPlayer>(); });
    platform::SdlMediaPlayer::whenTuneFreed(platform::handBackFreedMemory);
    services.setSound(std::make_unique<platform::SdlSoundPlayer>());
    platform::SdlMediaPlayer::prepare();
    app::registerWindows();

    Clock clock;
    clock.start();
    FirstPaints paints(clock);
    const double started = clock.nsecsElapsed() / 1e6;
    app::startProgram();
    // The 3000 ms mark: the moment the start-up window's timer fires.
    double mark = 0;
    platform::Timer* timer = platform::Windows::find("frmIntro")->timer(QStringLiteral("Timer1"));
    timer->onTimer = [&clock, &mark, fire = timer->onTimer] {
        mark = clock.nsecsElapsed() / 1e6;
        fire();
    };
    runUntil([&] { return paints.painted(QStringLiteral("frmMenu")); }, 10000);
    f.appearsMs = paints.at(QStringLiteral("frmMenu")) - mark;
    runUntil(audioDone);
    const double firstTune = clock.nsecsElapsed() / 1e6 - mark;
    std::printf("start-up window painted %.1f ms after the start\n", paints.at(QStringLiteral("frmIntro")) - started);
    std::printf("3000 ms mark %.1f ms after the start; the menu made, loaded and shown %.1f ms after it\n",
                mark - started, paints.shownAt(QStringLiteral("frmMenu")) - mark);
    std::printf("menu's tune loaded and playing %.1f ms after the 3000 ms mark\n", firstTune);

    auto& menu = platform::Windows::get<shell::FrmMenu>();
    platform::MediaPlayer* player = menu.mediaPlayer();
    const bool played = player->playState() == platform::MediaPlayer::Playing;
    runUntil([&] { return player->playState() != platform::MediaPlayer::Playing && audioDone(); });
    std::printf("start tune %s\n", played ? "played to its end" : "did not play (no sound device?)");
    f.silent = idleFor(idleSeconds);
    f.threadsSilent = int(threadNames().size());
    f.residentSilentKiB = bench::residentKiB();
    std::printf("audio threads after %d s of silence: %s\n", idleSeconds, qPrintable(audioThreads()));
    std::printf("  all threads: %s\n", qPrintable(threadSummary()));

    // The music frame: "Iers deuntje 1", O.K.
    menu.control<platform::Picture>("imgMuziek2").onClick();
    menu.control<platform::OptionButton>("Option1").click();
    Clock change;
    change.start();
    menu.control<platform::Button>("cmdMuziekKeuze").click();
    f.actionMs = change.nsecsElapsed() / 1e6;
    runUntil(audioDone);
    std::printf("new tune loaded and playing %.1f ms after O.K.\n", change.nsecsElapsed() / 1e6);
    f.playing = idleFor(idleSeconds);
    f.threadsPlaying = int(threadNames().size());
    f.residentPlayingKiB = bench::residentKiB();
    std::printf("audio threads while it plays: %s (%s)\n", qPrintable(audioThreads()),
                player->playState() == platform::MediaPlayer::Playing ? "playing" : "not playing");
    std::printf("  all threads: %s\n", qPrintable(threadSummary()));
    return f;
}

void row(const char* what, double bare, double ticks, double program, const char* unit)
{
    char ratio[32] = "-";
    if (bare > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", program / bare);
    char same[32] = "";
    if (ticks >= 0)
        std::snprintf(same, sizeof same, "%.3f", ticks);
    std::printf("%-46s %11.3f %11s %11.3f %8s  %s\n", what, bare, same, program, ratio, unit);
}

} // namespace

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa == nullptr || *qpa == '\0')
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    platform::allocateInOneHeap(); // as the program's main() does
    QApplication application(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir working;
    if (!working.isValid() || !makeWorkingFolder(working)) {
        std::fprintf(stderr, "cannot make a working folder\n");
        return 1;
    }

    const Figures bare = bareWindow(idleSeconds);
    const Idle ticks = bareWindowWithTicks(idleSeconds);
    const Figures prog = program(idleSeconds);

    std::printf("\n%-46s %11s %11s %11s %8s\n", "", "bare Qt", "same ticks", "program", "ratio");
    row("painted: after show / after the 3000 ms mark", bare.appearsMs, -1, prog.appearsMs, "ms");
    row("interface thread: a click / the tune change", bare.actionMs, -1, prog.actionMs, "ms");
    row("idle CPU while the tune plays", bare.playing.cpuPercent, -1, prog.playing.cpuPercent, "% of a core");
    row("wakeups while the tune plays", bare.playing.wakeupsPerSecond, -1, prog.playing.wakeupsPerSecond, "per s");
    row("idle CPU after the tune ended", bare.silent.cpuPercent, ticks.cpuPercent, prog.silent.cpuPercent,
        "% of a core");
    row("wakeups after the tune ended", bare.silent.wakeupsPerSecond, ticks.wakeupsPerSecond,
        prog.silent.wakeupsPerSecond, "per s");
    row("threads while the tune plays", bare.threadsPlaying, -1, prog.threadsPlaying, "");
    row("threads after the tune ended", bare.threadsSilent, -1, prog.threadsSilent, "");
    row("resident memory while the tune plays", bare.residentPlayingKiB, -1, prog.residentPlayingKiB, "KiB");
    row("resident memory after the tune ended", bare.residentSilentKiB, -1, prog.residentSilentKiB, "KiB");
    std::printf("ratio: program / bare Qt window. \"same ticks\": a bare Qt window whose caption,\n"
                "two pictures and text cursor change as the idle menu's do.\n");
    std::printf("(idle figures over %d s each)\n", idleSeconds);
    std::fflush(stdout);
    std::_Exit(0);
}
