#include "app/Program.h"
#include "exercises/Vensters.h"
#include "calculator/FrmRekenapparaat.h"
#include "platform/core/Window.h"
#include "shell/Shell.h"
#include "drawing/Owl.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <memory>

namespace app {

void registerWindows()
{
    shell::registerWindows();
    exercises::registerWindows();
    calculator::registerWindows();
}

void startProgram()
{
    // Every window shows the owl of the desktop's menu, from the start-up
    // window on. The window manager picks the size it needs.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(art::programmaIcoon(size)));
    QGuiApplication::setWindowIcon(icon);
    // The style keeps pictures of button faces and frames; buttons of the
    // same colours share one palette (the program's style), so a new window
    // finds the faces of an earlier one, and a small cache holds them all.
    QPixmapCache::setCacheLimit(1024);
    prepareWindows(platform::Windows::open("frmIntro"));
}

void prepareWindows(platform::Window& startUp)
{
    // While the start-up window shows, the program has nothing else to do:
    // each exercise window and each calculator is built and drawn once off
    // the screen, one at a time, so that its first opening finds its fonts,
    // glyphs and pictures ready. On the program's clock, as every timer.
    auto names = std::make_shared<QStringList>();
    for (int k = 1; k <= 9; ++k)
        *names << QStringLiteral("frmTallimore%1").arg(k);
    *names << QString::fromLatin1(calculator::frmRekenapparaat) << QString::fromLatin1(calculator::frmRekenapparaat2);
    auto& next = startUp.addTimer(QStringLiteral("prepare"), 420, true);
    next.onTimer = [&next, names] {
        platform::Windows::prepare(names->takeFirst());
        next.setInterval(120);
        next.setEnabled(!names->isEmpty());
    };
}

} // namespace app
