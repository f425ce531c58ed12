// Names of restored entries: what climbs out of the target folder is refused, and the base's old
// name is replaced only where it names the base.

#include "app/archives/CheminsArchive.h"

#include <gtest/gtest.h>

using namespace orv;

// Accepted rows also fix the normal form: "/" as separator, no "." or empty component, and a final
// "/" kept. Refused rows cover climbing with either separator, absolute and share names, drives
// with or without a slash, a colon inside a component, and names with nothing left once cleaned.
TEST(CheminsArchive, RefuseCeQuiSortDuDossier)
{
    const struct
    {
        const char* Entree;
        const char* Attendu; // empty: refused
    } cas[] = {
        {"lycee.orv", "lycee.orv"},
        {"lycee/Documents joints/a.txt", "lycee/Documents joints/a.txt"},
        {"lycee\\Lettres types\\b.rtf", "lycee/Lettres types/b.rtf"},
        {"./lycee//a.txt", "lycee/a.txt"},
        {"lycee/", "lycee/"},
        {"..lycee.txt", "..lycee.txt"},
        {"../evil.txt", ""},
        {"lycee/../../evil.txt", ""},
        {"lycee\\..\\..\\evil.txt", ""},
        {"/etc/passwd", ""},
        {"\\\\serveur\\partage\\x", ""},
        {"C:/Windows/x.dll", ""},
        {"c:x.txt", ""},
        {"lycee/a:flux", ""},
        {"", ""},
        {"./", ""},
    };
    // The entry is streamed into the message because all the rows share this one line; it tells
    // which row failed.
    for (const auto& c : cas)
        EXPECT_EQ(CheminEntreeSur(QString::fromUtf8(c.Entree)), QString::fromUtf8(c.Attendu)) << c.Entree;
}

// The old name is matched per component and without regard to case, while the rest of the
// component keeps its own: "LYCEE.ORV" becomes "Ecole.ORV". "LYCEE notes.txt" stays as it is,
// because a space does not end the base's name, and an empty old name changes nothing.
TEST(CheminsArchive, RemplaceLeRadicalDesSeulsNomsDeLaBase)
{
    const struct
    {
        const char* Entree;
        const char* Ancien;
        const char* Attendu;
    } cas[] = {
        {"LYCEE.ORV", "LYCEE", "Ecole.ORV"},
        {"lycee.txt", "LYCEE", "Ecole.txt"},
        {"Lycee_ancien.orv", "LYCEE", "Ecole_ancien.orv"},
        {"LYCEE/Documents joints/LYCEE notes.txt", "LYCEE", "Ecole/Documents joints/LYCEE notes.txt"},
        {"lycee/UTILISATEURS/lycee.util", "LYCEE", "Ecole/UTILISATEURS/Ecole.util"},
        {"lyceen/a.txt", "LYCEE", "lyceen/a.txt"},
        // A short name changes only its own names.
        {"A.orv", "A", "Ecole.orv"},
        {"A/Annexe/Autre.txt", "A", "Ecole/Annexe/Autre.txt"},
        {"Archives/A_B.txt", "A", "Archives/Ecole_B.txt"},
        {"x.txt", "", "x.txt"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RemplacerRadical(QString::fromUtf8(c.Entree), QString::fromUtf8(c.Ancien), QStringLiteral("Ecole")),
                  QString::fromUtf8(c.Attendu))
            << c.Entree;
    EXPECT_EQ(ExtensionNom(QStringLiteral("/a.b/lycee.ORV")), QStringLiteral(".ORV"));
    // The only dot is in the folder "a.b", so it must not be taken for the start of an extension.
    EXPECT_EQ(ExtensionNom(QStringLiteral("/a.b/lycee")), QString());
}
