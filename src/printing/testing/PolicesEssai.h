#pragma once
// For tests: the fonts printed pages are measured with, pinned. Liberation Sans (Arial's
// metrics) is loaded from its files with the other pinned fonts (PolicesFigeesEssai.h), and
// "Arial", the face the print settings name by default, is drawn with it in this process, so
// that every machine measures the same widths. Call it in a fixture's SetUp: the substitution is
// process-wide and another test may have changed it.
//
//   ASSERT_TRUE(test::ChargerPolicesImpressionEssai());

#include "controls/testing/PolicesFigeesEssai.h"

#include <QFont>
#include <QString>

namespace orv::test {

inline constexpr const char* FamillePoliceImpressionEssai = "Liberation Sans";

// False when the font files are missing (scripts/setup installs them).
inline bool ChargerPolicesImpressionEssai()
{
    const bool chargees = ChargerFichiersPolicesEssai();
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(FamillePoliceImpressionEssai));
    return chargees;
}

} // namespace orv::test
