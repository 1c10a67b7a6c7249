#pragma once
// Exercise 1, REEKSEN: four digits and three of four operations make a chain,
// worked strictly from left to right, whose value is the target.
#include "exercises/common/Breuk.h"

#include <QString>
#include <array>
#include <optional>

namespace exercises::reeksen {

// The operations of the buttons lblKeuze(0) to lblKeuze(3), in this order.
inline constexpr std::array<Bewerking, 4> knopBewerkingen{
    Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Deel};

struct Oefening {
    // Captions of the digit buttons lblKeuze(4) to lblKeuze(7): 1 to 9, a
    // digit lowered for a subtraction as lowered.
    std::array<int, 4> cijfers{};
    // The "d" mark of lblKeuze(0) to lblKeuze(7) (operations 0 to 3, digits 4
    // to 7): all four digits and three operations; the fourth is the decoy.
    std::array<bool, 8> gemerkt{};
    // The target, 0 to 162: caption of lblOpdracht.
    int opdracht = 0;
    // Caption of lblAntwoord, such as "5 + 3 X 2 - 4 = 12".
    QString oplossing;
};

// Makes one exercise. Reseeds the generator, draws the four digits, reseeds
// again and builds the chain from them.
Oefening VolgendeOefn();

// The operation buttons and boxes write x as "X".
inline constexpr char16_t maalteken = u'X';

// The value of the seven boxes from left to right, exactly. `cijfers` are the
// digit boxes as read (an empty box reads 0); an empty operation box skips
// its step, digit included; a division by 0 ends the working-out with the
// value before it.
Breuk Uitrekenen(const std::array<int, 4>& cijfers,
                 const std::array<std::optional<Bewerking>, 3>& bewerkingen);

} // namespace exercises::reeksen
