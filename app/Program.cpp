#include "app/Program.h"
#include "exercises/Vensters.h"
#include "calculator/FrmRekenapparaat.h"
#include "platform/core/Window.h"
#include "shell/Shell.h"
#include "drawing/Owl.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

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
    platform::Windows::open("frmIntro");
}

} // namespace app
