// Random words: fixed seeds give fixed words (each row shows one rule: a doubled consonant after
// a vowel, a single one after "n", "r" doubled only on a coin's fall, "h" first only, the
// bounds), and over many seeds the words keep to their letters and lengths.

#include "selftest/cadre/RandomMot.h"

#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class MotsAleatoires : public ::testing::Test
{
protected:
    void SetUp() override { FGraine = RandSeed(); }
    void TearDown() override { SetRandSeed(FGraine); }

private:
    int32_t FGraine = 0;
};

TEST_F(MotsAleatoires, UneGraineDonneToujoursLesMemesMots)
{
    struct TCas
    {
        int32_t Graine;
        int32_t Max;
        int32_t Min;
        const char* Mot;
        const char* Montre;
    };
    const TCas cas[] = {
        {0, 0, 0, "rindaccerrarri", "a+c doubled, e+r doubled by the coin, in+d single"},
        {1044, 0, 0, "denpapporassa", "en+p single, a+p and a+s doubled, o+r left single by the coin"},
        {1028, 0, 0, "clendorraran", "o+r doubled, a+r single: the coin"},
        {1020, 0, 0, "hiffava", "h begins a word"},
        {-1, 0, 0, "hassudinti", "a negative seed"},
        {100, 1, 0, "d", "bound 1: one letter"},
        {101, 2, 0, "da", "bound 2: target 1, two letters"},
        {105, 2, 0, "v", "bound 2: grown longer, cut to its first letter"},
        {16, 10, 0, "rabatrend", "cut to one less than the bound"},
        {101, 7, 5, "arrinm", "target 6, between the bounds"},
        {104, 6, 5, "denpr", "no whole number between 5 and 6: the upper bound alone"},
        {100, 0, 12, "papraropparrinredenlabla", "longer than the lower bound"},
    };
    for (const TCas& c : cas) {
        SetRandSeed(c.Graine);
        EXPECT_EQ(TRandomMot::GetMot(c.Max, c.Min), QLatin1String(c.Mot)) << c.Montre;
    }
    // The next words go on from the generator's state.
    SetRandSeed(1044);
    (void)TRandomMot::GetMot(0);
    EXPECT_EQ(TRandomMot::GetMot(0), QStringLiteral("terrebadu"));
}

TEST_F(MotsAleatoires, LesMotsGardentLeursLettresEtLeursLongueurs)
{
    for (const int32_t max : {0, 1, 2, 3, 5, 16, 255, -4}) {
        SetRandSeed(max * 7919);
        for (int i = 0; i < 2000; ++i) {
            const QString mot = TRandomMot::GetMot(max);
            SCOPED_TRACE(mot.toStdString());
            ASSERT_FALSE(mot.isEmpty());
            for (qsizetype k = 0; k < mot.size(); ++k) {
                ASSERT_TRUE(mot[k] >= QLatin1Char('a') && mot[k] <= QLatin1Char('z'));
                // "h" alone begins a word; elsewhere it is the one of "ch".
                if (mot[k] == QLatin1Char('h')) {
                    ASSERT_TRUE(k == 0 || mot[k - 1] == QLatin1Char('c'));
                }
            }
            if (max == 1) {
                ASSERT_EQ(mot.size(), 1);
            } else if (max == 2) {
                ASSERT_LE(mot.size(), 2);
            } else if (max > 0) {
                ASSERT_LE(mot.size(), max);
            } else {
                ASSERT_GE(mot.size(), 2);
            }
        }
    }
}

} // namespace
} // namespace orv
