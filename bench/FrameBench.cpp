// Window figures, each beside a bare Qt window measured in the same run: a
// fruit click until the exercise window is painted, for each of the nine
// windows (the first opening and the median of later ones); the rebuild of
// windows 1 and 4 and how long no window of ours is on the screen meanwhile;
// idle CPU and wakeups of an exercise window with the pointer still and
// moving, and of the menu, each the active window as under a window manager; resident memory at the menu and after rounds of
// every window; each calculator from its opener's icon (the first opening
// and the median of later ones); the steps of windows 6 to 9; the
// cat's splitting and the WMF player's times. Prints; sets no threshold.
//
//   tallimore_frame_bench [idle seconds, default 10] [rounds, default 200]
//   tallimore_frame_bench opens 4,5,9,r1,r4,c1,c8 [times, default 200]
//     only those openings (r: the rebuild, c: the window's calculator), many
//     times, for a profiler
//
// Offscreen (on a 1280 x 1024 screen) unless QT_QPA_PLATFORM says otherwise; under X:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/tallimore_frame_bench
//
// The windows are opened and closed as the program does it, through the
// fruits and the close icons, and the event loop's deferred deletes are
// delivered where the program's loop would deliver them: after the handler.
#include "bench/BenchClock.h"
#include "animgif/AnimGif.h"
#include "animgif/FrameReader.h"
#include "app/Program.h"
#include "bench/PictureTimes.h"
#include "bench/Resident.h"
#include "platform/core/Folders.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/ProgramStyle.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"
#include "platform/pictures/PictureStore.h"
#include "platform/pictures/Pictures.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace {

using bench::AnsweringBoxes;
using bench::benchClock;
using bench::nowMs;

// When each top-level window of ours was last painted, shown and hidden.
class Screen final : public QObject {
public:
    Screen() { qApp->installEventFilter(this); }
    ~Screen() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The bare windows, and the program's windows, which are pages of one native window.
        if (!o->isWidgetType() || !(static_cast<QWidget*>(o)->isWindow() || dynamic_cast<platform::Window*>(o)))
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint) {
            painted[w] = nowMs();
            firstPainted.try_emplace(w, nowMs());
        }
        else if (e->type() == QEvent::Hide)
            hidden[w] = nowMs();
        return false;
    }
    void forget() { firstPainted.clear(); hidden.clear(); }

    std::map<QWidget*, double> painted, hidden;
    std::map<QWidget*, double> firstPainted; // since forget()
};

Screen* screen = nullptr;

void deliverDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs the event loop until `w` is painted; the moment the painting is done.
double runUntilPainted(QWidget* w, double since)
{
    while (nowMs() - since < 10000) {
        QCoreApplication::processEvents();
        auto it = screen->painted.find(w);
        if (it != screen->painted.end() && it->second >= since)
            return nowMs();
    }
    return -1;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Usage {
    double cpuS;
    long switches; // every sleep and wake of any thread
};

Usage usage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
            u.ru_nvcsw + u.ru_nivcsw};
}

struct Idle {
    double cpuPercent = 0, wakeups = 0;
};

// Makes `w`'s window the active one, as a window manager does with the
// window it maps: a text box with the focus blinks its caret only then.
void activate(QWidget* w)
{
    if (!w)
        return;
    QWidget* window = w->window();
    window->activateWindow();
    for (int k = 0; k < 50 && QApplication::activeWindow() != window; ++k)
        runFor(20);
}

// Idle for `seconds` in the active window `w`, with the pointer moving in a
// circle every 20 ms when asked.
Idle idleFor(QWidget* w, int seconds, bool pointerMoves)
{
    activate(w);
    QTimer move;
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    int step = 0;
    QObject::connect(&move, &QTimer::timeout, [&] {
        const double a = ++step * 0.05;
        QCursor::setPos(centre + QPoint(int(300 * std::cos(a)), int(300 * std::sin(a))));
    });
    if (pointerMoves)
        move.start(20);
    else
        QCursor::setPos(centre);
    runFor(300);
    const Usage before = usage();
    const double start = nowMs();
    runFor(seconds * 1000);
    const Usage after = usage();
    const double s = (nowMs() - start) / 1000;
    return {100 * (after.cpuS - before.cpuS) / s, (after.switches - before.switches) / s};
}

