#pragma once
#include "frame/Configuratie.h"

namespace exercises {

// Makes frmTallimore1 .. frmTallimore9 known by name.
void registerWindows();

// The row of exercise window `nummer` (1..9), from its exercise's folder.
const frame::Configuratie& rij(int nummer);

} // namespace exercises
