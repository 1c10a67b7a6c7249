#pragma once
// A solution text such as "5 + 3 X 2 - 4 = 12" read back, for the chain makers' tests.
#include "exercises/common/Breuk.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace exercises::test {

struct Keten {
    std::vector<int> getallen;
    std::vector<QString> tekens;
    int uitkomst = -1;
    bool steedsGeheelEnNietNegatief = true; // every running value, ":" exact
    Breuk waarde;                           // worked from left to right
};

// nullopt unless the text is "n op n ... = n" with single blanks.
inline std::optional<Keten> leesKeten(const QString& tekst)
{
    const QStringList delen = tekst.split(u' ');
    if (delen.size() < 3 || delen.size() % 2 == 0 || delen[delen.size() - 2] != QStringLiteral("="))
        return std::nullopt;
    Keten k;
    bool ok = false;
    for (int i = 0; i + 2 < delen.size(); i += 2) {
        k.getallen.push_back(delen[i].toInt(&ok));
        if (!ok)
            return std::nullopt;
        if (i + 3 < delen.size())
            k.tekens.push_back(delen[i + 1]);
    }
    k.uitkomst = delen.back().toInt(&ok);
    if (!ok)
        return std::nullopt;
    k.waarde = k.getallen[0];
    for (std::size_t i = 0; i < k.tekens.size(); ++i) {
        const Breuk d = k.getallen[i + 1];
        const QString& t = k.tekens[i];
        if (t == QStringLiteral("+"))
            k.waarde = k.waarde + d;
        else if (t == QStringLiteral("-"))
            k.waarde = k.waarde - d;
        else if (t == QStringLiteral("X"))
            k.waarde = k.waarde * d;
        else if (t == QStringLiteral(":"))
            k.waarde = k.waarde / d;
        else
            return std::nullopt;
        if (!k.waarde.isGeheel() || k.waarde < Breuk(0))
            k.steedsGeheelEnNietNegatief = false;
    }
    return k;
}

} // namespace exercises::test