// --- the bare Qt window ---------------------------------------------------------

// A full-screen window with 70 controls, as many as an exercise window has.
QWidget* bareWindow()
{
    auto* w = new QWidget;
    w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    for (int k = 0; k < 70; ++k) {
        QWidget* c = k % 2 ? static_cast<QWidget*>(new QLabel(QStringLiteral("label %1").arg(k), w))
                           : new QPushButton(QStringLiteral("knop %1").arg(k), w);
        c->setGeometry(20 + (k % 10) * 120, 20 + (k / 10) * 60, 110, 40);
    }
    return w;
}

struct Bare {
    double opens = 0;      // a new window until painted
    double repaints = 0;   // a kept window hidden and shown until painted
    Idle idle100, idle500; // a bare 100 ms timer, a bare 500 ms timer
    Idle idle100Moving;    // the 100 ms timer with the pointer moved as for the program
    long residentKiB = 0;
};

// The median of `times` bare windows opened until painted.
double bareOpens(int times)
{
    std::vector<double> opens;
    for (int k = 0; k < times; ++k) {
        const double t = nowMs();
        QWidget* w = bareWindow();
        w->show();
        opens.push_back(runUntilPainted(w, t) - t);
        delete w;
        QCoreApplication::processEvents();
    }
    return median(opens);
}

Bare measureBare(int idleSeconds)
{
    Bare b;
    std::vector<double> repaints;
    b.opens = bareOpens(15);
    QWidget* kept = bareWindow();
    kept->show();
    runUntilPainted(kept, 0);
    for (int k = 0; k < 15; ++k) {
        kept->hide();
        QCoreApplication::processEvents();
        const double t = nowMs();
        kept->show();
        repaints.push_back(runUntilPainted(kept, t) - t);
    }
    b.repaints = median(repaints);
    b.residentKiB = bench::residentKiB();
    for (int interval : {100, 500}) {
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(interval);
        (interval == 100 ? b.idle100 : b.idle500) = idleFor(kept, idleSeconds, false);
        // Moving the pointer costs the bench too (each move asks where the
        // pointer is first): the program's figure is set beside this one.
        if (interval == 100)
            b.idle100Moving = idleFor(kept, idleSeconds, true);
    }
    delete kept;
    QCoreApplication::processEvents();
    return b;
}

// --- the program ----------------------------------------------------------------

platform::Window* live(const QString& name) { return platform::Windows::find(name); }

QString exerciseName(int n) { return QStringLiteral("frmTallimore%1").arg(n); }

// A fruit click until the window it opens is painted.
double fruitClick(int n)
{
    platform::Window* menu = live("frmMenu");
    const double t = nowMs();
    platform::runHandler(menu->control<platform::Picture>(QStringLiteral("imgOefening%1").arg(n)).onClick);
    platform::Window* w = live(exerciseName(n));
    return w ? runUntilPainted(w, t) - t : -1;
}

// The close icon, until the menu is painted again.
void closeIcon(int n)
{
    platform::Window* w = live(exerciseName(n));
    if (!w)
        return;
    const double t = nowMs();
    platform::runHandler(w->control<platform::Picture>("imgSluiten").onClick);
    deliverDeletes();
    runUntilPainted(live("frmMenu"), t);
}

// One step of an exercise window until the window is painted again.
double stepUntilPainted(int n, const std::function<void()>& step)
{
    platform::Window* w = live(exerciseName(n));
    const double t = nowMs();
    step();
    deliverDeletes();
    return runUntilPainted(w, t) - t;
}

