/*
 * Checks conversions, texts, readers and field checks against tables of expected values, with rows
 * at rounding limits, carries and malformed texts. The plain tests rely on the hour character h
 * and the comma, which are the start values, so a test that changes those settings has to restore
 * them; the fixture near the end does that. The last test covers the splitting of an hour text,
 * declared in a separate duration header.
 */
#include "values/temps/CustomTime.h"
#include "values/testing/TexteQtEssai.h"
#include "values/temps/Utilitaire_Duree.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Fmt = TCustomTime::TypeFormatHeure;

TEST(CustomTime, MinutesAndCentiHours)
{
    struct Cas
    {
        int32_t Minutes, Centiemes;
    };
    // Both directions of rounding: 1 minute is 1.67 centi-hours and gives 2, 2 minutes are 3.33
    // and give 3. The pair 30 and -30 shows the sign mirrored.
    const Cas cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {20, 33}, {30, 50}, {-30, -50}, {90, 150}, {61, 102}};
    for (const Cas& c : cas)
        EXPECT_EQ(TCustomTime::MinuteToCentihour(c.Minutes), c.Centiemes) << c.Minutes;
    EXPECT_EQ(TCustomTime::CentihourToMinute(99), 59);
    EXPECT_EQ(TCustomTime::CentihourToMinute(50), 30);
    EXPECT_EQ(TCustomTime::CentihourToMinute(1), 1);
    EXPECT_EQ(TCustomTime::CentihourToMinute(-33), -20);
    EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
    // Every whole number of minutes comes back from its centi-hours.
    for (int32_t m = -3000; m <= 3000; ++m)
        ASSERT_EQ(TCustomTime::CentihourToMinute(TCustomTime::MinuteToCentihour(m)), m) << m;
    // The exact result, about 3.58 thousand million, does not fit in 32 bits.
    EXPECT_EQ(TCustomTime::MinuteToCentihour(2147483647), 2147483647) << "saturates instead of wrapping";
}

TEST(CustomTime, TextsOfMinutesAndCentiHours)
{
    EXPECT_EQ(TCustomTime::MinuteToString(0), QStringLiteral("0h00"));
    EXPECT_EQ(TCustomTime::MinuteToString(90), QStringLiteral("1h30"));
    EXPECT_EQ(TCustomTime::MinuteToString(5), QStringLiteral("0h05"));
    EXPECT_EQ(TCustomTime::MinuteToString(-61), QStringLiteral("-1h01"));

    struct Cas
    {
        int32_t Centiemes;
        const char* Plein;
        const char* Minimise;
    };
    // 105 and 7 show that minimising may not remove an inner zero: 1,5 would mean 150. For 0 and
    // 100 the whole fraction goes.
    const Cas cas[] = {
        {150, "1,50", "1,5"}, {100, "1,00", "1"}, {105, "1,05", "1,05"}, {7, "0,07", "0,07"},
        {0, "0,00", "0"},     {-150, "-1,50", "-1,5"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TCustomTime::CentihourToString(c.Centiemes, false), QString::fromUtf8(c.Plein));
        EXPECT_EQ(TCustomTime::CentihourToString(c.Centiemes, true), QString::fromUtf8(c.Minimise));
    }
}

TEST(CustomTime, StringToMinute)
{
    struct Cas
    {
        const char* Texte;
        int32_t Minutes;
    };
    // 1h75 passes because minutes are not limited to 59. The rows 45 and h45 show a text without
    // hours, and 1.30 the separator taken when h is absent.
    const Cas cas[] = {
        {"1h75", 135}, {"-1h30", -90}, {"45", 45}, {"h45", 45}, {"1.30", 90}, {"8h30", 510}, {" 8h05", 485},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TCustomTime::StringToMinute(QString::fromUtf8(c.Texte)), c.Minutes) << c.Texte;
    // An empty part ("8h") and a part that is not an integer fail.
    for (const char* faux : {"8h", "xh30", "", "1h3x"}) {
        try {
            TCustomTime::StringToMinute(QString::fromUtf8(faux));
            ADD_FAILURE() << faux << " was read";
        } catch (const EConvertError& e) {
            // Just the end is compared, as the message is built with the rejected part, which
            // differs between rows.
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("n'est pas une valeur entière valide"))) << faux;
        }
    }
}

