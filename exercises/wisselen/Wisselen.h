#pragma once
// Exercise 4, WISSELEN: five numbers and four operations from a pool make a
// chain, worked strictly from left to right, whose value is the target.
#include "exercises/common/Breuk.h"

#include <QString>
#include <array>
#include <optional>

namespace exercises::wisselen {

// The operation pool, slots lblGetal(0) to lblGetal(4): "+" twice.
inline constexpr std::array<Bewerking, 5> pool{
    Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Deel, Bewerking::Plus};

struct Puzzel {
    // The numbers in the maker's store lblGetal(5) to lblGetal(9): 1 to 9, a
    // number lowered for a subtraction as lowered.
    std::array<int, 5> getallen{};
    // The "d" mark of lblGetal(0) to lblGetal(9) (pool slots 0 to 4, numbers
    // 5 to 9): four slots and all five numbers.
    std::array<bool, 10> gemerkt{};
    // Captions of cmdGetal1 to cmdGetal5: the numbers rotated by GetallenPlaatsen.
    std::array<int, 5> knoppen{};
    // The target, 0 to 243: caption of lblOpdracht.
    int opdracht = 0;
    // Caption of lblAntwoord, such as "4 + 5 X 2 - 6 : 3 = 4".
    QString oplossing;
};

// Makes one puzzle. Reseeds the generator, draws the five numbers, reseeds
// again, builds the chain and puts the numbers on the buttons.
Puzzel VolgendeOefn();

// The button captions: the numbers rotated to start at a drawn one.
std::array<int, 5> GetallenPlaatsen(const std::array<int, 5>& getallen);


struct Tussenstand {
    // lblSubtotaal1 to lblSubtotaal4: the row's value after operation 1 to 4;
    // the last is the final result.
    std::array<Breuk, 4> subtotalen{};
    // lblResultaat: the distance between the target and the final result.
    Breuk verschil;
};

// The row worked out exactly from left to right, the same on every machine;
// shown with tekstVan. (The numbers are 1 to 9; a division by 0 would keep
// the value before it.)
Tussenstand Tussentotalen(const std::array<int, 5>& knoppen, const std::array<Bewerking, 4>& bewerkingen,
                          int opdracht);

} // namespace exercises::wisselen
