// Memory while a child plays, beside a bare Qt window measured in the same
// run: resident memory at the menu, after the help opened and closed, after
// every tune once and with the music off; how long the help takes to open
// (the first and later times) and a tune change. The program is set up as its
// own main() sets it up, music and all. Prints; sets no threshold.
//
//   tallimore_memory_bench [rounds of every tune, default 1]
//
// Offscreen (on a 1280 x 1024 screen) unless QT_QPA_PLATFORM says otherwise; under X:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/tallimore_memory_bench
// The music goes to the system's sound device; on a machine without one,
// SDL_AUDIODRIVER=dummy stands in for it (the tunes are still synthesised).
#include "bench/BenchClock.h"
#include "app/Program.h"
#include "bench/Resident.h"
#include "platform/audio/AudioWorker.h"
#include "platform/audio/SdlMediaPlayer.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/core/BrowserHelpViewer.h"
#include "platform/core/Dialogs.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/ProgramStyle.h"
#include "platform/core/Scale.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"
#include "shell/FrmMenu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace {

using bench::AnsweringBoxes;
using bench::benchClock;
using bench::nowMs;

// The moment each widget was last painted.
class Paints final : public QObject {
public:
    Paints() { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            at[static_cast<QWidget*>(o)] = nowMs();
        return false;
    }
    std::map<QWidget*, double> at;
};
Paints* paints = nullptr;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runUntil(const std::function<bool()>& done, int limitMs = 20000)
{
    const double start = nowMs();
    while (!done() && nowMs() - start < limitMs) {
        QCoreApplication::processEvents();
        if (!done())
            runFor(2);
    }
    return done();
}

// Until `w` was painted after `since`; the moment that is done.
double runUntilPainted(QWidget* w, double since)
{
    runUntil([&] {
        const auto it = paints->at.find(w);
        return it != paints->at.end() && it->second >= since;
    }, 10000);
    return nowMs();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double mb(long kib) { return kib / 1024.0; }

// --- the bare Qt window -----------------------------------------------------------

long bareResidentKiB()
{
    auto* w = new QWidget;
    w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    for (int k = 0; k < 70; ++k) {
        QWidget* c = k % 2 ? static_cast<QWidget*>(new QLabel(QStringLiteral("label %1").arg(k), w))
                           : new QPushButton(QStringLiteral("knop %1").arg(k), w);
        c->setGeometry(20 + (k % 10) * 120, 20 + (k / 10) * 60, 110, 40);
    }
    const double t = nowMs();
    w->show();
    runUntilPainted(w, t);
    runFor(500);
    const long kib = bench::residentKiB();
    delete w;
    QCoreApplication::processEvents();
    return kib;
}

// --- the program ------------------------------------------------------------------

platform::Window* live(const QString& name) { return platform::Windows::find(name); }

bool audioDone() { return platform::AudioWorker::waitUntilDone(std::chrono::milliseconds(0)); }

// What a child's next step leaves: the window's deferred deletes and the
// hand-back of what it freed, then a moment of reading.
long settledKiB()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runFor(1000);
    return bench::residentKiB();
}

void openWindow1()
{
    platform::Window* menu = live("frmMenu");
    const double t = nowMs();
    platform::runHandler(menu->control<platform::Picture>("imgOefening1").onClick);
    runUntilPainted(live("frmTallimore1"), t);
}

void closeWindow1()
{
    platform::Window* w = live("frmTallimore1");
    const double t = nowMs();
    platform::runHandler(w->control<platform::Picture>("imgSluiten").onClick);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runUntilPainted(live("frmMenu"), t);
}

// The help icon of window 1 until the help's page is painted, in ms.
double openHelp()
{
    auto* viewer = dynamic_cast<platform::BrowserHelpViewer*>(&platform::services().help());
    platform::Window* w = live("frmTallimore1");
    const double t = nowMs();
    platform::runHandler(w->control<platform::Picture>("imgHelp").onClick);
    QTextBrowser* browser = viewer ? viewer->browser() : nullptr;
    if (!browser || !browser->isVisible())
        return -1;
    return runUntilPainted(browser->viewport(), t) - t;
}

// As the window's close button closes it.
void closeHelp()
{
    auto* viewer = dynamic_cast<platform::BrowserHelpViewer*>(&platform::services().help());
    if (viewer && viewer->browser())
        viewer->browser()->close();
    QCoreApplication::processEvents();
}

struct Tune {
    double loadMs = -1;
    bool playing = false;
};

// The music frame: the option, "O.K.", until the tune is loaded and plays.
Tune chooseTune(const char* option)
{
    auto& menu = platform::Windows::get<shell::FrmMenu>();
    platform::runHandler(menu.control<platform::Picture>("imgMuziek2").onClick);
    menu.control<platform::OptionButton>(QString::fromLatin1(option)).click();
    const double t = nowMs();
    menu.control<platform::Button>("cmdMuziekKeuze").click();
    runUntil(audioDone);
    Tune tune;
    tune.loadMs = nowMs() - t;
    tune.playing = menu.mediaPlayer()->playState() == platform::MediaPlayer::Playing;
    return tune;
}