void click(int n, const char* button, int index = -1)
{
    platform::Window* w = live(exerciseName(n));
    platform::runHandler(w->control<platform::Button>(QString::fromLatin1(button), index).onClick);
}

// The steps of windows 6 to 9: "Starten", "Controleer" on a full grid, set
// or pyramid, and "Volgende", each until painted.
void printStepFigures()
{
    fruitClick(6);
    platform::Window* zes = live(exerciseName(6));
    for (int k = 1; k <= 20; ++k)
        platform::setTextOf(*zes->control(QStringLiteral("txtUitkomst%1").arg(k)),
                            platform::textOf(*zes->control(QStringLiteral("txtGetal%1").arg(k))));
    std::printf("  frmTallimore6 \"Controleer\" on a full grid until painted: %.1f ms\n",
                stepUntilPainted(6, [] { click(6, "cmdControle"); }));
    std::printf("  frmTallimore6 \"Volgende\" until painted: %.1f ms\n",
                stepUntilPainted(6, [] { click(6, "cmdVolgende"); }));
    closeIcon(6);

    fruitClick(7);
    std::printf("  frmTallimore7 \"Starten\" until painted: %.1f ms\n",
                stepUntilPainted(7, [] { click(7, "cmdVolgende"); }));
    click(7, "cmdCijfer", 6);
    std::printf("  frmTallimore7 \"Controleer\" until painted: %.1f ms\n",
                stepUntilPainted(7, [] { click(7, "cmdControle"); }));
    std::printf("  frmTallimore7 \"Volgende\" until painted: %.1f ms\n",
                stepUntilPainted(7, [] { click(7, "cmdVolgende"); }));
    closeIcon(7);

    fruitClick(8);
    platform::Window* acht = live(exerciseName(8));
    for (int i = 0; i < 5; ++i)
        acht->control<platform::TextBox>("txtAntwoord", i).setText(acht->control<platform::Label>("lblOplossing", i).text());
    std::printf("  frmTallimore8 \"Controleer\" on a full set until painted: %.1f ms\n",
                stepUntilPainted(8, [] { click(8, "cmdControle"); }));
    closeIcon(8);

    fruitClick(9);
    click(9, "cmdVolgende");
    platform::Window* negen = live(exerciseName(9));
    for (int k = 1; k <= 10; ++k)
        negen->control<platform::Button>(QStringLiteral("cmdGetal%1").arg(k))
            .caption(negen->control<platform::TextBox>(QStringLiteral("txtOplossing%1").arg(k)).text());
    std::printf("  frmTallimore9 \"Controleer\" on a full pyramid until painted: %.1f ms\n",
                stepUntilPainted(9, [] { click(9, "cmdControle"); }));
    closeIcon(9);
}

// The calculator of window n: 1 opens frmRekenapparaat, 6, 8 and 9 open
// frmRekenapparaat2.
QString calculatorOf(int n) { return n == 1 ? QStringLiteral("frmRekenapparaat") : QStringLiteral("frmRekenapparaat2"); }

// Window n's calculator icon until the calculator is painted; then its
// "Sluiten", until window n is painted again.
double calculatorClick(int n)
{
    platform::Window* w = live(exerciseName(n));
    if (!w)
        return -1;
    const double t = nowMs();
    platform::runHandler(w->control<platform::Picture>("imgRekenen").onClick);
    platform::Window* calculator = live(calculatorOf(n));
    if (!calculator)
        return -1;
    const double ms = runUntilPainted(calculator, t) - t;
    const double closing = nowMs();
    platform::runHandler(calculator->control<platform::Button>("cmdSluiten").onClick);
    deliverDeletes();
    runUntilPainted(live(exerciseName(n)), closing);
    return ms;
}

struct Rebuild {
    double painted = -1; // until the new window is painted
    double blank = -1;   // from the old window's hiding to the new one's painting
};

