#include "app/Program.h"
#include "frame/ExerciseWindow.h"
#include "platform/core/Window.h"
#include "shell/Shell.h"

namespace app {

void registerWindows()
{
    shell::registerWindows();
    frame::registerExerciseWindows();
}

void startProgram() { platform::Windows::open("frmIntro"); }

} // namespace app
