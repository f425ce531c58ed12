/*
 * Checks how a combo box of working days is filled, how a date follows the chosen day, and how
 * that choice becomes a week and place. The fixture supplies one grid, a context that reads that
 * grid through closures, and one box whose change events are counted. The first two tests need
 * only the grid and the box. The last two also pass the context and a set of weeks, and read the
 * resulting position.
 */
#include "screens/periode/PeriodeComboDate.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "core/objet/MetaClasse.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// A grid of Monday 31 August 2026, Monday to Friday, 20 places a day (100 a week), and the
// context a base binds to it.
class PeriodeComboDate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGrille = Creer<TParametresTemps>();
        FGrille->FPremiereDate = EncodeDate(2026, 8, 31);
        FGrille->JoursOuvres().SetValeur(JoursLundiAVendredi);
        TParametresTemps* g = FGrille.get();
        // The closures and FJoursOuvres point into the grid that FGrille owns, so they hold only
        // while that grid lives.
        FContexte.PlacesParSemaine = [g] { return g->PlacesParSemaine(); };
        FContexte.PremiereDate = [g] { return g->PremiereDate(); };
        FContexte.PlacesParJour = [g] { return g->PlacesParJour(); };
        FContexte.FJoursOuvres = &g->JoursOuvres();
        // Counts the change events of the box, so a test can prove that filling it from code fires
        // none.
        FBoite.OnChange = [this] { ++FEvenements; };
    }

    // The date of a day (1 Monday) of a week.
    TDateTime Jour(uint32_t ASemaine, int AJour) const
    {
        // Week 1, day 1 is the grid's first date. Jour(5, 4) adds 7 × 4 + 3 = 31 days to 31
        // August, giving 1 October 2026.
        return TDateTime(FGrille->PremiereDate().Valeur() + 7.0 * (ASemaine - 1) + (AJour - 1));
    }

    // Declared before FContexte, so it is destroyed after the closures that point into it.
    Possede<TParametresTemps> FGrille;
    TParametresSemaineEtPlace FContexte;
    TSXbsSkinComboBox FBoite;
    int FEvenements = 0;
};

TEST_F(PeriodeComboDate, LaBoiteListeLesJoursOuvresDeLaSemaineSansEvenement)
{
    RemplirComboJoursOuvres(FBoite, *FGrille, 2, 3);
    ASSERT_EQ(FBoite.count(), 5);
    EXPECT_TRUE(FBoite.isEnabled());
    EXPECT_EQ(FBoite.ItemIndex(), 2) << "Wednesday";
    EXPECT_TRUE(FBoite.itemText(0).contains(QStringLiteral("7 septembre 2026"))) << FBoite.itemText(0).toStdString();
    EXPECT_EQ(FEvenements, 0);

    RemplirComboJoursOuvres(FBoite, *FGrille, 2, 6);
    EXPECT_EQ(FBoite.ItemIndex(), 4) << "a Saturday is not worked: the last day is chosen";

    RemplirComboJoursOuvres(FBoite, *FGrille, 0, 1);
    EXPECT_EQ(FBoite.count(), 0);
    EXPECT_FALSE(FBoite.isEnabled()) << "week 0 empties and disables the box";
}

TEST_F(PeriodeComboDate, LaDateSuitLeJourChoisiEtNePrecedeJamaisLeMinimum)
{
    TDateTime debut = 0;
    // The date is 0, so day 1 of week 3 is taken: 14 days after 31 August, 14 September.
    InitialiserComboDate(FBoite, *FGrille, 1, 3, 0, debut);
    EXPECT_EQ(debut.Valeur(), Jour(3, 1).Valeur()) << "the default day of the week";

    // Only the weekday is kept: 66 days after the first date becomes 31, the Thursday of week 5.
    TDateTime fin = Jour(10, 4);  // a Thursday, taken in the week of the box
    InitialiserComboDate(FBoite, *FGrille, 5, 5, 0, fin);
    EXPECT_EQ(fin.Valeur(), Jour(5, 4).Valeur());
    EXPECT_EQ(FBoite.ItemIndex(), 3);

    // An end before the start takes the start, and the box shows the start's day.
    const TDateTime depart = Jour(5, 5);
    TDateTime avant = Jour(5, 2);
    InitialiserComboDate(FBoite, *FGrille, 5, 5, depart, avant);
    EXPECT_EQ(avant.Valeur(), depart.Valeur());
    EXPECT_EQ(FBoite.ItemIndex(), 4);

    // The date is not 0, so a change made by the week 0 call would show.
    TDateTime inchangee = Jour(4, 2);
    InitialiserComboDate(FBoite, *FGrille, 1, 0, 0, inchangee);
    EXPECT_EQ(inchangee.Valeur(), Jour(4, 2).Valeur()) << "week 0 leaves the date";
    EXPECT_FALSE(FBoite.isEnabled());
}

TEST_F(PeriodeComboDate, LesBornesDeLaPeriode)
{
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 7);
    TDateTime date = 0;

    InitialiserComboDate(FBoite, *FGrille, 1, 3, 0, date);
    TypeSemaineEtPlace debut;
    DonnerDebutPeriodeComboDate(FBoite, &FContexte, semaines, debut);
    EXPECT_EQ(debut.Semaine, 3u);
    EXPECT_EQ(debut.Place, 0u) << "first place of the first working day";
    EXPECT_EQ(debut.Parametres, &FContexte);

    RemplirComboJoursOuvres(FBoite, *FGrille, 3, 3);
    DonnerDebutPeriodeComboDate(FBoite, &FContexte, semaines, debut);
    // Wednesday is entry 2, counted from 0: 2 × 20 places = 40.
    EXPECT_EQ(debut.Place, 40u);

    RemplirComboJoursOuvres(FBoite, *FGrille, 7, 5);
    TypeSemaineEtPlace fin;
    DonnerFinPeriodeComboDate(FBoite, &FContexte, semaines, fin);
    EXPECT_EQ(fin.Semaine, 7u);
    // Friday is entry 4: it starts at 4 × 20 = 80 and its last place is 80 + 19.
    EXPECT_EQ(fin.Place, 99u) << "last place of the last working day";

    RemplirComboJoursOuvres(FBoite, *FGrille, 7, 1);
    DonnerFinPeriodeComboDate(FBoite, &FContexte, semaines, fin);
    EXPECT_EQ(fin.Place, 19u) << "last place of Monday";
}

TEST_F(PeriodeComboDate, SansSemaineAfficheeLaPositionResteEnSemaineUnPlaceZero)
{
    TParametresSemaineEtPlace autre;
    // Both functions have the same signature, so one loop covers the start and the end of the
    // period.
    for (auto donner : {&DonnerDebutPeriodeComboDate, &DonnerFinPeriodeComboDate}) {
        TypeSemaineEtPlace p;
        // Week 9 and place 33 differ from the expected 1 and 0, so the checks prove that both
        // fields are written.
        p.Semaine = 9;
        p.Place = 33;
        p.Parametres = &autre;
        donner(FBoite, &FContexte, DomaineVide, p);
        EXPECT_EQ(p.Semaine, 1u);
        EXPECT_EQ(p.Place, 0u);
        EXPECT_EQ(p.Parametres, &autre) << "the caller's grid stays";
    }
}

} // namespace

} // namespace orv
