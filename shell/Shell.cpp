/*
 * Registers the five shell windows with the platform's window registry, so that other code can
 * open, find or get each one by name.
 */
#include "shell/Shell.h"
#include "shell/FrmEinde.h"
#include "shell/FrmGebruik.h"
#include "shell/FrmIntro.h"
#include "shell/FrmMenu.h"
#include "shell/FrmScore.h"

namespace shell {

void registerWindows()
{
    using platform::Windows;
    Windows::registerWindow<FrmIntro>();
    Windows::registerWindow<FrmMenu>();
    Windows::registerWindow<FrmGebruik>();
    Windows::registerWindow<FrmScore>();
    Windows::registerWindow<FrmEinde>();
}

} // namespace shell
