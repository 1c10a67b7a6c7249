#pragma once
// The five grades of an exercise of several answers (windows 6, 8 and 9),
// best first. A plain enum, so that the exercises' models can name a grade
// without the frame's windows.
namespace frame {

enum class Graad { Uitstekend, ZeerGoed, Goed, Slecht, Foei };

} // namespace frame
