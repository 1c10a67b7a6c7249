#pragma once
// The row of exercise window 6, INVULLEN: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::invullen {

const frame::Configuratie& rij();

} // namespace exercises::invullen
