#pragma once
// The four operations of the exercises, and the one way their signs are
// written.
#include <QString>
#include <array>
#include <optional>

namespace exercises {

// In the order of the exercises' option buttons, from 1 as their boxes hold them.
enum class Bewerking { Plus = 1, Min = 2, Maal = 3, Deel = 4 };

inline constexpr std::array<Bewerking, 4> bewerkingen{Bewerking::Plus, Bewerking::Min, Bewerking::Maal,
                                                      Bewerking::Deel};

// "+", "-", "x", ":"; the chains of REEKSEN and WISSELEN write "X" for x.
QString teken(Bewerking bewerking, char16_t maal = u'x');
// The operation that teken writes so; nullopt for any other text.
std::optional<Bewerking> bewerkingVan(const QString& teken, char16_t maal = u'x');

} // namespace exercises
