/*
 * Checks the text and date forms of week sets: the set's own writer and reader, then the parsers,
 * date conversions and French sentences built on top of it. Tests mostly run a table of cases
 * through one loop and stream the input, so a failing row can be identified. Dates count from one
 * shared start, Rentree2013. The two parsers follow different rules for bad items and backwards
 * ranges, so each has its own table.
 */
#include "values/testing/DomaineEssai.h"
#include "values/temps/MethodesDomaine.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Intervalle;
using test::Semaines;
using test::operator|;

// A Monday. School week n starts 7 x (n - 1) days later: week 3 on 16 September 2013, week 52 on
// 25 August 2014.
const TDateTime Rentree2013 = EncodeDate(2013, 9, 2);

TEST(DomaineTexte, EnChaineWritesRuns)
{
    struct Cas
    {
        TypeDomaine D;
        const char* Texte;
    };
    const Cas cas[] = {
        {DomaineVide, "[]"},
        {Semaines({52}), "[52]"},
        {DomainePlein, "[1..52]"},
        {Intervalle(1, 5) | Semaines({7}), "[1..5,7]"},
        {Semaines({4, 6}), "[4,6]"},
        {Semaines({10, 11}), "[10..11]"},
        {Semaines({1}) | Intervalle(50, 52), "[1,50..52]"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.D.EnChaine(), QString::fromUtf8(c.Texte));
        TypeDomaine relu;
        EXPECT_TRUE(relu.DepuisChaine(QString::fromUtf8(c.Texte))) << c.Texte;
        // The raw value also reveals bits outside the weeks, which the text would not show.
        EXPECT_EQ(relu.FValeur, c.D.FValeur) << c.Texte;
    }
}

// A reading that fails answers false and keeps the weeks of the items before the bad one.
TEST(DomaineTexte, DepuisChaineFailuresKeepTheEarlierItems)
{
    struct Cas
    {
        const char* Texte;
        bool Ok;
        const char* Garde;
    };
    // Reading stops at the first bad item, so [4,53..54,6] does not add 6. An item without a
    // closing bracket after it is lost too. 257 has to be refused as a whole number: cut to eight
    // bits it would pass for week 1. A backwards range succeeds only when both ends are real
    // weeks.
    const Cas cas[] = {
        {"[1..3,x]", false, "[1..3]"},
        {"1..3", false, "[]"},
        {"[1..3", false, "[]"},
        {"[", false, "[]"},
        {"[53]", false, "[]"},
        {"[0]", false, "[]"},
        {"[4,53..54,6]", false, "[4]"},
        {"[2,5..0]", false, "[2]"},
        {"[2,5..60]", false, "[2]"},
        {"[257]", false, "[]"},
        {"[1,,2]", false, "[1]"},
        {"[ 3, 5]", true, "[3,5]"}, // leading blanks are allowed
        {"[9..4]", true, "[]"},     // backwards: adds nothing
        {"[]", true, "[]"},
    };
    for (const Cas& c : cas) {
        // Starting from the full set shows that reading first empties its target.
        TypeDomaine d = DomainePlein;
        EXPECT_EQ(d.DepuisChaine(QString::fromUtf8(c.Texte)), c.Ok) << c.Texte;
        EXPECT_EQ(d.EnChaine(), QString::fromUtf8(c.Garde)) << c.Texte;
    }
}

// The false argument makes the numbers school weeks. Unlike DepuisChaine, one bad item discards
// the whole text ([2,0] does not keep 2), and a backwards range wraps round the year instead of
// adding nothing.
TEST(DomaineTexte, CreerDepuisStrDomainePlainNumbers)
{
    struct Cas
    {
        const char* Texte;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"  [1..3, 7]  ", "[1..3,7]"},
        {"[a]", "[]"},
        {"[3..]", "[]"},
        {"[1.5]", "[1..5]"},        // one "." joins a range too
        {"[1..5..9]", "[1..5,9]"},
        {"[50..2]", "[1..2,50..52]"}, // counts through 53 and back to 1
        {"[1..3]x", "[]"},
        {"[1]2]", "[]"},
        {"[]", "[]"},
        {"[53]", "[]"}, // a calendar number: no school week 53
        // Numbers outside 1..53 are reading errors: the whole text gives the empty set, and a
        // range ending outside never runs away.
        {"[5..0]", "[]"},
        {"[5..60]", "[]"},
        {"[257]", "[]"},
        {"[2,0]", "[]"},
        {"[2,-1]", "[]"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(QString::fromUtf8(c.Texte), false, Rentree2013).EnChaine(),
                  QString::fromUtf8(c.Attendu))
            << c.Texte;
}

