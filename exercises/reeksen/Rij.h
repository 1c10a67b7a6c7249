#pragma once
// The row of exercise window 1, REEKSEN: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::reeksen {

const frame::Configuratie& rij();

} // namespace exercises::reeksen
