/*
 * Makes the nine exercise windows known by name, and maps an exercise window's number to the row
 * function of its exercise.
 */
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
#include "exercises/figuurtjes/Rij.h"
#include "exercises/invullen/Rij.h"
#include "exercises/kiezen/Rij.h"
#include "exercises/pervijf/Rij.h"
#include "exercises/piramide/Rij.h"
#include "exercises/reeksen/Rij.h"
#include "exercises/rijtjes/Rij.h"
#include "exercises/toetsen/Rij.h"
#include "exercises/wisselen/Rij.h"

#include <array>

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

const frame::Configuratie& rij(int nummer)
{
    using Rij = const frame::Configuratie& (*)();
    // The table is ordered by window number: index 0 is window 1 (reeksen) and index 5 is window 6
    // (invullen).
    static constexpr std::array<Rij, 9> rijen{reeksen::rij, kiezen::rij,  figuurtjes::rij, wisselen::rij, rijtjes::rij,
                                             invullen::rij, toetsen::rij, pervijf::rij,    piramide::rij};
    // at throws std::out_of_range for any number outside 1..9. The row function is called on every
    // request, and its reference is returned.
    return rijen.at(nummer - 1)();
}

} // namespace exercises
