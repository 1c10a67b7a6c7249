#pragma once
// The row of exercise window 3, FIGUURTJES: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::figuurtjes {

const frame::Configuratie& rij();

} // namespace exercises::figuurtjes
