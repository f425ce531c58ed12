// Local time and UTC in the Paris zone: winter and summer offsets, and the times the changes of
// offset skip or repeat, which name no single instant and are refused.

#include "printing/ical/MethodesFuseauHoraire.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

const QByteArray Paris = "Europe/Paris";

// Seconds are zero, so that EnTexte, which stops at the minute, loses nothing of these times.
TDateTime Le(int AAnnee, int AMois, int AJour, int AHeure, int AMinute)
{
    return TDateTime(EncodeDate(AAnnee, AMois, AJour).Valeur() + EncodeTime(AHeure, AMinute, 0, 0).Valeur());
}

QString EnTexte(TDateTime A)
{
    // Comparing text rather than TDateTime values keeps the checks clear of rounding in the sum of
    // day and time.
    return A.VersQDate().toString(Qt::ISODate) + QLatin1Char(' ') + A.VersQTime().toString(QStringLiteral("HH:mm"));
}

} // namespace

// Each accepted time is also converted back, which checks the two directions against each other.
// The rows stand on both sides of each change: 01:59 and 03:00 in March are accepted while 02:30
// between them is not, and midnight on 1 January shows the date moving back a year.
TEST(MethodesFuseauHoraire, HeureLocaleEnUtc)
{
    const struct
    {
        const char* Nom;
        TDateTime Local;
        const char* Utc; // empty: refused
    } cas[] = {
        {"hiver", Le(2027, 1, 11, 8, 30), "2027-01-11 07:30"},
        {"été", Le(2026, 9, 7, 8, 30), "2026-09-07 06:30"},
        {"minuit d'hiver", Le(2027, 1, 1, 0, 0), "2026-12-31 23:00"},
        {"juste avant le passage à l'heure d'été", Le(2027, 3, 28, 1, 59), "2027-03-28 00:59"},
        {"heure sautée", Le(2027, 3, 28, 2, 30), ""},
        {"juste après le passage", Le(2027, 3, 28, 3, 0), "2027-03-28 01:00"},
        {"heure répétée", Le(2026, 10, 25, 2, 30), ""},
        {"après le retour à l'heure d'hiver", Le(2026, 10, 25, 3, 0), "2026-10-25 02:00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDateTime utc;
        const bool ok = TMethodesFuseauHoraire::TryTempsEnTempsUtc(Paris, c.Local, utc);
        // An empty expected text stands for a refusal, so its first character tells whether
        // success is expected.
        EXPECT_EQ(ok, *c.Utc != 0);
        if (ok) {
            EXPECT_EQ(EnTexte(utc), QString::fromUtf8(c.Utc));
            TDateTime retour;
            ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsUtcEnTemps(Paris, utc, retour));
            EXPECT_EQ(EnTexte(retour), EnTexte(c.Local));
        }
    }
}

TEST(MethodesFuseauHoraire, MessageDeLHeureRefusee)
{
    // The message must carry the local time as it was given, seconds included, and the zone's
    // identifier.
    try {
        (void)TMethodesFuseauHoraire::TempsEnTempsUtc(Paris, Le(2027, 3, 28, 2, 30));
        FAIL() << "l'heure sautée est acceptée";
    } catch (const EExceptionFuseauHoraire& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'heure 28/03/2027 02:30:00 n'est pas valide ou est ambigüe dans le "
                                              "fuseau horaire \"Europe/Paris\"."));
    }
    // The raising form of the other direction returns normally on a valid time: 06:30 UTC in
    // September is 08:30 in Paris, at +2 h.
    EXPECT_EQ(EnTexte(TMethodesFuseauHoraire::TempsUtcEnTemps(Paris, Le(2026, 9, 7, 6, 30))), "2026-09-07 08:30");
}

// An unknown zone is the system's: the conversion still answers.
TEST(MethodesFuseauHoraire, FuseauInconnu)
{
    TDateTime utc;
    // The result depends on the machine's own zone, so the test checks that the conversion
    // succeeds and leaves the value of utc unchecked.
    EXPECT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc("Nulle/Part", Le(2027, 1, 11, 12, 0), utc));
    EXPECT_FALSE(TMethodesFuseauHoraire::NomFuseauHoraire("Nulle/Part").isEmpty());
}

} // namespace orv
