#pragma once
// The row of exercise window 2, KIEZEN: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::kiezen {

const frame::Configuratie& rij();

} // namespace exercises::kiezen