TEST(CustomTime, StringToCentihour)
{
    struct Cas
    {
        const char* Texte;
        int32_t Centiemes;
    };
    // 1,5 and 1,05 differ tenfold in the fraction: one digit counts tens, two are taken as they
    // stand. A number without a comma is a count of centi-hours, hence 12 for 12.
    const Cas cas[] = {{"1,50", 150}, {"1,5", 150}, {"1,05", 105}, {"-2,25", -225}, {"12", 12}, {",5", 50}};
    for (const Cas& c : cas)
        EXPECT_EQ(TCustomTime::StringToCentihour(QString::fromUtf8(c.Texte)), c.Centiemes) << c.Texte;
    EXPECT_THROW(TCustomTime::StringToCentihour(QStringLiteral("1,x")), EConvertError);
}

TEST(CustomTime, HeureEnChaine)
{
    EXPECT_EQ(TCustomTime::HeureEnChaine(850, false, true), QStringLiteral("8h30"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(850, true, true), QStringLiteral("8,50"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(1025, false, true), QStringLiteral("10h15"));
    // The hours are zero, so a sign carried by the hour number alone would vanish.
    EXPECT_EQ(TCustomTime::HeureEnChaine(-50, false, true), QStringLiteral("-0h30"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(850, false, false), QStringLiteral("830"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(850, false, true, QStringLiteral(":")), QStringLiteral("8:30"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(199, false, true), QStringLiteral("1h59")) << "never 60 minutes";
    EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, false), QStringLiteral("1h30"));
    EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, true), QStringLiteral("1,50"));
    EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(150, true, false), QStringLiteral("1h30"));
}

