#pragma once
// The five grades of the windows that judge several answers at once, best
// first; the exercise models choose one, the frame's verdict shows its word
// and picture.

namespace exercises {

enum class Graad { Uitstekend, ZeerGoed, Goed, Slecht, Foei };

} // namespace exercises
