#pragma once
// The five grades of an exercise of several answers (windows 6, 8 and 9),
// best first: the models grade, the frame's verdict shows the grade.
namespace exercises {

enum class Graad { Uitstekend, ZeerGoed, Goed, Slecht, Foei };

} // namespace exercises