TEST(CustomTime, DureePlaceEnChaine)
{
    struct Cas
    {
        bool EnHeure;
        uint32_t PlacesHeure;
        int32_t NbPlaces;
        const char* Attendu;
    };
    // NbPlaces counts thousandths: 34000 at 4 places an hour is 34 / 4 = 8.5 hours. The row with
    // 1000 at 36 an hour is 100 seconds, whose 40 left-over seconds round up to 2 minutes. In the
    // 2147483647 row, 0.647 hour is 38.8 minutes, hence 39.
    const Cas cas[] = {
        {true, 4, 34000, "08h30"},
        {false, 4, 34000, "8,50"},
        // Grids whose places an hour do not divide 36: 6.8 hours is 6h48, not 6h37.
        {true, 5, 34000, "06h48"},
        {true, 7, 7000, "01h00"},
        {true, 36, 1000, "00h02"}, // 100 seconds
        {true, 4, -34000, "-08h30"},
        {true, 1, 2147483647, "2147483h39"}, // no 32-bit overflow on the way
        {false, 4, -34000, "-8,50"},
        {false, 4, 3990, "1,00"},  // 99.75 centi-hours carry into the hour
        {false, 4, 20, "0,00"},    // exactly half a centi-hour rounds down
        {false, 4, 21, "0,01"},
        {true, 0, 1000, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TCustomTime::DureePlaceEnChaine(c.EnHeure, c.PlacesHeure, c.NbPlaces), QString::fromUtf8(c.Attendu))
            << c.PlacesHeure << " " << c.NbPlaces;
}

TEST(CustomTime, TempsEnChaine)
{
    struct Cas
    {
        int64_t Secondes;
        const char* Remplissage;
        bool EnCentiemes, AvecMn, Milliers;
        const char* Attendu;
    };
    // 1200 seconds are 20 minutes, cut to 33 centi-hours. 3617999 is one second short of 1005
    // hours: its 59 seconds round up and carry through the minutes into the hours. The last row
    // has two digits in its leading group, so the filler is not added.
    const Cas cas[] = {
        {90, "0", false, false, false, "00h01"}, // 30 remaining seconds round down
        {91, "0", false, false, false, "00h02"},
        {30600, " ", false, false, false, " 8h30"},
        {30600, "", false, false, false, "8h30"},
        {30600, "0", true, false, false, "08,50"},
        {1200, "", true, false, false, "0,33"},
        {30600, "", false, true, false, "8h30mn00s"},
        {-30600, "0", false, false, false, "-08h30"},
        {3600000000LL, "", false, false, true, "1 000 000h00"},
        {44444400LL, "", false, false, true, "12 345h40"},
        {3617999LL, " ", false, false, true, " 1 005h00"}, // the leading group alone decides the filler
        {36000, " ", false, false, true, "10h00"},
    };
    for (const Cas& c : cas) {
        // The old content would show up in the comparison if the method appended instead of
        // replacing.
        QString chaine = QStringLiteral("ancien");
        TCustomTime::TempsEnChaine(c.Secondes, QString::fromUtf8(c.Remplissage), c.EnCentiemes, c.AvecMn, chaine,
                                   QString(), c.Milliers);
        EXPECT_EQ(chaine, QString::fromUtf8(c.Attendu)) << c.Secondes;
    }
    QString chaine;
    TCustomTime::TempsEnChaine(5400, QString(), false, false, chaine, QStringLiteral(":"));
    EXPECT_EQ(chaine, QStringLiteral("1:30"));
}

TEST(CustomTime, DigitMasksAndFormaterHeure)
{
    EXPECT_EQ(TCustomTime::AppliquerMasque(5, QStringLiteral("00")), QStringLiteral("05"));
    EXPECT_EQ(TCustomTime::AppliquerMasque(5, QStringLiteral("#0")), QStringLiteral(" 5"));
    EXPECT_EQ(TCustomTime::AppliquerMasque(123, QStringLiteral("#0")), QStringLiteral("123"));
    EXPECT_EQ(TCustomTime::AppliquerMasque(0, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(TCustomTime::AppliquerMasque(1234, QStringLiteral("0 000")), QStringLiteral("1 234"));

    EXPECT_EQ(TCustomTime::FormaterHeure(5400, Fmt::FH_CentiemesHeures, QStringLiteral(","), QStringLiteral("#0"),
                                         QStringLiteral("00")),
              QStringLiteral(" 1,50"));
    EXPECT_EQ(TCustomTime::FormaterHeure(9000, Fmt::FH_HeuresMinutes, QStringLiteral("h"), QStringLiteral("#0"),
                                         QStringLiteral("00")),
              QStringLiteral(" 2h30"));
    EXPECT_EQ(TCustomTime::FormaterHeure(9059, Fmt::FH_HeuresMinutes, QStringLiteral("h")), QStringLiteral("2h30"))
        << "seconds are dropped, not rounded";
    // 3723 seconds are 1 x 3600 + 2 x 60 + 3; with no masks given, hours take one digit and
    // minutes and seconds two.
    EXPECT_EQ(TCustomTime::FormaterHeure(-3723, Fmt::FH_HeuresMinutesSecondes, QStringLiteral(":")),
              QStringLiteral("-1:02:03"));
    // An empty separator becomes a comma in the centi-hour format.
    EXPECT_EQ(TCustomTime::FormaterHeure(5400, Fmt::FH_CentiemesHeures, QString()), QStringLiteral("1,50"));
}

TEST(CustomTime, ValideTime)
{
    struct Cas
    {
        const char* Texte;
        bool Valide;
        const char* Corrige;
    };
    // 25h00 fails since a 2 in the tens allows 3 at most after it, and 12:30 because the sign is
    // not h. 12H30 passes without regard to case and keeps its capital. 8h3 has fewer than five
    // characters.
    const Cas cas[] = {
        {"25h00", false, "25h00"},
        {"2 h 5", true, " 2h05"},
        {"12H30", true, "12H30"},
        {"23h59", true, "23h59"},
        {"08h60", false, "08h60"},
        {"  h  ", false, "  h  "},
        {"12:30", false, "12:30"},
        {" 9h  ", true, " 9h00"},
        {"x0h00", false, "x0h00"}, // a letter is never a digit of a time
        {"8h3", false, "8h3"},
    };
    for (const Cas& c : cas) {
        QString t = QString::fromUtf8(c.Texte);
        EXPECT_EQ(TCustomTime::ValideTime(t, QLatin1Char('h')), c.Valide) << c.Texte;
        // Also compared for refused rows: the text must then come back untouched.
        EXPECT_EQ(t, QString::fromUtf8(c.Corrige)) << c.Texte;
    }
    // The blank field that ValideTime refuses is the one EmptyTime accepts and clears, so the two
    // together tell blank from wrong.
    QString vide = QStringLiteral("  h  ");
    EXPECT_TRUE(TCustomTime::EmptyTime(vide));
    EXPECT_TRUE(vide.isEmpty());
    QString plein = QStringLiteral(" 8h30");
    EXPECT_FALSE(TCustomTime::EmptyTime(plein));
    EXPECT_EQ(plein, QStringLiteral(" 8h30"));
}

TEST(CustomTime, DateTimes)
{
    EXPECT_EQ(TCustomTime::EncoderHeures(24, 0).Valeur(), 1.0);
    // From 24 hours on the minutes are not looked at, so 99 raises nothing, while 8 h 60 does.
    EXPECT_EQ(TCustomTime::EncoderHeures(30, 99).Valeur(), 1.0);
    EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(12, 0).Valeur(), 0.5);
    EXPECT_THROW(TCustomTime::EncoderHeures(8, 60), EConvertError);
    EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(510).Valeur(), 510.0 / 1440);
    // The whole part is a date and the 25 seconds are dropped, leaving 8h30.
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TDateTime(41519 + 510.0 / 1440 + 25.0 / 86400)), 510);

    const TDateTime a = EncodeDate(2013, 9, 2) + EncodeTime(9, 0, 0, 0);
    const TDateTime b = EncodeDate(2013, 9, 4) + EncodeTime(10, 0, 0, 0);
    EXPECT_EQ(TCustomTime::DifferenceDateTime(a, b), 2 * 1440 + 60);
    EXPECT_EQ(TCustomTime::DifferenceDateTime(b, a), 2 * 1440 + 60);
    EXPECT_EQ(TCustomTime::DifferenceDateTime(EncodeTime(10, 0, 0, 0), EncodeTime(9, 0, 0, 0)), 60);
    EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(EncodeTime(10, 0, 0, 0), EncodeTime(9, 59, 59, 250)), 750);
}

