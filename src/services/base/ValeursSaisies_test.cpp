// What the services accept of typed or pasted values: names trimmed with their control
// characters blanked, e-mail addresses holding their "@", dates of birth between 1900 and today.

#include "services/base/ValeursSaisies.h"

#include <gtest/gtest.h>

using namespace orv;

// Each table pairs an input with its expected outcome, and the failing input is printed, so a new
// case needs only a new row.
TEST(ValeursSaisies, NomsEmailsEtDatesDeNaissance)
{
    // A control character inside a name leaves a blank ("Du rand"), while those at the ends vanish
    // with the trim. Names made only of blanks or control characters come out empty, which is how
    // a caller detects a missing name.
    const struct
    {
        QString Saisi;
        QString Garde;
    } noms[] = {
        {QStringLiteral("  Durand "), QStringLiteral("Durand")},
        {QStringLiteral("Du\trand"), QStringLiteral("Du rand")},
        {QStringLiteral("Durand\r\n"), QStringLiteral("Durand")},
        {QStringLiteral("\x01\x1F"), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("Élodie-Marie d'Aubigné"), QStringLiteral("Élodie-Marie d'Aubigné")},
    };
    for (const auto& c : noms)
        EXPECT_EQ(NomSaisi(c.Saisi), c.Garde) << c.Saisi.toStdString();

    // The empty address is accepted because it means none. The trailing tab is refused, not
    // trimmed: the check never alters the address.
    const struct
    {
        const char* Email;
        bool Accepte;
    } emails[] = {
        {"", true},
        {"durand@lycee.fr", true},
        {"sans-arobase", false},
        {"@lycee.fr", false},
        {"durand@", false},
        {"du@rand@lycee.fr", false},
        {"du rand@lycee.fr", false},
        {"durand@lycee.fr\t", false},
    };
    for (const auto& c : emails)
        EXPECT_EQ(EmailPlausible(QString::fromUtf8(c.Email)), c.Accepte) << c.Email;

    // A fixed day keeps the results independent of the clock; the rows take both limits and the
    // day just beyond each.
    const TDateTime aujourdhui = EncodeDate(2026, 9, 1);
    const struct
    {
        TDateTime Date;
        bool Accepte;
    } dates[] = {
        {TDateTime(0), true},
        {EncodeDate(2008, 3, 14), true},
        {EncodeDate(1900, 1, 1), true},
        {EncodeDate(1899, 12, 31), false},
        {EncodeDate(1800, 6, 1), false},
        {EncodeDate(9999, 1, 1), false},
        {EncodeDate(2026, 9, 1), true},
        {EncodeDate(2026, 9, 2), false},
    };
    for (const auto& c : dates)
        EXPECT_EQ(DateNaissancePlausible(c.Date, aujourdhui), c.Accepte) << c.Date.Valeur();
}
