/*
 * Writes an operation's sign and reads one back, with the sign for Maal chosen by the caller.
 */
#include "exercises/common/Bewerking.h"

namespace exercises {

QString teken(Bewerking bewerking, char16_t maal)
{
    switch (bewerking) {
    case Bewerking::Plus: return QStringLiteral("+");
    case Bewerking::Min: return QStringLiteral("-");
    case Bewerking::Maal: return QString(QChar(maal));
    case Bewerking::Deel: return QStringLiteral(":");
    }
    return {};
}

std::optional<Bewerking> bewerkingVan(const QString& tekst, char16_t maal)
{
    // Each text is compared with the sign written using the same maal, so "X" reads as Maal only
    // when maal is u'X'.
    for (Bewerking b : bewerkingen)
        if (tekst == teken(b, maal))
            return b;
    return std::nullopt;
}

} // namespace exercises
