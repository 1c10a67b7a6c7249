#pragma once
// The row of exercise window 5, RIJTJES: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::rijtjes {

const frame::Configuratie& rij();

} // namespace exercises::rijtjes
