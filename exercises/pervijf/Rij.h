#pragma once
// The row of exercise window 8, PER VIJF: what its frame shows.
#include "frame/Configuratie.h"

namespace exercises::pervijf {

const frame::Configuratie& rij();

} // namespace exercises::pervijf