// School weeks 1 to 17 are calendar weeks 36 to 52, and 18 to 52 are 1 to 35. Runs are formed on
// school weeks, so 17 and 18 are written [52..1].
TEST(DomaineTexte, CalendarNumberingBothWays)
{
    // The school year 2013-2014 starts in calendar week 36; 2014 has no week 53.
    struct Cas
    {
        TypeDomaine D;
        const char* Texte;
    };
    const Cas cas[] = {
        {DomainePlein, "[36..35]"},
        {Intervalle(1, 3), "[36..38]"},
        {Semaines({17, 18}), "[52..1]"},
        {Semaines({5}) | Intervalle(20, 21), "[40,3..4]"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TMethodesDomaine::ToStrDomaine(c.D, true, Rentree2013), QString::fromUtf8(c.Texte));
        // Reading [36..35] climbs from 36 to 52, passes over 53 and restarts at 1: 17 + 35 weeks
        // make the full set.
        EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(QString::fromUtf8(c.Texte), true, Rentree2013).FValeur,
                  c.D.FValeur)
            << c.Texte;
    }
    EXPECT_EQ(TMethodesDomaine::ToStrDomaine(Intervalle(1, 3), false, Rentree2013), QStringLiteral("[1..3]"));
    // Week 53 does not exist in 2013: it is skipped without failing the others.
    EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(QStringLiteral("[53,36]"), true, Rentree2013).EnChaine(),
              QStringLiteral("[1]"));
    // Calendar week 35 of 2014 is the last school week; 36 of 2014 would be week 53.
    EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(QStringLiteral("[35]"), true, Rentree2013).EnChaine(),
              QStringLiteral("[52]"));
}

// The calendar flag follows the date here, whereas ToStrDomaine takes it before the date.
TEST(DomaineTexte, ToStrSemaineDomaine)
{
    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Semaines({36}), Rentree2013, false), QStringLiteral("semaine 36"));
    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Semaines({2, 9}), Rentree2013, false),
              QStringLiteral("semaine 2 - 9"));
    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Semaines({1, 2}), Rentree2013, true),
              QStringLiteral("semaine 36 - 37"));
}

TEST(DomaineDates, CreerDepuisDate)
{
    struct Cas
    {
        // Days after the start, the fraction being the time of day: 15.5 is noon on 17 September,
        // in week 3.
        double Decalage;
        // Remplir adds the weeks before the date's own week; Comprise decides whether that week
        // itself is included.
        bool Remplir, Comprise;
        const char* Attendu;
    };
    const Cas cas[] = {
        {-1, false, true, "[]"},
        {-1, true, true, "[]"},
        {0, true, false, "[]"},
        {0, true, true, "[1]"},
        {15.5, false, true, "[3]"},
        {15.5, true, true, "[1..3]"},
        {15.5, true, false, "[1..2]"},
        {364, true, true, "[1..52]"},
        {364, false, true, "[]"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(TDateTime(Rentree2013 + c.Decalage), Rentree2013, c.Remplir,
                                                    c.Comprise)
                      .EnChaine(),
                  QString::fromUtf8(c.Attendu))
            << c.Decalage << c.Remplir << c.Comprise;
}

TEST(DomaineDates, CreerDepuisDatesInEitherOrder)
{
    const TDateTime a = EncodeDate(2013, 9, 18), b = EncodeDate(2013, 10, 9);
    EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(a, b, Rentree2013).EnChaine(), QStringLiteral("[3..6]"));
    EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(b, a, Rentree2013).EnChaine(), QStringLiteral("[3..6]"));
    // A date outside the school year empties the result instead of being clipped. 1 September 2014
    // is day 364, the first one past week 52.
    EXPECT_TRUE(TMethodesDomaine::CreerDepuisDates(EncodeDate(2013, 8, 1), b, Rentree2013).EstVide());
    EXPECT_TRUE(TMethodesDomaine::CreerDepuisDates(a, EncodeDate(2014, 9, 1), Rentree2013).EstVide());
}