// As windows 1 and 4 rebuild themselves in a handler; the old window is
// deleted when the handler is done.
Rebuild rebuild(int n)
{
    platform::Window* old = live(exerciseName(n));
    screen->forget();
    const double t = nowMs();
    platform::Window& fresh = old->reopenWindow();
    deliverDeletes();
    Rebuild r;
    r.painted = runUntilPainted(&fresh, t) - t;
    runFor(20); // the old one goes when the new one is on the screen
    const auto hid = screen->hidden.find(old);
    const double painted = screen->firstPainted.count(&fresh) ? screen->firstPainted[&fresh] : nowMs();
    r.blank = hid == screen->hidden.end() ? 0 : std::max(0.0, painted - hid->second);
    return r;
}

// The program started as a child starts it, until its menu is painted.
bool startMenu()
{
    auto& services = platform::services();
    services.setProgramFolder(QStringLiteral(TALLIMORE_PROGRAM_DIR));
    services.setMessageBoxes(std::make_unique<AnsweringBoxes>());
    app::registerWindows();
    const double started = nowMs();
    app::startProgram();
    while (!live("frmMenu") && nowMs() - started < 20000)
        runFor(5);
    if (!live("frmMenu")) {
        std::printf("the menu did not open\n");
        return false;
    }
    runUntilPainted(live("frmMenu"), started);
    return true;
}

// Only the openings asked for, many times over, to profile them: "4,5,9"
// opens those windows through their fruits, "r1" rebuilds window 1. Each
// is opened once before the counted ones. On a busy machine the fastest
// opening tells more than the median.
int profileOpenings(const QString& which, int times)
{
    const double bareBefore = bareOpens(15);
    if (!startMenu())
        return 1;
    runFor(500);
    std::printf("  %-40s %9s %9s\n", "median of later openings", "program", "bare Qt");
    for (const QString& item : which.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const bool rebuilds = item.startsWith(QLatin1Char('r'));
        const bool calculates = item.startsWith(QLatin1Char('c'));
        const int n = item.mid(rebuilds || calculates ? 1 : 0).toInt();
        if (n < 1 || n > 9)
            continue;
        std::vector<double> ms;
        if (calculates) {
            // The first opening too: it is the one a child waits for most.
            fruitClick(n);
            const double first = calculatorClick(n);
            for (int k = 0; k < times; ++k)
                ms.push_back(calculatorClick(n));
            closeIcon(n);
            char what[64];
            std::snprintf(what, sizeof what, "%s from frmTallimore%d", qPrintable(calculatorOf(n)), n);
            std::printf("  %-40s %9.3f %9.3f  ms  (first %.3f, fastest %.3f)\n", what, median(ms), bareBefore, first,
                        ms.empty() ? -1 : *std::min_element(ms.begin(), ms.end()));
            continue;
        }
        fruitClick(n);
        if (rebuilds) {
            rebuild(n);
            for (int k = 0; k < times; ++k)
                ms.push_back(rebuild(n).painted);
        } else {
            closeIcon(n);
            for (int k = 0; k < times; ++k) {
                ms.push_back(fruitClick(n));
                closeIcon(n);
            }
        }
        if (rebuilds)
            closeIcon(n);
        char what[64];
        std::snprintf(what, sizeof what, "%s of frmTallimore%d", rebuilds ? "rebuild" : "fruit", n);
        std::printf("  %-40s %9.3f %9.3f  ms  (fastest %.3f)\n", what, median(ms), bareBefore,
                    *std::min_element(ms.begin(), ms.end()));
    }
    std::printf("  %-40s %9s %9.3f  ms\n", "bare Qt again", "", bareOpens(15));
    std::fflush(stdout);
    std::_Exit(0);
}

