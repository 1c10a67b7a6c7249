#include "exercises/Vensters.h"
#include "exercises/figuurtjes/FrmTallimore3.h"
#include "exercises/invullen/FrmTallimore6.h"
#include "exercises/kiezen/FrmTallimore2.h"
#include "exercises/pervijf/FrmTallimore8.h"
#include "exercises/piramide/FrmTallimore9.h"
#include "exercises/reeksen/FrmTallimore1.h"
#include "exercises/rijtjes/FrmTallimore5.h"
#include "exercises/toetsen/FrmTallimore7.h"
#include "exercises/wisselen/FrmTallimore4.h"

namespace exercises {

void registerWindows()
{
    using platform::Windows;
    Windows::registerWindow<FrmTallimore1>();
    Windows::registerWindow<FrmTallimore2>();
    Windows::registerWindow<FrmTallimore3>();
    Windows::registerWindow<FrmTallimore4>();
    Windows::registerWindow<FrmTallimore5>();
    Windows::registerWindow<FrmTallimore6>();
    Windows::registerWindow<FrmTallimore7>();
    Windows::registerWindow<FrmTallimore8>();
    Windows::registerWindow<FrmTallimore9>();
}

} // namespace exercises