TEST(DomaineDates, MonthsOfASet)
{
    // September 2013 is weeks 1 to 5, October weeks 5 to 9.
    EXPECT_EQ(TMethodesDomaine::SemainesDuMois(1, Rentree2013).EnChaine(), QStringLiteral("[1..5]"));
    // Week 5 runs from 30 September to 6 October, so both months contain it.
    EXPECT_EQ(TMethodesDomaine::SemainesDuMois(2, Rentree2013).EnChaine(), QStringLiteral("[5..9]"));
    EXPECT_EQ(TMethodesDomaine::SemainesDuMois(12, Rentree2013).EnChaine(), QStringLiteral("[48..52]"));
    // Month 13 is September 2014, but the school year ends on 31 August 2014 and leaves it without
    // a week.
    EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(13, Rentree2013).EstVide());
    EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(0, Rentree2013).EstVide());
    EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(14, Rentree2013).EstVide());

    // Only the first day of a week counts: week 4 (23-29 September) and week 5 (30 September)
    // both start in September.
    const TypeDomaineMensuel couverts = Semaines({4, 5, 6}).MoisCouverts(Rentree2013);
    // Month n is bit n - 1. October comes from week 6, which starts on 7 October.
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(couverts), 0b11u);
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(Semaines({52}).MoisCouverts(Rentree2013)), 1u << 11);

    // A complete month needs every week that touches it, shared ones included. Without week 1,
    // September drops out and only October's bit remains.
    const TypeDomaineMensuel complets = Intervalle(1, 9).MoisComplets(Rentree2013);
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(complets), 0b11u);
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(Intervalle(2, 9).MoisComplets(Rentree2013)), 0b10u);
    EXPECT_EQ(DomainePlein.MoisComplets(Rentree2013).NombreMois(), 12u) << "month 13 has no week in the year";
    EXPECT_TRUE(DomaineVide.MoisComplets(Rentree2013).EstVide());

    EXPECT_EQ(TypeDomaine::DepuisMois(complets, Rentree2013).EnChaine(), QStringLiteral("[1..9]"));
    EXPECT_EQ(TypeDomaine::DepuisMois(DomainePlein.MoisComplets(Rentree2013), Rentree2013).FValeur,
              DomainePlein.FValeur);
}

TEST(DomaineDates, Sentences)
{
    struct Cas
    {
        TypeDomaine D;
        // Day offsets from Monday, Premier in the first week of the set and Dernier in the last:
        // weeks 3 to 5 with 0 and 4 run from 16 September to 4 October.
        int32_t Premier, Dernier;
        const char* Format;
        const char* Attendu;
    };
    // The first word of the format picks the linking words, the rest is the date pattern. With
    // duau and a month in letters, parts common to both ends are written once; numeric dates stay
    // whole. fyy shows the year only when the ends fall in different years.
    const Cas cas[] = {
        {Intervalle(3, 5), 0, 4, "duau dd mmmm yyyy", "du 16 septembre au 04 octobre 2013"},
        {Intervalle(3, 3), 0, 4, "duau dd mmmm yyyy", "du 16 au 20 septembre 2013"},
        {Intervalle(3, 3), 2, 2, "duau dd mmmm yyyy", "le 18 septembre 2013"},
        {Intervalle(3, 5), 0, 4, "au dd mm yy", "16/09/13 au 04/10/13"},
        {Intervalle(3, 5), 0, 4, "entrele dd mm", "entre le 16/09 et le 04/10"},
        {Intervalle(3, 5), 0, 4, "tiret dd mmmm yyyy", "16 septembre 2013 - 04 octobre 2013"},
        {Intervalle(3, 5), 0, 4, "duau jjjj dd mmmm yyyy", "du lundi 16 septembre au vendredi 04 octobre 2013"},
        {Intervalle(10, 20), 0, 4, "duau dd mmmm fyy", "du 04 novembre 13 au 17 janvier 14"},
        {Intervalle(3, 5), 0, 4, "duau dd mmmm fyy", "du 16 septembre au 04 octobre"},
        {Intervalle(52, 52), 0, 6, "duau dd mm yyyy", "du 25/08/2014 au 31/08/2014"},
        {Intervalle(1, 1), -3, 0, "duau dd mm yyyy", "du 02/09/2013 au 02/09/2013"}, // raised to the first day
        {DomaineVide, 0, 4, "duau dd mmmm yyyy", "?"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesDomaineOV::ToStrDateOV(c.D, c.Premier, c.Dernier, Rentree2013, QString::fromUtf8(c.Format)),
                  QString::fromUtf8(c.Attendu))
            << c.Format;

    // Weeks 3 and 5 are not adjacent, so each run gets its own phrase, joined by the last
    // argument.
    EXPECT_EQ(TMethodesDomaineOV::ToStrDatesOV(Semaines({3, 5}), 0, 4, Rentree2013, QStringLiteral("duau ddmm"),
                                               QStringLiteral("et")),
              QStringLiteral("du 16/09 au 20/09 et du 30/09 au 04/10"));
    EXPECT_EQ(TMethodesDomaineOV::ToStrDatePremiereSemaineOV(Semaines({3, 5}), 1, Rentree2013,
                                                             QStringLiteral("le dd mmmm")),
              QStringLiteral("le 17 septembre"));
    EXPECT_EQ(TMethodesDomaineOV::ToStrDatePremiereSemaineOV(DomaineVide, 1, Rentree2013, QStringLiteral("le dd")),
              QStringLiteral("?"));
}

} // namespace
} // namespace orv
