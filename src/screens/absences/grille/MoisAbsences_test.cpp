// The months of the monthly absence entry: how many tabs a school year has, the dates each tab's
// list covers, and the tab opened the first time.
#include "screens/absences/grille/MoisAbsences.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

double Jour(int AAnnee, int AMois, int AJour)
{
    return EncodeDate(AAnnee, AMois, AJour).Valeur();
}

TEST(MoisAbsences, NombreEtMoisDesOnglets)
{
    struct Cas
    {
        TDateTime Premiere, Derniere;
        int32_t Attendu;
    };
    const Cas cas[] = {
        // September to September: the first and last months both have a tab.
        {EncodeDate(2026, 9, 7), EncodeDate(2027, 9, 4), 13},
        {EncodeDate(2026, 8, 31), EncodeDate(2027, 7, 31), 12},
        // The same month of the same year still counts 13.
        {EncodeDate(2026, 9, 1), EncodeDate(2026, 9, 30), 13},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NombreMoisDansLaBase(c.Premiere, c.Derniere), c.Attendu) << c.Premiere.Valeur();

    const std::vector<TypeMoisOnglet> mois = MoisOnglets(EncodeDate(2026, 9, 7), 13);
    ASSERT_EQ(mois.size(), 13u);
    EXPECT_EQ(mois.front(), (TypeMoisOnglet{2026, 9}));
    EXPECT_EQ(mois[3], (TypeMoisOnglet{2026, 12}));
    EXPECT_EQ(mois[4], (TypeMoisOnglet{2027, 1}));
    EXPECT_EQ(mois.back(), (TypeMoisOnglet{2027, 9}));
}

TEST(MoisAbsences, BornesDesMois)
{
    // The year from Monday 7 September 2026: its last day is 5 September 2027.
    const TDateTime premiere = EncodeDate(2026, 9, 7);
    struct Cas
    {
        int32_t Onglet;
        double Debut, Fin;
    };
    const Cas cas[] = {
        // The first tab starts on the year's first date, not on the first of its month.
        {0, Jour(2026, 9, 7), Jour(2026, 10, 1)},
        // A middle month: up to the last place of its last day (the day before Fin).
        {2, Jour(2026, 11, 1), Jour(2026, 12, 1)},
        {4, Jour(2027, 1, 1), Jour(2027, 2, 1)},
        // The last tab stops at the year's last day.
        {12, Jour(2027, 9, 1), Jour(2027, 9, 5)},
    };
    for (const Cas& c : cas) {
        const TBornesMois b = BornesMois(premiere, c.Onglet);
        EXPECT_EQ(b.Debut.Valeur(), c.Debut) << c.Onglet;
        EXPECT_EQ(b.Fin.Valeur(), c.Fin) << c.Onglet;
    }
}

TEST(MoisAbsences, OngletOuvertLaPremiereFois)
{
    const TDateTime premiere = EncodeDate(2026, 9, 7);
    struct Cas
    {
        TDateTime Aujourdhui;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {EncodeDate(2026, 9, 20), 0},
        {EncodeDate(2026, 12, 18), 3},
        {EncodeDate(2027, 3, 2), 6},
        // After the year, the last tab; before it, the first.
        {EncodeDate(2028, 1, 10), 12},
        {EncodeDate(2026, 3, 1), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OngletMoisInitial(premiere, c.Aujourdhui, 13), c.Attendu) << c.Aujourdhui.Valeur();
}

} // namespace
} // namespace orv
