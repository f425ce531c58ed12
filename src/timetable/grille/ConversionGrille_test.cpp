/*
 * Checks the conversion of place intervals between time grids and the nested counter that suspends
 * stamping. The fixture records one former grid in the process-wide state, the cases set the new
 * grid on the fixture's time parameters, and the state is cleared afterwards so that it does not
 * leak into other tests.
 */
#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "core/objet/MetaClasse.h"
#include "domain/temps/ParametresTemps.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The former grid: 10 places a day, 2 an hour, Monday to Friday; the new grid is set per case.
class ConversionGrilleEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConversionGrilleHoraire().Reinitialiser();
        TConversionGrilleHoraire& c = ConversionGrilleHoraire();
        c.AnciennesPlacesParJour = 10;
        c.AnciennesPlacesParHeure = 2;
        c.AnciensJoursOuvres.SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        FTemps = Creer<TParametresTemps>();
        FTemps->Initialiser();
    }
    void TearDown() override { ConversionGrilleHoraire().Reinitialiser(); }

    void NouvelleGrille(uint32_t APlacesParJour, uint32_t AHeuresParJour, TypeEnsembleJoursOV AJours)
    {
        // The places per hour are not set directly but follow from these two: 20 places over 5
        // hours give 4 an hour.
        FTemps->FPlacesParJour = APlacesParJour;
        FTemps->FHeuresParJour = AHeuresParJour;
        FTemps->JoursOuvres().SetValeur(AJours);
    }

    Possede<TParametresTemps> FTemps;
};

} // namespace

TEST_F(ConversionGrilleEssai, IntervallesDeplacesVersLaNouvelleGrille)
{
    struct Cas
    {
        const char* Nom;
        uint32_t PlacesParJour, HeuresParJour;
        TypeEnsembleJoursOV Jours;
        uint32_t Debut, Fin;
        bool Garde;
        uint32_t NouveauDebut, NouvelleFin;
    };
    const TypeEnsembleJoursOV lundiVendredi{1, 2, 3, 4, 5};
    // Former places are numbered through the week, 10 a day, so 13 is Tuesday, rank 3. With 4
    // places an hour it becomes 20 + 4 * 3 / 2 = 26, and an end at 15 becomes 20 + 4 * 5 / 2 = 30.
    const Cas cas[] = {
        {"same grid, Tuesday 3..5", 10, 5, lundiVendredi, 13, 15, true, 13, 15},
        {"twice the places per hour", 20, 5, lundiVendredi, 13, 15, true, 26, 30},
        {"Monday no longer worked: the start moves to Tuesday", 10, 5, {2, 3, 4, 5}, 3, 15, true, 0, 5},
        {"Friday no longer worked: the end moves back to Thursday", 10, 5, {1, 2, 3, 4}, 33, 45, true, 33, 39},
        {"a day no longer worked alone", 10, 5, {1, 3, 4, 5}, 12, 17, false, 0, 0},
        {"half the places per hour", 5, 5, lundiVendredi, 14, 17, true, 7, 8},
        {"an end on the first place of a day ends the day before", 20, 5, lundiVendredi, 13, 20, true, 26, 39},
        {"a start past the new day moves to the next day", 4, 4, lundiVendredi, 9, 13, true, 4, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        NouvelleGrille(c.PlacesParJour, c.HeuresParJour, c.Jours);
        uint32_t debut = c.Debut, fin = c.Fin;
        EXPECT_EQ(ConvertirIntervalleGrille(debut, fin, *FTemps), c.Garde);
        // A refused interval may be left half converted, so the places are compared just for the
        // kept cases.
        if (c.Garde) {
            EXPECT_EQ(debut, c.NouveauDebut);
            EXPECT_EQ(fin, c.NouvelleFin);
        }
    }
}

TEST_F(ConversionGrilleEssai, AncienneGrilleInconnueOuPlaceHorsSemaine)
{
    NouvelleGrille(10, 5, TypeEnsembleJoursOV{1, 2, 3, 4, 5});
    // 50 / 10 gives day 5, while the five former days are numbered 0 to 4.
    uint32_t debut = 50, fin = 52;
    EXPECT_FALSE(ConvertirIntervalleGrille(debut, fin, *FTemps)) << "past the former week";
    ConversionGrilleHoraire().Reinitialiser();
    // Both places would be valid in the former grid, so the refusal can come just from the cleared
    // state.
    debut = 3;
    fin = 4;
    EXPECT_FALSE(ConvertirIntervalleGrille(debut, fin, *FTemps)) << "no former grid: no division by zero";
}

TEST(MarquageModificationsEssai, CompteurImbrique)
{
    ReinitialiserMarquageModifications();
    EXPECT_TRUE(MarquageModificationsAutorise());
    AutoriserMarquageModifications(false);
    AutoriserMarquageModifications(false);
    AutoriserMarquageModifications(true);
    EXPECT_FALSE(MarquageModificationsAutorise());
    AutoriserMarquageModifications(true);
    EXPECT_TRUE(MarquageModificationsAutorise());
    // Lifting at 0 changes nothing, so the next suspension brings the counter to 1; had it gone
    // below 0, stamping would still be allowed here.
    AutoriserMarquageModifications(true);
    AutoriserMarquageModifications(false);
    EXPECT_FALSE(MarquageModificationsAutorise()) << "the counter never goes below 0";
    ReinitialiserMarquageModifications();
}
