#pragma once
// The row of exercise window 7, TOETSEN: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::toetsen {

const frame::Configuratie& rij();

} // namespace exercises::toetsen
