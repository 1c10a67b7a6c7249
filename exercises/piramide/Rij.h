#pragma once
// The row of exercise window 9, PIRAMIDE: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::piramide {

const frame::Configuratie& rij();

} // namespace exercises::piramide
