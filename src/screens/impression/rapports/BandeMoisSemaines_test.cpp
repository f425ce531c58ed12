// The band of months over week columns as a case table (the year starting on Monday 7 September
// 2026): a month ending inside a week splits that column after its last day there, a week after a
// gap that starts a new month closes the open one at the column's edge, a month ending on the
// first day of a week, the edge rounded once from sixths of the column, the last month closed at the last
// column's right edge.

#include "screens/impression/rapports/BandeMoisSemaines.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {

namespace {

// Columns side by side from x = 100, each ALargeur wide, on the line from 0 to 20.
std::vector<TColonneSemaineMois> Colonnes(const std::vector<uint32_t>& ASemaines, int32_t ALargeur)
{
    std::vector<TColonneSemaineMois> c;
    int32_t x = 100;
    for (const uint32_t s : ASemaines) {
        c.push_back({TRect{x, 0, x + ALargeur, 20}, s});
        x += ALargeur;
    }
    return c;
}

std::string Decrire(const std::vector<TBandeMois>& ABandes)
{
    std::string s;
    for (const TBandeMois& b : ABandes)
        s += std::to_string(b.Mois) + ":" + std::to_string(b.Cellule.Left) + "-" + std::to_string(b.Cellule.Right) + " ";
    return s;
}

TEST(BandeMoisSemaines, BandesParCas)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Semaines;
        int32_t Largeur;
        const char* Attendu;
    };
    const TCas cas[] = {
        // Week 4 runs from 28 September to 4 October: 3 days of September, 10 pixels each.
        {"month ending inside a week", {1, 2, 3, 4, 5}, 60, "9:100-310 10:310-400 "},
        // Week 2 is in September, week 9 from 2 November: no October at all.
        {"gap to a new month", {2, 9}, 60, "9:100-160 11:160-220 "},
        // Week 13 starts on Monday 30 November: one day of November.
        {"month ending on a week's first day", {13}, 60, "11:100-110 12:110-160 "},
        // Week 21 ends on 31 January, week 22 starts on 1 February.
        {"month ending with its week", {21, 22}, 60, "1:100-160 2:160-220 "},
        // Three days of a 64-pixel column end at round(64 × 3 / 6) = 32, not at 3 × round(64 / 6) = 33.
        {"edge rounded once", {4}, 64, "9:100-132 10:132-164 "},
        {"one month only", {1, 2}, 60, "9:100-220 "},
        {"no column", {}, 60, ""},
    };
    const QDate premiere(2026, 9, 7);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::vector<TBandeMois> bandes = BandesMoisSemaines(Colonnes(c.Semaines, c.Largeur), premiere);
        EXPECT_EQ(Decrire(bandes), c.Attendu);
        for (const TBandeMois& b : bandes) {
            EXPECT_EQ(b.Cellule.Top, 0);
            EXPECT_EQ(b.Cellule.Bottom, 20);
        }
    }
}

} // namespace

} // namespace orv