void row(const char* what, double program, double bare, const char* unit)
{
    std::printf("  %-58s %9.3f %9.3f  %s\n", what, program, bare, unit);
}

} // namespace

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    // Offscreen on the tests' screen, the size of the X display's.
    if (qpa == nullptr || *qpa == '\0' || QByteArray(qpa) == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TALLIMORE_OFFSCREEN_SCREEN);
    const bool openingsOnly = argc > 2 && QByteArray(argv[1]) == "opens";
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    platform::allocateInOneHeap(); // as the program's main() does
    QApplication application(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    benchClock().start();
    Screen watching;
    screen = &watching;
    std::printf("platform %s, screen %dx%d\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->geometry().width(),
                QGuiApplication::primaryScreen()->geometry().height());

    if (openingsOnly)
        return profileOpenings(QString::fromLatin1(argv[2]), argc > 3 ? std::max(1, std::atoi(argv[3])) : 200);
    const Bare bare = measureBare(idleSeconds);
    // What the bare windows freed is not the program's: handed back before it
    // starts, so that its figures are those of a child's session.
    platform::handBackFreedMemory();
    QCoreApplication::processEvents();

    if (!startMenu())
        return 1;
    runFor(1000); // the menu idles a moment, as a child reads it
    const long menuKiB = bench::residentKiB();
    const long menuHeapKiB = bench::heapInUseKiB();

    // Every window: its first opening, then the median of later ones.
    double first[10] = {}, later[10] = {};
    for (int n = 1; n <= 9; ++n) {
        first[n] = fruitClick(n);
        closeIcon(n);
    }
    for (int n = 1; n <= 9; ++n) {
        std::vector<double> times;
        for (int k = 0; k < 15; ++k) {
            times.push_back(fruitClick(n));
            closeIcon(n);
        }
        later[n] = median(times);
    }

    Rebuild rebuilt[2];
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? 1 : 4;
        fruitClick(n);
        std::vector<double> painted, blank;
        for (int r = 0; r < 9; ++r) { // the rest of a series of 10
            const Rebuild one = rebuild(n);
            painted.push_back(one.painted);
            blank.push_back(one.blank);
        }
        rebuilt[k] = {median(painted), median(blank)};
        closeIcon(n);
    }

    fruitClick(2);
    const Idle still = idleFor(live(exerciseName(2)), idleSeconds, false);
    const Idle moving = idleFor(live(exerciseName(2)), idleSeconds, true);
    closeIcon(2);
    const Idle menuIdle = idleFor(live("frmMenu"), idleSeconds, false);

    // Each calculator from an opener, as a child opens it: the first opening,
    // then the median of later ones.
    double calculatorFirst[2] = {}, calculatorLater[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? 1 : 8;
        fruitClick(n);
        calculatorFirst[k] = calculatorClick(n);
        std::vector<double> times;
        for (int r = 0; r < 15; ++r)
            times.push_back(calculatorClick(n));
        calculatorLater[k] = median(times);
        closeIcon(n);
    }

    for (int r = 0; r < rounds; ++r)
        for (int n = 1; n <= 9; ++n) {
            fruitClick(n);
            closeIcon(n);
        }
    runFor(1000);
    const long afterRoundsKiB = bench::residentKiB();
    const long afterRoundsHeapKiB = bench::heapInUseKiB();
    const platform::PictureStoreUse pictures = platform::pictureStoreUse();

    std::printf("\n  %-58s %9s %9s\n", "", "program", "bare Qt");
    for (int n = 1; n <= 9; ++n) {
        char what[96];
        std::snprintf(what, sizeof what, "fruit %d until frmTallimore%d is painted: first / later", n, n);
        std::printf("  %-58s %4.1f/%4.1f %9.3f  ms\n", what, first[n], later[n], bare.opens);
    }
    for (int k = 0; k < 2; ++k) {
        char what[96];
        std::snprintf(what, sizeof what, "icon of frmTallimore%d until %s is painted", k == 0 ? 1 : 8,
                      qPrintable(calculatorOf(k == 0 ? 1 : 8)));
        std::printf("  %-58s %4.1f/%4.1f %9.3f  ms\n", what, calculatorFirst[k], calculatorLater[k], bare.opens);
    }
    std::printf("  %-58s %9s %9.3f  ms\n", "(bare: a kept window hidden and shown again)", "", bare.repaints);
    row("rebuild of frmTallimore1 until painted", rebuilt[0].painted, bare.opens, "ms");
    row("  no window of ours on the screen meanwhile", rebuilt[0].blank, 0, "ms");
    row("rebuild of frmTallimore4 until painted", rebuilt[1].painted, bare.opens, "ms");
    row("  no window of ours on the screen meanwhile", rebuilt[1].blank, 0, "ms");
    row("idle exercise window, pointer still: CPU (bare: 100 ms timer)", still.cpuPercent, bare.idle100.cpuPercent,
        "% of a core");
    row("  wakeups", still.wakeups, bare.idle100.wakeups, "per s");
    row("idle exercise window, pointer moving: CPU", moving.cpuPercent, bare.idle100Moving.cpuPercent,
        "% of a core");
    row("  wakeups", moving.wakeups, bare.idle100Moving.wakeups, "per s");
    row("idle menu: CPU (bare: 500 ms timer)", menuIdle.cpuPercent, bare.idle500.cpuPercent, "% of a core");
    row("  wakeups", menuIdle.wakeups, bare.idle500.wakeups, "per s");
    row("resident memory at the menu (bare: the bare windows shown)", menuKiB / 1024.0, bare.residentKiB / 1024.0,
        "MB");
    char what[96];
    std::snprintf(what, sizeof what, "resident memory at the menu after %d rounds of every window", rounds);
    row(what, afterRoundsKiB / 1024.0, bare.residentKiB / 1024.0, "MB");
    std::printf("  of which the heap in use: %.1f MB at the menu, %.1f MB after the rounds; the pictures kept\n"
                "  drawn at their sizes: %d, %lld KiB\n",
                menuHeapKiB / 1024.0, afterRoundsHeapKiB / 1024.0, pictures.kept, (long long)(pictures.bytes / 1024));
    std::printf("  pixmap cache limit %d KiB\n", QPixmapCache::cacheLimit());
    printStepFigures();

    // The cat as window 5 loads it, into an array like its imgAnimGif: its
    // frames were read at window 5's first opening. Then the splitting and
    // decoding alone, as that first opening did them.
    platform::Window catWindow(QStringLiteral("frmKater"));
    catWindow.add<platform::Picture>(QStringLiteral("imgAnimGif"), 0).place(5400, 5280, 2295, 3060).stretch();
    QElapsedTimer catLoad;
    catLoad.start();
    const QString kater = platform::programFile("Beeld2", "kater.gif");
    const bool catLoaded = animgif::LaadAnimGif(kater, catWindow, "imgAnimGif");
    if (catLoaded)
        std::printf("  LaadAnimGif on kater.gif (frames read before): %.2f ms, %d frames\n",
                    catLoad.nsecsElapsed() / 1e6, animgif::LaatsteBeeld + 1);
    else
        std::printf("  LaadAnimGif on kater.gif failed\n");
    QFile katerFile(platform::findFileIgnoringCase(kater));
    if (katerFile.open(QIODevice::ReadOnly)) {
        catLoad.restart();
        animgif::FrameReader reader(katerFile.readAll());
        int frames = 0;
        for (animgif::Frame frame; reader.next(frame);)
            ++frames;
        std::printf("  kater.gif read, split and decoded: %.1f ms, %d frames\n", catLoad.nsecsElapsed() / 1e6, frames);
    }

    bench::printPictureTimes(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Beeld"), QStringLiteral(TALLIMORE_REGRESSION_DIR));
    std::fflush(stdout);
    std::_Exit(0);
}
