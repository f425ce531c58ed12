// The occupancy-rate report's values: a week's texts kept by place, "F" and the flag in red, "I"
// as the unavailable week's box, a period longer than the 52 weeks kept cut and told, and the
// totals row's texts as a case table.

#include "screens/impression/rapports/ValeursTauxOccupation.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace orv {

namespace {

// Walks both edges of the range kept, 1 and 52 accepted, 0 and 53 refused, then reads back what
// was stored to show that the refused writes changed nothing that was read.
TEST(ValeursTauxOccupation, SemainesGardeesEtCouleurs)
{
    TValeursTauxOccupation v(7, QStringLiteral("35 %"));
    EXPECT_TRUE(v.DefinirSemaine(1, QStringLiteral(" 40 %"), false));
    EXPECT_TRUE(v.DefinirSemaine(2, QStringLiteral("F"), false));
    EXPECT_TRUE(v.DefinirSemaine(3, QStringLiteral("I"), false));
    EXPECT_TRUE(v.DefinirSemaine(52, QStringLiteral("120 %"), true));
    // Never past the 52 weeks kept.
    EXPECT_FALSE(v.DefinirSemaine(53, QStringLiteral("x"), true));
    EXPECT_FALSE(v.DefinirSemaine(0, QStringLiteral("x"), true));
    EXPECT_TRUE(v.StrValeurHebdo(53).isEmpty());
    EXPECT_FALSE(v.MettreValeurEnRouge(53));
    // A negative place must be stopped before the cast to size_t, which would turn it into a huge
    // index.
    EXPECT_FALSE(v.MettreFondEnRouge(-1));
    EXPECT_EQ(v.StrValeurHebdo(1), QStringLiteral(" 40 %"));
    EXPECT_FALSE(v.MettreValeurEnRouge(1));
    EXPECT_TRUE(v.MettreValeurEnRouge(2)) << "a holiday week";
    // "F" reddens the value and leaves the background alone; "I" is the one that colours it.
    EXPECT_FALSE(v.MettreFondEnRouge(2));
    EXPECT_TRUE(v.MettreFondEnRouge(3)) << "unavailable the whole week";
    EXPECT_TRUE(v.MettreValeurEnRouge(52)) << "the display's flag";
    EXPECT_EQ(v.StrTotalDomaine(), QStringLiteral("35 %"));
}

TEST(ValeursTauxOccupation, PeriodeDePlusDe52SemainesCoupee)
{
    std::vector<uint32_t> longue;
    // Week numbers equal their places here, so a last kept week of 52 shows that the cut drops the
    // end of the period.
    for (uint32_t s = 1; s <= 60; ++s)
        longue.push_back(s);
    const TSemainesTauxOccupation coupee = SemainesTauxOccupation(longue);
    EXPECT_TRUE(coupee.Tronquee);
    ASSERT_EQ(coupee.Semaines.size(), 52u);
    EXPECT_EQ(coupee.Semaines.back(), 52u);
    TypeDomaine d;
    // Both bounds belong to the interval: 20 - 10 + 1 = 11 weeks. The first one stays week 10, as
    // the list holds week numbers and not places.
    d.AjouterIntervalle(10, 20);
    const TSemainesTauxOccupation courte = SemainesTauxOccupation(d);
    EXPECT_FALSE(courte.Tronquee);
    EXPECT_EQ(courte.Semaines.size(), 11u);
    EXPECT_EQ(courte.Semaines.front(), 10u);
}

TEST(ValeursTauxOccupation, TextesDesTotauxHebdomadaires)
{
    // std::nearbyint follows the current rounding mode, so the two half cases below hold only
    // under round-to-nearest.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    struct TCas
    {
        const char* Nom;
        TTotalHebdomadaireOccupation Total;
        const char* Attendu;
    };
    // The values follow the field order of the struct. 37.5 and 38.5 both give 38, which rounding
    // halves up would not (39 for the second). For the duration, 750 minutes are 12h30 and 80
    // places at 2 an hour are 2400 minutes, 40h00.
    const TCas cas[] = {
        {"semaine fériée non comptée", {true, false, true, false, 50, 100, 1}, "F"},
        {"semaine fériée comptée", {true, true, true, false, 3750, 100, 1}, " 38 %"},
        {"sans disponibilité", {false, false, true, false, 0, 0, 1}, "-"},
        {"37,5 arrondi au pair", {false, false, true, false, 3750, 100, 1}, " 38 %"},
        {"38,5 arrondi au pair", {false, false, true, false, 3850, 100, 1}, " 38 %"},
        {"durée sur disponibilité", {false, false, false, false, 750, 80, 2}, "  12h30 /   40h00"},
        {"durée brute", {false, false, false, true, 65, 80, 2}, "   1h05"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TexteTotalHebdomadaire(c.Total), QString::fromUtf8(c.Attendu)) << c.Nom;
}

} // namespace

} // namespace orv
