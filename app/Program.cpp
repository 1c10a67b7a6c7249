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
#include <QTimer>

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
    // The style keeps pictures of button faces and frames under names that
    // hold the control's own palette, so a new window never finds the faces
    // of an earlier one; and Qt 6.4 keeps the name of every face it ever
    // dropped. Drawn each time instead, memory stays flat however long a
    // child plays.
    QPixmapCache::setCacheLimit(0);
    platform::Windows::open("frmIntro");
    // While the start-up window shows, the program has nothing else to do:
    // the first exercise window a child opens finds its fonts ready.
    QTimer::singleShot(500, [] { platform::Windows::prepare("frmTallimore1"); });
}

} // namespace app
