/*
 * Checks the school calendar on one reference year, starting on Monday 2 September 2013, so that
 * the expected weeks and months can be verified by hand. Dates are compared through their numeric
 * values, and the tables concentrate on the limits: days just before and after the year, months
 * cut by a week, month 13. Besides fixed cases, one test walks through all 52 weeks and checks how
 * months follow one another. Texts are read and written with the default French settings.
 */
#include "values/temps/MethodesCalendrier.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <array>

namespace orv {
namespace {

// Builds a date at midnight from year, month and day, in that order.
TDateTime Jour(int a, int m, int j) { return EncodeDate(a, m, j); }

// The school year used throughout: it starts on Monday 2 September 2013.
const TDateTime Rentree2013Calendrier = TDateTime(41519.0);

// The reference is a bare day number, and the expected values of the other tests rest on it. This
// pins it to its calendar date and to Monday, numbered 2.
TEST(MethodesCalendrier, ReferenceDateIsMonday2September2013)
{
    EXPECT_EQ(Rentree2013Calendrier.Valeur(), Jour(2013, 9, 2).Valeur());
    EXPECT_EQ(DayOfWeek(Rentree2013Calendrier), 2);
}

TEST(MethodesCalendrier, NumeroSemaineAroundTheFirstDay)
{
    struct Cas
    {
        double Decalage;
        int32_t Semaine;
        int32_t Jour;
    };
    // The negative offsets need division rounded down: the day before the start is day 6 of week
    // 0, not a day of week 1. At 363.75 the time of day is dropped, which leaves the last day of
    // week 52.
    const Cas cas[] = {
        {0, 1, 0}, {6, 1, 6}, {7, 2, 0}, {-1, 0, 6}, {-8, -1, 6}, {-7, 0, 0}, {363.75, 52, 6}, {364, 53, 0},
    };
    for (const Cas& c : cas) {
        const TDateTime d(Rentree2013Calendrier.Valeur() + c.Decalage);
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(d, Rentree2013Calendrier, false), c.Semaine) << c.Decalage;
        // The day starts at -1, outside 0..6, so an output left unset would show.
        int32_t semaine = 0, jour = -1;
        TMethodesCalendrier::DateEnSemaineEtJour(d, Rentree2013Calendrier, semaine, jour);
        EXPECT_EQ(semaine, c.Semaine) << c.Decalage;
        EXPECT_EQ(jour, c.Jour) << c.Decalage;
    }
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(Rentree2013Calendrier, Rentree2013Calendrier, true), 36);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(Jour(2014, 1, 1), Rentree2013Calendrier, true), 1);
    // Sunday 3 January 2010 still belongs to the last ISO week of 2009. It also precedes the first
    // date given, which plays no part in this mode.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(Jour(2010, 1, 3), Rentree2013Calendrier, true), 53);
}

TEST(MethodesCalendrier, NumeroSemaineEnChaine)
{
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(5, Rentree2013Calendrier, false), QStringLiteral("5"));
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(1, Rentree2013Calendrier, true), QStringLiteral("36"));
    // School week 18 starts 7 x 17 = 119 days after the first day, on Monday 30 December 2013,
    // already in ISO week 1 of 2014.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, Rentree2013Calendrier, true), QStringLiteral("1"));
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(52, Rentree2013Calendrier, true), QStringLiteral("35"));
}

TEST(MethodesCalendrier, NearestDaysOfTheWeek)
{
    // Thursday 5 September 2013 and Friday 6 September 2013.
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(Jour(2013, 9, 5)).Valeur(), Jour(2013, 9, 2).Valeur());
    // Friday is where the nearest Monday changes sides: Thursday goes three days back, Friday
    // three days forward.
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(Jour(2013, 9, 6)).Valeur(), Jour(2013, 9, 9).Valeur());
    // The time of day must neither move the result nor remain in it.
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(TDateTime(Jour(2013, 9, 2) + 0.7)).Valeur(),
              Jour(2013, 9, 2).Valeur());
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(Jour(2013, 9, 8)).Valeur(), Jour(2013, 9, 9).Valeur());
    // Weeks starting on Sunday (1): nearest Sunday, and nearest Saturday as their last day.
    EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(1, Jour(2013, 9, 4)).Valeur(),
              Jour(2013, 9, 1).Valeur());
    // With weeks starting on Monday (2) the last day is a Sunday, here two days after the Friday.
    EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, Jour(2013, 9, 6)).Valeur(),
              Jour(2013, 9, 8).Valeur());
}

