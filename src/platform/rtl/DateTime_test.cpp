/*
 * Checks the date arithmetic, formatting and parsing functions against literal expected values.
 * The larger tests walk a local table of cases with non-fatal expectations, so one failing row
 * does not hide the next, and each row streams its input to identify itself. Expected texts follow
 * the French settings returned by Fr(), with the invariant settings used where a year-first order
 * is wanted. Many inputs are built with EncodeDate and EncodeTime, so a fault there, which the
 * first tests would show, also disturbs the later ones.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {
// Hands on a reference without copying, so the settings object must outlive the call.
const TFormatSettings& Fr()
{
    return FormatSettingsFrancais();
}
} // namespace

// Pins the day numbering in both directions. 1/1/1900 is day 2, and 31 days of January plus 28 of
// February bring 1/3/1900 to 61; treating 1900 as a leap year would give 62. The first supported
// day follows from DateDelta: 1 - 693594 = -693593.
TEST(DateTime, OrigineEtPremiersJours)
{
    struct Cas
    {
        int a, m, j;
        double valeur;
    };
    const Cas cas[] = {
        {1899, 12, 30, 0},
        {1899, 12, 31, 1},
        {1900, 1, 1, 2},
        {1900, 3, 1, 61}, // 1900 is not a leap year
        {1899, 12, 29, -1},
        {2000, 2, 29, 36585},
        {2024, 1, 1, 45292},
        {1, 1, 1, -693593},
        {9999, 12, 31, 2958465},
        {1582, 10, 4, -115869}, // Gregorian also before the calendar reform
    };
    for (const Cas& c : cas) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.a, c.m, c.j).Valeur(), c.valeur) << c.a << "-" << c.m << "-" << c.j;
        // Zero is neither a valid month nor a valid day, so an output that DecodeDate left
        // unwritten fails the comparison.
        int a = 0, m = 0, j = 0;
        DecodeDate(c.valeur, a, m, j);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(j, c.j);
    }
}

// Each refused value sits just outside its range: year 0, month 13, hour 24, millisecond 1000, or
// a day the month lacks. The Try forms must answer false where the plain forms throw.
TEST(DateTime, EncodageRefuse)
{
    TDateTime r;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, r));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, r));
    EXPECT_FALSE(TryEncodeDate(2023, 13, 1, r));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, r));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, r));
    EXPECT_THROW(EncodeDate(2023, 4, 31), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

TEST(DateTime, HeuresArrondiesALaMilliseconde)
{
    struct Cas
    {
        double valeur;
        int a, m, j, h, n, s, ms;
    };
    // One millisecond as a fraction of a day. Multiples of 0.4 and 0.6 put a value on either side
    // of the rounding threshold.
    const double uneMs = 1.0 / MSecsPerDay;
    // Below zero, rounding moves away from zero and so to an earlier date. The last row is -3 days
    // plus 0.4 ms, which rounds to exactly -3: 27/12/1899 at 0:00. The row -0.75 has integer part
    // 0, so it falls on 30/12/1899 at 18:00, the same moment as +0.75.
    const Cas cas[] = {
        {0.5, 1899, 12, 30, 12, 0, 0, 0},
        {1.0 - uneMs, 1899, 12, 30, 23, 59, 59, 999},
        {1.0 - uneMs * 0.4, 1899, 12, 31, 0, 0, 0, 0}, // rounds into the next day, date included
        {2.0 + uneMs * 0.6, 1900, 1, 1, 0, 0, 0, 1},
        {-1.25, 1899, 12, 29, 6, 0, 0, 0},          // negative: date and time apart
        {-0.75, 1899, 12, 30, 18, 0, 0, 0},
        {-2.0 - (1.0 - uneMs * 0.4), 1899, 12, 27, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        int a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
        DecodeDate(c.valeur, a, m, j);
        DecodeTime(c.valeur, h, n, s, ms);
        // Date and time are compared as one vector because they must come from the same rounding.
        // If only the time rounded up, 1.0 less 0.4 ms would read 30/12/1899 0:00, a whole day
        // off.
        EXPECT_EQ((std::vector<int>{a, m, j, h, n, s, ms}), (std::vector<int>{c.a, c.m, c.j, c.h, c.n, c.s, c.ms}))
            << c.valeur;
    }
    EXPECT_DOUBLE_EQ(EncodeTime(18, 0, 0, 0).Valeur(), 0.75);
    // The last millisecond of a day plus one more makes exactly one day.
    EXPECT_DOUBLE_EQ(EncodeTime(23, 59, 59, 999).Valeur() + uneMs, 1.0);
}

TEST(DateTime, JourDeLaSemaineDimancheEgalUn)
{
    EXPECT_EQ(DayOfWeek(0.0), 7);                          // 30/12/1899, a Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 2)), 1);       // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 3) + 0.9), 2); // Monday evening
    // The day is the integer part, -1. Rounding down to -2 would give Thursday, 5.
    EXPECT_EQ(DayOfWeek(-1.5), 6);                         // 29/12/1899, a Friday
}

// Every start date carries 0.25, which is 06:00, so a result that lost the time of day fails along
// with one that has the wrong date.
TEST(DateTime, IncMonthBorneAuDernierJour)
{
    struct Cas
    {
        int a, m, j, pas;
        int ra, rm, rj;
    };
    // The step of -13 crosses two year ends: twelve months back from January 2024 is January 2023,
    // one more is December 2022. The step 0 must leave the date unchanged.
    const Cas cas[] = {
        {2024, 1, 31, 1, 2024, 2, 29},
        {2023, 1, 31, 1, 2023, 2, 28},
        {2024, 3, 31, -1, 2024, 2, 29},
        {2024, 12, 15, 1, 2025, 1, 15},
        {2024, 1, 15, -13, 2022, 12, 15},
        {2024, 5, 10, 0, 2024, 5, 10},
    };
    for (const Cas& c : cas) {
        const TDateTime r = IncMonth(EncodeDate(c.a, c.m, c.j) + 0.25, c.pas);
        EXPECT_DOUBLE_EQ(r.Valeur(), EncodeDate(c.ra, c.rm, c.rj) + 0.25) << c.m << "/" << c.j << " " << c.pas;
    }
}

TEST(DateTime, FormatDateTimeFrancais)
{
    // One-digit day, month, minute and second show the difference between the padded and unpadded
    // patterns; 45 ms does the same for z and zzz.
    const TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
    struct Cas
    {
        const char* format;
        const char* attendu;
    };
    // The meaning of mm depends on what precedes it: minutes in hh:mm, even with a quoted literal
    // in between, but the month in mm/yyyy. For am/pm and AM/PM the case of the pattern carries
    // over to the output.
    const Cas cas[] = {
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
        {"d/m/yy h:n:s", "5/3/24 14:7:9"},
        {"hh:mm", "14:07"},             // minutes after an hour
        {"hh\"h\"mm", "14h07"},
        {"mm/yyyy", "03/2024"},
        {"ddd dddd", "mar. mardi"},
        {"mmm mmmm", "mars mars"},
        {"dddd d mmmm yyyy", "mardi 5 mars 2024"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "mardi 5 mars 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"z zzz", "45 045"},
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"h a/p", "2 p"},
        {"h ampm", "2 PM"},
        {"'le' dd 'à' h'h'nn", "le 05 à 14h07"},
        {"yyyy-mm-dd", "2024-03-05"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), dt, Fr()), QString::fromUtf8(c.attendu)) << c.format;

    // With a time of exactly midnight, "c" writes the date alone.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), EncodeDate(2024, 8, 1), Fr()), QStringLiteral("01/08/2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmm mmmm"), EncodeDate(2024, 2, 1), Fr()), QStringLiteral("févr. février"));
    // On the 12-hour clock the hour 0 is written 12.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh am/pm"), EncodeTime(0, 30, 0, 0), Fr()), QStringLiteral("12 am"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), -1.25, Fr()), QStringLiteral("29/12/1899 06:00"));
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5), FormatSettingsInvariant()), QStringLiteral("2024-03-05"));
}

TEST(DateTime, ConversionsQt)
{
    const TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
    EXPECT_EQ(dt.VersQDate(), QDate(2024, 3, 5));
    EXPECT_EQ(dt.VersQTime(), QTime(14, 7, 9, 45));
    EXPECT_EQ(dt.VersQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
    // The tolerance of 1e-9 day is about 0.09 ms, well under the millisecond that these values
    // resolve.
    EXPECT_NEAR(TDateTime::DepuisQDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45))).Valeur(), dt.Valeur(), 1e-9);
    EXPECT_DOUBLE_EQ(TDateTime::DepuisQDate(QDate(1899, 12, 30)).Valeur(), 0.0);
    // An invalid QDate becomes 0, the same value as 30/12/1899, so the conversion back cannot tell
    // the two apart.
    EXPECT_DOUBLE_EQ(TDateTime::DepuisQDate(QDate()).Valeur(), 0.0);
    EXPECT_DOUBLE_EQ(TDateTime::DepuisQTime(QTime(6, 0)).Valeur(), 0.25);
    // Now and Date read the same local clock (a midnight between the two reads moves Date by one).
    const double ecart = Date().Valeur() - Now().PartieDate().Valeur();
    EXPECT_TRUE(ecart == 0.0 || ecart == 1.0) << ecart;
}

TEST(DateTime, LectureDesDates)
{
    // Read at run time, since a date typed without a year and the two-digit years below both
    // depend on the current year.
    const int annee = QDate::currentDate().year();
    struct Cas
    {
        QString texte;
        bool valide;
        QDate date;
    };
    const Cas cas[] = {
        {QStringLiteral("05/03/2024"), true, QDate(2024, 3, 5)},
        {QStringLiteral(" 5/3/2024 "), true, QDate(2024, 3, 5)},
        {QStringLiteral("29/02/2024"), true, QDate(2024, 2, 29)},
        {QStringLiteral("29/02/2023"), false, QDate()},
        {QStringLiteral("31/04/2024"), false, QDate()},
        {QStringLiteral("5/3"), true, QDate(annee, 3, 5)},   // current year
        {QStringLiteral("5/3/"), false, QDate()},
        {QStringLiteral("05-03-2024"), false, QDate()},      // not the date separator
        {QStringLiteral("05/03/2024x"), false, QDate()},
        {QStringLiteral(""), false, QDate()},
        {QStringLiteral("/03/2024"), false, QDate()},
    };
    for (const Cas& c : cas) {
        TDateTime dt;
        EXPECT_EQ(TryStrToDate(c.texte, dt, Fr()), c.valide) << c.texte.toStdString();
        // The date is compared for accepted texts only; nothing is asserted about the output after
        // a refusal.
        if (c.valide) {
            EXPECT_EQ(dt.VersQDate(), c.date) << c.texte.toStdString();
        }
    }
    // Two-digit years fall within the 100 years starting 50 years ago.
    TDateTime dt;
    // With a current year of 2024 the window starts at 1974: "1/1/74" must read as 1974, its first
    // year.
    const int pivot = annee - 50;
    const int aa = pivot % 100;
    ASSERT_TRUE(TryStrToDate(QStringLiteral("1/1/%1").arg(aa, 2, 10, QLatin1Char('0')), dt, Fr()));
    EXPECT_EQ(dt.VersQDate().year(), pivot);
    // The two digits just before the pivot belong to the last year of the window: (74 + 99) % 100
    // = 73, read as 2073, which is 1974 + 99.
    ASSERT_TRUE(TryStrToDate(QStringLiteral("1/1/%1").arg((aa + 99) % 100, 2, 10, QLatin1Char('0')), dt, Fr()));
    EXPECT_EQ(dt.VersQDate().year(), pivot + 99);
    // Year first in the invariant settings.
    ASSERT_TRUE(TryStrToDate(QStringLiteral("2024-03-05"), dt, FormatSettingsInvariant()));
    EXPECT_EQ(dt.VersQDate(), QDate(2024, 3, 5));
    EXPECT_THROW(StrToDate(QStringLiteral("32/01/2024"), Fr()), EConvertError);
    // A text that cannot be read gives the default back instead of throwing.
    EXPECT_DOUBLE_EQ(StrToDateDef(QStringLiteral("x"), 7.0, Fr()).Valeur(), 7.0);
}

TEST(DateTime, LectureDesHeures)
{
    struct Cas
    {
        const char* texte;
        bool valide;
        QTime heure;
    };
    // Digits after the decimal separator are a fraction of a second, so ",5" is 500 ms and not 5.
    // With a marker, 12 AM is hour 0, 12 pm stays 12 and 13 is refused; the marker is accepted in
    // either case. An hour without minutes is not a time.
    const Cas cas[] = {
        {"8:30", true, QTime(8, 30)},
        {"08:30:15", true, QTime(8, 30, 15)},
        {"08:30:15,5", true, QTime(8, 30, 15, 500)},
        {"23:59:59,999", true, QTime(23, 59, 59, 999)},
        {"2:05 PM", true, QTime(14, 5)},
        {"12:00 AM", true, QTime(0, 0)},
        {"12:00 pm", true, QTime(12, 0)},
        {"13:00 PM", false, QTime()},
        {"24:00", false, QTime()},
        {"8:60", false, QTime()},
        {"8", false, QTime()},
        {"8h30", false, QTime()},
    };
    for (const Cas& c : cas) {
        TDateTime dt;
        EXPECT_EQ(TryStrToTime(QString::fromUtf8(c.texte), dt, Fr()), c.valide) << c.texte;
        if (c.valide) {
            EXPECT_EQ(dt.VersQTime(), c.heure) << c.texte;
        }
    }
    TDateTime dt;
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("05/03/2024 14:07:09"), dt, Fr()));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), dt, Fr()), QStringLiteral("05/03/2024 14:07:09"));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("05/03/2024"), dt, Fr()));
    EXPECT_DOUBLE_EQ(dt.Valeur(), EncodeDate(2024, 3, 5).Valeur());
    // A time alone lands on day 0, so the value is just the fraction: 6 / 24 = 0.25.
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("06:00"), dt, Fr()));
    EXPECT_DOUBLE_EQ(dt.Valeur(), 0.25);
    // Whatever follows the date must itself read as a time, otherwise the whole text is refused.
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("05/03/2024 x"), dt, Fr()));
    EXPECT_THROW(StrToTime(QStringLiteral("x"), Fr()), EConvertError);
    EXPECT_THROW(StrToDateTime(QStringLiteral(""), Fr()), EConvertError);
    // What FormatDateTime writes with the settings, the readers take back.
    const TDateTime t = EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0);
    // The time has no milliseconds, so a text that stops at the seconds still gives back the same
    // value.
    EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(t, Fr()), Fr()).Valeur(), t.Valeur());
}
