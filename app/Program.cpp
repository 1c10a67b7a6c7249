#include "app/Program.h"
#include "calculator/FrmRekenapparaat.h"
#include "frame/ExerciseWindow.h"
#include "platform/core/Window.h"
#include "shell/Shell.h"

namespace app {

void registerWindows()
{
    shell::registerWindows();
    frame::registerExerciseWindows();
    calculator::registerWindows();
}

void startProgram() { platform::Windows::open("frmIntro"); }

} // namespace app
