#pragma once
// For tests: the fonts printed pages are measured with, pinned. Liberation Sans (Arial's
// metrics) is loaded from its files, which scripts/setup puts in a folder of their own (out of
// the system's font matching, which would otherwise draw every test's "Arial" with it), and
// "Arial", the face the print settings name by default, is drawn with it in this process, so
// that every machine measures the same widths. Call it in a fixture's SetUp: the substitution is
// process-wide and another test may have changed it.
//
//   ASSERT_TRUE(test::ChargerPolicesImpressionEssai());

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace orv::test {

inline constexpr const char* DossierPolicesLiberation = "/usr/local/share/orvanel/polices-essai";
inline constexpr const char* FamillePoliceImpressionEssai = "Liberation Sans";

// False when the font files are missing (scripts/setup installs them).
inline bool ChargerPolicesImpressionEssai()
{
    static const bool chargees = [] {
        bool ok = true;
        for (const char* fichier : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                    "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"})
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(DossierPolicesLiberation) + QLatin1Char('/') +
                                                   QString::fromLatin1(fichier)) >= 0 &&
                 ok;
        return ok;
    }();
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(FamillePoliceImpressionEssai));
    return chargees;
}

} // namespace orv::test