void row(const char* what, double program, double bare, const char* unit)
{
    if (bare < 0)
        std::printf("  %-60s %9.1f %9s  %s\n", what, program, "", unit);
    else
        std::printf("  %-60s %9.1f %9.1f  %s\n", what, program, bare, unit);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa == nullptr || *qpa == '\0' || QByteArray(qpa) == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TALLIMORE_OFFSCREEN_SCREEN);
    // As the program's main() does it.
    platform::allocateInOneHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimore"));
    const double scale = platform::applyFillingScale();
    platform::useProgramStyle();
    platform::installDutchTexts();
    QApplication::setQuitOnLastWindowClosed(false);
    benchClock().start();
    Paints watching;
    paints = &watching;
    const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
    std::printf("platform %s, screen %dx%d at scale %.2f\n", qPrintable(QGuiApplication::platformName()),
                logical.width(), logical.height(), scale);

    const long bareKiB = bareResidentKiB();
    platform::handBackFreedMemory();
    QCoreApplication::processEvents();

    // The program's folder is its working directory, where it finds its tunes.
    QDir::setCurrent(QStringLiteral(TALLIMORE_PROGRAM_DIR));
    auto& services = platform::services();
    services.setProgramFolder(QStringLiteral(TALLIMORE_PROGRAM_DIR));
    services.setMessageBoxes(std::make_unique<AnsweringBoxes>());
    services.setMediaPlayerFactory([] { return std::make_unique<platform::SdlMediaPlayer>(); });
    platform::SdlMediaPlayer::whenTuneFreed(platform::handBackFreedMemory);
    platform::SdlMediaPlayer::prepare();
    services.setSound(std::make_unique<platform::SdlSoundPlayer>());
    app::registerWindows();
    app::startProgram();
    if (!runUntil([] { return live("frmMenu") != nullptr; })) {
        std::printf("the menu did not open\n");
        return 1;
    }
    runUntil(audioDone);
    auto& menu = platform::Windows::get<shell::FrmMenu>();
    const bool startTune = menu.mediaPlayer()->playState() == platform::MediaPlayer::Playing;
    const long menuKiB = settledKiB();
    const bench::Heap menuHeap = bench::heap();

    openWindow1();
    closeWindow1();
    const long windowKiB = settledKiB();

    openWindow1();
    const double firstHelp = openHelp();
    closeHelp();
    closeWindow1();
    const long helpOnceKiB = settledKiB();
    std::vector<double> laterHelp;
    for (int k = 0; k < 5; ++k) {
        openWindow1();
        laterHelp.push_back(openHelp());
        closeHelp();
        closeWindow1();
    }
    const long helpSixKiB = settledKiB();

    // "even dansen ?" to "regendansje", as the frame lists them.
    const char* options[] = {"Option5", "Option1", "Option2", "Option7", "Option4", "Option3", "Option6"};
    std::vector<double> loads;
    int playing = 0, tried = 0;
    std::vector<long> afterRound;
    for (int r = 0; r < rounds; ++r) {
        for (const char* option : options) {
            const Tune tune = chooseTune(option);
            loads.push_back(tune.loadMs);
            playing += tune.playing;
            ++tried;
        }
        afterRound.push_back(settledKiB());
    }
    const bench::Heap tuneHeap = bench::heap();
    openWindow1();
    closeWindow1();
    const long tunesWindowKiB = settledKiB();

    // The music icon switches it off; the next window's close hands back.
    platform::runHandler(menu.control<platform::Picture>("imgMuziek").onClick);
    runUntil(audioDone);
    const bool silent = menu.mediaPlayer()->playState() != platform::MediaPlayer::Playing;
    const long offKiB = settledKiB();
    const bench::Heap offHeap = bench::heap();
    openWindow1();
    closeWindow1();
    const long offWindowKiB = settledKiB();

    std::printf("the menu's start tune %s; tunes chosen %d, playing after their load %d%s\n",
                startTune ? "played" : "did NOT play", tried, playing, silent ? "" : "; the music did not stop");
    std::printf("the allocator's memory in use with a tune loaded %.1f MB, after the music was switched off %.1f MB\n"
                "  (in %d arenas; at the menu %.1f MB in %d)\n",
                tuneHeap.inUseKiB / 1024.0, offHeap.inUseKiB / 1024.0, offHeap.arenas, menuHeap.inUseKiB / 1024.0,
                menuHeap.arenas);
    std::printf("\n  %-60s %9s %9s\n", "", "program", "bare Qt");
    row("resident at the menu, its tune playing (bare: the bare window)", mb(menuKiB), mb(bareKiB), "MB");
    row("  after window 1 opened and closed", mb(windowKiB), mb(bareKiB), "MB");
    row("  after the help opened and closed in window 1", mb(helpOnceKiB), mb(bareKiB), "MB");
    row("  after the help opened and closed 6 times", mb(helpSixKiB), mb(bareKiB), "MB");
    for (int r = 0; r < rounds; ++r) {
        char what[96];
        std::snprintf(what, sizeof what, "  after every tune %s, the last one playing",
                      r == 0 ? "once" : qPrintable(QStringLiteral("%1 times").arg(r + 1)));
        row(what, mb(afterRound[r]), mb(bareKiB), "MB");
    }
    row("    and then window 1 opened and closed", mb(tunesWindowKiB), mb(bareKiB), "MB");
    row("  after the music was switched off", mb(offKiB), mb(bareKiB), "MB");
    row("    and then window 1 opened and closed", mb(offWindowKiB), mb(bareKiB), "MB");
    row("help icon until the help is painted: first opening", firstHelp, -1, "ms");
    row("  later openings (median of 5)", median(laterHelp), -1, "ms");
    row("a tune change: \"O.K.\" until the tune plays (median)", median(loads), -1, "ms");
    std::fflush(stdout);
    std::_Exit(0);
}