// The hour character and the hundredths separator are process-wide settings: the test puts the
// start values back whatever happens in it.
class CustomTimeReglages : public ::testing::Test
{
protected:
    // Set before as well as after, so the test does not depend on what ran earlier; GoogleTest
    // calls TearDown even when an assertion fails.
    void SetUp() override { TCustomTime::DefinirReglages(QLatin1Char('h'), QLatin1Char(',')); }
    void TearDown() override { TCustomTime::DefinirReglages(QLatin1Char('h'), QLatin1Char(',')); }
};

TEST_F(CustomTimeReglages, ForeignHourSeparatorFollowsTheHourCharacter)
{
    EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), QLatin1Char('.'));
    TCustomTime::DefinirReglages(QLatin1Char(':'), QLatin1Char('.'));
    EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), QLatin1Char('h'));
    // h is now the foreign separator and is still read, while the colon is the set one.
    EXPECT_EQ(TCustomTime::StringToMinute(QStringLiteral("1h30")), 90);
    EXPECT_EQ(TCustomTime::StringToMinute(QStringLiteral("1:30")), 90);
    EXPECT_EQ(TCustomTime::CentihourToString(150), QStringLiteral("1.50"));
}

TEST(UtilitaireDuree, DecomposerHeureMinutes)
{
    struct Cas
    {
        const char* Texte;
        int32_t Heures, Minutes;
    };
    // Unlike StringToMinute, unreadable or missing parts give 0 and raise nothing: xh5 is 0 and 5.
    // A lone number is hours here, where StringToMinute takes it as minutes.
    const Cas cas[] = {{"8h30", 8, 30}, {"8", 8, 0}, {"xh5", 0, 5}, {"8h", 8, 0}, {" 12 h 05 ", 12, 5}, {"", 0, 0}};
    for (const Cas& c : cas) {
        // -1 is in no expected result, so an output left unset would fail.
        int32_t h = -1, m = -1;
        DecomposerHeureMinutes(QString::fromUtf8(c.Texte), h, m);
        EXPECT_EQ(h, c.Heures) << c.Texte;
        EXPECT_EQ(m, c.Minutes) << c.Texte;
    }
}

} // namespace
} // namespace orv