TEST(MethodesCalendrier, PremierJourAnneeScolaireParDefaut)
{
    struct Cas
    {
        TDateTime Date;
        TDateTime Attendu;
    };
    // The cases cover both sides of the August limit and first Septembers falling on Monday,
    // Tuesday, Wednesday, Thursday and Sunday. 10 August 2015 already belongs to the year that
    // opens three weeks later.
    const Cas cas[] = {
        {Jour(2014, 3, 15), Jour(2013, 9, 2)},  // Sunday 1 September 2013: the Monday after
        {Jour(2014, 9, 1), Jour(2014, 9, 1)},   // a Monday
        {Jour(2014, 9, 30), Jour(2014, 9, 1)},
        {Jour(2011, 11, 2), Jour(2011, 9, 5)},  // Thursday: the Monday after
        {Jour(2015, 8, 10), Jour(2015, 8, 31)}, // Tuesday: the Monday before
        {Jour(2015, 7, 31), Jour(2014, 9, 1)},  // July belongs to the year begun the September before
        {Jour(2020, 9, 9), Jour(2020, 8, 31)},  // Tuesday 1 September 2020
        {Jour(2021, 9, 9), Jour(2021, 8, 30)},  // Wednesday 1 September 2021
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(c.Date).Valeur(), c.Attendu.Valeur())
            << FormatDateTime(QStringLiteral("dd/mm/yyyy"), c.Date, FormatSettingsFrancais()).toStdString();
}

TEST(MethodesCalendrier, TextsOfDates)
{
    EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(Jour(2013, 10, 1)), QStringLiteral("2013-2014"));
    // Three weeks are 21 days, from the 2nd to the 23rd.
    EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2013Calendrier, 3), QStringLiteral("23/09/2013"));
    EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(QStringLiteral("23/09/2013")).Valeur(), Jour(2013, 9, 23).Valeur());
    // This text has the right shape and fails only as a calendar date. The next two fail earlier,
    // as they do not split into two or three parts.
    EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(QStringLiteral("31/02/2013")).Valeur(), -1.0);
    EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(QStringLiteral("demain")).Valeur(), -1.0);
    EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(QString()).Valeur(), -1.0);
}

TEST(MethodesCalendrier, MonthsOfTheSchoolYear)
{
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2012, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is.
    EXPECT_EQ(TMethodesCalendrier::NombreJours(1900, 2), 28);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2000, 2), 29);

    // Rank 4 is the last month before the calendar year changes, rank 5 the first after it, and
    // rank 13 comes back to September.
    const uint32_t rangs[] = {1, 4, 5, 13};
    const int attendus[] = {9, 12, 1, 9};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2013Calendrier, rangs[i]), attendus[i]) << rangs[i];

    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2013Calendrier, 2, false).Valeur(), Jour(2013, 10, 1).Valeur());
    // 1 October 2013 is a Tuesday, so the Monday lies in September.
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2013Calendrier, 2, true).Valeur(), Jour(2013, 9, 30).Valeur());
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2013Calendrier, 5, false).Valeur(), Jour(2014, 1, 1).Valeur());

    uint16_t annee, mois, premier, dernier;
    TMethodesCalendrier::AnalyserMois(1, Rentree2013Calendrier, annee, mois, premier, dernier);
    // The four outputs are compared as one array, so a failure shows them together. The
    // parentheses are needed: without them the macro would take the commas within the braces as
    // separators of its arguments.
    EXPECT_EQ((std::array<int, 4>{annee, mois, premier, dernier}), (std::array<int, 4>{2013, 9, 2, 30}));
    TMethodesCalendrier::AnalyserMois(6, Rentree2013Calendrier, annee, mois, premier, dernier);
    EXPECT_EQ((std::array<int, 4>{annee, mois, premier, dernier}), (std::array<int, 4>{2014, 2, 1, 28}));
    TMethodesCalendrier::AnalyserMois(13, Rentree2013Calendrier, annee, mois, premier, dernier);
    // Month 13 stops the day before the anniversary of the first day, the 2nd, which leaves only 1
    // September.
    EXPECT_EQ((std::array<int, 4>{annee, mois, premier, dernier}), (std::array<int, 4>{2014, 9, 1, 1}));
    EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(4, Rentree2013Calendrier), 12);
}

