#include "app/Program.h"
#include "exercises/Vensters.h"
#include "calculator/FrmRekenapparaat.h"
#include "platform/core/Window.h"
#include "shell/Shell.h"

namespace app {

void registerWindows()
{
    shell::registerWindows();
    exercises::registerWindows();
    calculator::registerWindows();
}

void startProgram() { platform::Windows::open("frmIntro"); }

} // namespace app
