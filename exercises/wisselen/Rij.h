#pragma once
// The row of exercise window 4, WISSELEN: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::wisselen {

const frame::Configuratie& rij();

} // namespace exercises::wisselen
