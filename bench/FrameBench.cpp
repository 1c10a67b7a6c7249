// Window figures: a fruit click until the exercise window is painted, for
// each of the nine windows; the steps of windows 6 and 7; the rebuild of windows 1 and 4; the opening of a
// calculator (its pictures and sounds from files); "Controleer" on a full
// set of window 8 and a full pyramid of window 9; the cat of exercise 5 split
// into its frames; the WMF player's times; idle CPU of an open exercise window with its eyes ticking.
// Prints; sets no threshold.
#include "animgif/AnimGif.h"
#include "app/Program.h"
#include "bench/PictureTimes.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class Painted : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs `open` and returns the milliseconds until the window it opened is painted.
template <class Open>
double untilPainted(const QString& name, Open open)
{
    QElapsedTimer t;
    t.start();
    open();
    platform::Window* w = platform::Windows::find(name);
    if (!w)
        return -1;
    Painted paint;
    w->installEventFilter(&paint);
    w->update();
    while (!paint.painted && t.elapsed() < 10000)
        QCoreApplication::processEvents();
    w->removeEventFilter(&paint);
    return t.nsecsElapsed() / 1e6;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa == nullptr || *qpa == '\0')
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::services().setProgramFolder(QStringLiteral(TALLIMORE_PROGRAM_DIR));
    app::registerWindows();
    platform::Windows::open("frmMenu");
    QCoreApplication::processEvents();

    for (int n = 1; n <= 9; ++n) {
        const QString name = QStringLiteral("frmTallimore%1").arg(n);
        const double ms = untilPainted(name, [&] { platform::Windows::open(name); });
        std::printf("fruit %d until %s is painted: %.1f ms\n", n, qPrintable(name), ms);
        platform::Windows::close(name);
        QCoreApplication::processEvents();
    }

    // The steps of windows 6 and 7: each click until the window is painted.
    {
        auto& zes = platform::Windows::open("frmTallimore6");
        QCoreApplication::processEvents();
        auto klik = [](platform::Window& w, const char* knop) {
            return [&w, knop] { w.control<platform::Button>(QString::fromLatin1(knop)).click(); };
        };
        for (int k = 1; k <= 20; ++k)
            platform::setTextOf(*zes.control(QStringLiteral("txtUitkomst%1").arg(k)),
                                platform::textOf(*zes.control(QStringLiteral("txtGetal%1").arg(k))));
        std::printf("frmTallimore6 \"Controleer\" on a full grid until painted: %.1f ms\n",
                    untilPainted("frmTallimore6", klik(zes, "cmdControle")));
        std::printf("frmTallimore6 \"Volgende\" until painted: %.1f ms\n",
                    untilPainted("frmTallimore6", klik(zes, "cmdVolgende")));
        platform::Windows::close("frmTallimore6");
        auto& zeven = platform::Windows::open("frmTallimore7");
        QCoreApplication::processEvents();
        std::printf("frmTallimore7 \"Starten\" until painted: %.1f ms\n",
                    untilPainted("frmTallimore7", klik(zeven, "cmdVolgende")));
        zeven.control<platform::Button>(QStringLiteral("cmdCijfer"), 6).click();
        std::printf("frmTallimore7 \"Controleer\" until painted: %.1f ms\n",
                    untilPainted("frmTallimore7", klik(zeven, "cmdControle")));
        std::printf("frmTallimore7 \"Volgende\" until painted: %.1f ms\n",
                    untilPainted("frmTallimore7", klik(zeven, "cmdVolgende")));
        platform::Windows::close("frmTallimore7");
        QCoreApplication::processEvents();
    }

    for (int n : {1, 4}) {
        const QString name = QStringLiteral("frmTallimore%1").arg(n);
        platform::Windows::open(name);
        QCoreApplication::processEvents();
        const double ms = untilPainted(name, [&] {
            platform::Windows::close(name);
            platform::Windows::open(name);
        });
        std::printf("rebuild of %s until painted: %.1f ms\n", qPrintable(name), ms);
        platform::Windows::close(name);
        QCoreApplication::processEvents();
    }

    // "Controleer" on a full set of PER VIJF and a full pyramid of PIRAMIDE, until painted.
    {
        auto& w = platform::Windows::open("frmTallimore8");
        QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i)
            w.control<platform::TextBox>("txtAntwoord", i).setText(w.control<platform::Label>("lblOplossing", i).text());
        const double ms = untilPainted("frmTallimore8", [&] { w.control<platform::Button>("cmdControle").click(); });
        std::printf("\"Controleer\" on a full set of frmTallimore8 until painted: %.1f ms\n", ms);
        platform::Windows::close("frmTallimore8");
        QCoreApplication::processEvents();
    }
    {
        auto& w = platform::Windows::open("frmTallimore9");
        QCoreApplication::processEvents();
        w.control<platform::Button>("cmdVolgende").click();
        for (int n = 1; n <= 10; ++n) {
            auto& blok = w.control<platform::Button>(QStringLiteral("cmdGetal%1").arg(n));
            blok.caption(w.control<platform::TextBox>(QStringLiteral("txtOplossing%1").arg(n)).text());
        }
        const double ms = untilPainted("frmTallimore9", [&] { w.control<platform::Button>("cmdControle").click(); });
        std::printf("\"Controleer\" on a full pyramid of frmTallimore9 until painted: %.1f ms\n", ms);
        platform::Windows::close("frmTallimore9");
        QCoreApplication::processEvents();
    }

    const double calculatorMs = untilPainted("frmRekenapparaat2", [] { platform::Windows::open("frmRekenapparaat2"); });
    std::printf("calculator opening (pictures and sounds from files) until painted: %.1f ms\n", calculatorMs);
    platform::Windows::close("frmRekenapparaat2");

    // The cat as window 5 loads it, into an array like its imgAnimGif.
    platform::Window catWindow(QStringLiteral("frmKater"));
    catWindow.add<platform::Picture>(QStringLiteral("imgAnimGif"), 0).place(5400, 5280, 2295, 3060).stretch();
    QElapsedTimer catLoad;
    catLoad.start();
    const bool catLoaded = animgif::LaadAnimGif(platform::programFile("Beeld2", "kater.gif"), catWindow, "imgAnimGif");
    if (catLoaded)
        std::printf("LaadAnimGif on kater.gif: %.1f ms, %d frames\n", catLoad.nsecsElapsed() / 1e6,
                    animgif::LaatsteBeeld + 1);
    else
        std::printf("LaadAnimGif on kater.gif failed\n");

    bench::printPictureTimes(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Beeld"), QStringLiteral(TALLIMORE_REGRESSION_DIR));

    platform::Windows::open("frmTallimore2");
    QCoreApplication::processEvents();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // exit(), not quit(): quit() asks the windows to close, and they refuse.
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("idle exercise window (eyes every 100 ms) over %.1f s: %.3f %% of a core\n",
                wall.elapsed() / 1000.0, 100.0 * cpu / (wall.elapsed() / 1000.0));
    std::fflush(stdout);
    std::_Exit(0);
}