TEST(MethodesCalendrier, WeeksOfAMonth)
{
    struct Cas
    {
        TypeNombreMois Mois;
        bool Corriger;
        int32_t Debut, Fin;
    };
    // August 2014 begins 333 days after the start, in week 333 / 7 + 1 = 48. Unlike in the next
    // test, weeks astride two months appear in both.
    const Cas cas[] = {
        {1, true, 1, 5},   // September: weeks 1 to 5
        {2, true, 5, 9},   // October: weeks 5 to 9 (week 5 straddles both)
        {12, true, 48, 52},
        {13, true, 53, 52}, // September 2014 starts after week 52: empty once corrected
        {13, false, 53, 57},
    };
    for (const Cas& c : cas) {
        int32_t debut = 0, fin = 0;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.Mois, Rentree2013Calendrier, debut, fin, c.Corriger);
        EXPECT_EQ(debut, c.Debut) << int(c.Mois);
        EXPECT_EQ(fin, c.Fin) << int(c.Mois);
    }
}

TEST(MethodesCalendrier, EveryWeekBelongsToExactlyOneMonth)
{
    // Starting from 0, which is no month rank, makes week 1 count as a change of month, so its
    // first week is checked too.
    int precedent = 0;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        int32_t debut = 0, fin = 0;
        TypeNombreMois mois = 0, numero = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(semaine, Rentree2013Calendrier, debut, fin, mois, numero);
        // The week asked for must lie within the range returned for its own month.
        EXPECT_LE(debut, semaine);
        EXPECT_GE(fin, semaine);
        // Ranks may repeat from one week to the next but never go down.
        EXPECT_GE(numero, precedent) << semaine;
        if (numero != precedent) {
            EXPECT_EQ(debut, semaine) << "a month's first week is the first one that belongs to it";
        }
        precedent = numero;
        // The calendar month and the rank are separate outputs, and they must describe the same
        // month.
        EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2013Calendrier, numero), mois);
    }

    struct Cas
    {
        int32_t Semaine, Debut, Fin;
        TypeNombreMois Mois, Numero;
    };
    // Week 9 runs from 28 October to 3 November, with four days in October, so it closes that
    // month. August 2014 starts on a Friday, so week 48 goes to July and August begins at 49.
    const Cas cas[] = {
        {4, 1, 4, 9, 1},   // 23-29 September; 30 September is a Monday, its week goes to October
        {5, 5, 9, 10, 2},  // 30 September - 6 October: four days in October
        {9, 5, 9, 10, 2},
        {52, 49, 52, 8, 12}, // 25-31 August 2014
    };
    for (const Cas& c : cas) {
        int32_t debut = 0, fin = 0;
        TypeNombreMois mois = 0, numero = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, Rentree2013Calendrier, debut, fin, mois,
                                                                       numero);
        EXPECT_EQ(debut, c.Debut) << c.Semaine;
        EXPECT_EQ(fin, c.Fin) << c.Semaine;
        EXPECT_EQ(mois, c.Mois) << c.Semaine;
        EXPECT_EQ(numero, c.Numero) << c.Semaine;
    }
}

TEST(MethodesCalendrier, MonthNamesFromTheSettingsGiven)
{
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(3, true, false), QStringLiteral("mars"));
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(3, true, true), QStringLiteral("Mars"));
    QString date = QStringLiteral("12 03 2013");
    TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, true, false);
    EXPECT_EQ(date, QStringLiteral("12 mars 2013"));
    // The two characters after the space are not a number, so the text must come back unchanged.
    QString sansMois = QStringLiteral("12 xx 2013");
    TMethodesCalendrier::ConvertirLeMoisEnFrancais(sansMois, true, false);
    EXPECT_EQ(sansMois, QStringLiteral("12 xx 2013"));
}

} // namespace
} // namespace orv
