// Start-up figures: first paint of the start-up window, the menu's load
// (all its pictures from files), and resident memory with the menu open;
// then the WMF player's times. Prints the figures; sets no threshold.
#include "app/Program.h"
#include "bench/PictureTimes.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa == nullptr || *qpa == '\0')
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::services().setProgramFolder(QStringLiteral(TALLIMORE_PROGRAM_DIR));

    app::registerWindows();
    app::startProgram();
    FirstPaint paint;
    platform::Window* intro = platform::Windows::find("frmIntro");
    intro->installEventFilter(&paint);
    intro->repaint();
    while (!paint.painted && sinceStart.elapsed() < 10000)
        QCoreApplication::processEvents();
    const qint64 firstPaint = sinceStart.elapsed();

    QElapsedTimer menuLoad;
    menuLoad.start();
    platform::Windows::get("frmMenu");
    const qint64 menuMs = menuLoad.elapsed();
    platform::Windows::open("frmMenu");
    QCoreApplication::processEvents();

    std::printf("start to first paint of frmIntro: %lld ms\n", static_cast<long long>(firstPaint));
    std::printf("menu load (all pictures from files): %lld ms\n", static_cast<long long>(menuMs));
    std::printf("resident memory with the menu open: %ld KiB\n", residentKiB());
    bench::printPictureTimes(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Beeld"), QStringLiteral(TALLIMORE_REGRESSION_DIR));
    std::fflush(stdout);
    std::_Exit(0);
}
