#include "business/evaluation/EvalRess.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using P = TypeGenrePonderationCalculateur;

TypeDomaine SemainesEval(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// 8 places a day over 2 days; lunch break from place 4 to place 6.
TypeGrilleEvalRess GrilleAvecDemiPension()
{
    TypeGrilleEvalRess g;
    g.PlacesParJour = 8;
    g.NombreJours = 2;
    g.DemiPensionActive = true;
    g.DebutDemiPension = 4;
    g.FinDemiPension = 6;
    g.PlaceDemiJournee = 5;
    return g;
}

struct Attendu
{
    uint8_t TrouAvant, TrouApres, DistCours;
    bool Avant, Apres;
};

void VerifierJour(const TEvalRess& AEval, uint32_t APremiere, uint32_t ASemaine, const std::vector<Attendu>& AAttendus)
{
    for (uint32_t i = 0; i < AAttendus.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "place " << APremiere + i << ", semaine " << ASemaine);
        const TEvalRess::TypeEntreePlace& e = AEval.Entree(APremiere + i);
        const Attendu& a = AAttendus[i];
        EXPECT_EQ(e.TrouAvant[ASemaine - 1], a.TrouAvant);
        EXPECT_EQ(e.TrouApres[ASemaine - 1], a.TrouApres);
        EXPECT_EQ(e.DistCours[ASemaine - 1], a.DistCours);
        EXPECT_EQ((e.Avant >> ASemaine) & 1, uint64_t(a.Avant));
        EXPECT_EQ((e.Apres >> ASemaine) & 1, uint64_t(a.Apres));
    }
}

TEST(EvalRess, LesPartiesDuJourSuiventLaPauseDeMidi)
{
    TEvalRess e(GrilleAvecDemiPension());
    e.Initialiser(TypeGenreRessource::Classe);
    EXPECT_EQ(e.Nombre(), 16u);
    ASSERT_EQ(e.NombreBreaks(), 4);
    EXPECT_EQ(e.Break(1), 4u);
    EXPECT_EQ(e.Break(2), 6u);
    EXPECT_EQ(e.Break(3), 8u);
    const std::vector<Attendu> jourLibre = {{0, 3, 0, false, false}, {1, 2, 0, false, false}, {2, 1, 0, false, false},
                                            {3, 0, 0, false, false}, {0, 1, 0, false, false}, {1, 0, 0, false, false},
                                            {0, 1, 0, false, false}, {1, 0, 0, false, false}};
    VerifierJour(e, 0, 1, jourLibre);
    VerifierJour(e, 8, 52, jourLibre);

    // Without lunch break: the half-day cuts the day.
    TypeGrilleEvalRess sansPause = GrilleAvecDemiPension();
    sansPause.DemiPensionActive = false;
    TEvalRess demiJournee(sansPause);
    ASSERT_EQ(demiJournee.NombreBreaks(), 3);
    EXPECT_EQ(demiJournee.Break(1), 5u);
    // A cut at or after the end of the day is ignored.
    sansPause.PlaceDemiJournee = 12;
    EXPECT_EQ(TEvalRess(sansPause).NombreBreaks(), 2);
}

TEST(EvalRess, UnCousinRenseigneSonJourEtPasLesAutres)
{
    TEvalRess e(GrilleAvecDemiPension());
    e.Initialiser(TypeGenreRessource::Classe);
    e.AjouterCousin(2, 2, SemainesEval(3, 4));
    VerifierJour(e, 0, 3,
                 {{0, 1, 1, false, true}, {1, 0, 0, false, true}, {0, 0, 0, true, true}, {0, 0, 0, true, true},
                  {0, 1, 0, true, false}, {1, 0, 1, true, false}, {0, 1, 2, true, false}, {1, 0, 3, true, false}});
    // Another week, another day: as before.
    VerifierJour(e, 0, 5, {{0, 3, 0, false, false}, {1, 2, 0, false, false}});
    VerifierJour(e, 8, 3, {{0, 3, 0, false, false}, {1, 2, 0, false, false}, {2, 1, 0, false, false}});
}

TEST(EvalRess, UneOccupationAuDelaDeLaSemaineEstCoupee)
{
    TEvalRess e(GrilleAvecDemiPension());
    e.Initialiser(TypeGenreRessource::Professeur);
    // Places 14 to 20 of a week of 16: kept up to place 15.
    e.AjouterIndisponibilite(14, 20, SemainesEval(1, 1));
    e.AjouterCousin(15, 4, SemainesEval(2, 2));
    e.AjouterCousin(40, 2, SemainesEval(2, 2)); // wholly outside: nothing
    EXPECT_EQ(e.Entree(15).TrouAvant[0], 0);
    EXPECT_EQ(e.Entree(14).TrouApres[0], 0);
    EXPECT_EQ(e.Entree(13).TrouApres[0], 0);
    EXPECT_TRUE((e.Entree(15).Avant >> 2) & 1);
    EXPECT_EQ(e.Entree(14).DistCours[1], 0);
    EXPECT_TRUE((e.Entree(14).Apres >> 2) & 1);
    // A course that would end past the week reads the week's last place: stretch of 2 there,
    // (1 + 0 - 4 - 4 - 100) × 1.
    TypePonderationsCalculateur pd;
    pd[P::Regroupement] = 1;
    EXPECT_EQ(e.ValeurDeLaPlace(15, 3, pd, 4), -107);
}

TEST(EvalRess, UneIndisponibiliteRaccourcitLesDistances)
{
    TEvalRess e(GrilleAvecDemiPension());
    e.Initialiser(TypeGenreRessource::Professeur);
    e.AjouterCousin(0, 1, SemainesEval(1, 1));
    // Places 1..7 are 0 to 6 places from the cousin. An unavailability at place 3 lies between
    // the cousin and the places after it, which get nearer; the places before it keep theirs.
    e.AjouterIndisponibilite(3, 3, SemainesEval(1, 1));
    EXPECT_EQ(e.Entree(1).DistCours[0], 0);
    EXPECT_EQ(e.Entree(2).DistCours[0], 1);
    EXPECT_EQ(e.Entree(3).TrouAvant[0], 0);
    EXPECT_EQ(e.Entree(2).TrouApres[0], 0);
    EXPECT_EQ(e.Entree(1).TrouApres[0], 1);
    EXPECT_EQ(e.Entree(4).DistCours[0], 2); // 3 - 1, after the unavailability
}

class ValeurDeLaPlaceEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPd[P::Regroupement] = 2;
        FPd[P::TrouProf] = 3;
        FPd[P::TrouClasse] = 5;
        FPd[P::DemiHeureStupide] = 7;
        FEval.Initialiser(TypeGenreRessource::Professeur);
    }
    TEvalRess FEval{GrilleAvecDemiPension()};
    TypePonderationsCalculateur FPd;
};

TEST_F(ValeurDeLaPlaceEssai, LesTermesDeLaValeur)
{
    // No cousin: place 0, duration 1 in the part [0,4): trou 4, apres 3:
    // (0 + 9 - 16 - 0 - 100) × 2.
    EXPECT_EQ(FEval.ValeurDeLaPlace(0, 1, FPd, 1), (0 + 9 - 16 - 100) * 2);
    // An even course at an odd place gets the half-hour term; at an even place it does not.
    const int32_t pair = FEval.ValeurDeLaPlace(2, 1, FPd, 2);
    const int32_t impair = FEval.ValeurDeLaPlace(1, 1, FPd, 2);
    EXPECT_EQ(pair, (4 + 0 - 16 - 100) * 2);
    EXPECT_EQ(impair, 700 + (1 + 1 - 16 - 100) * 2);

    // Cousins before and after in the same day: -k × d × 100 plus the half-hour term.
    FEval.AjouterCousin(0, 1, SemainesEval(2, 2));
    FEval.AjouterCousin(3, 1, SemainesEval(2, 2));
    EXPECT_EQ(FEval.ValeurDeLaPlace(1, 2, FPd, 2), 700 - 3 * 2 * 100);
    EXPECT_EQ(FEval.ValeurDeLaPlace(2, 2, FPd, 1), -3 * 1 * 100);

    // A class takes the class weight.
    TEvalRess classe(GrilleAvecDemiPension());
    classe.Initialiser(TypeGenreRessource::Classe);
    classe.AjouterCousin(0, 1, SemainesEval(2, 2));
    classe.AjouterCousin(3, 1, SemainesEval(2, 2));
    EXPECT_EQ(classe.ValeurDeLaPlace(2, 2, FPd, 1), -5 * 100);

    // Outside the week or the year: 0.
    EXPECT_EQ(FEval.ValeurDeLaPlace(16, 1, FPd, 1), 0);
    EXPECT_EQ(FEval.ValeurDeLaPlace(0, 53, FPd, 1), 0);
    EXPECT_EQ(FEval.ValeurDeLaPlace(0, 0, FPd, 1), 0);
}

TEST_F(ValeurDeLaPlaceEssai, LaValeurEstBorneeA32766)
{
    struct Cas
    {
        int32_t Demi; // the half-hour weight: the value is Demi × 100 + the rest
        int32_t Attendu;
    };
    // Place 1 of a course of 2 places at week 1, no cousin, no grouping weight: only the
    // half-hour term remains.
    FPd[P::Regroupement] = 0;
    const Cas cas[] = {{400, 32766}, {-400, -32766}, {327, 32700}};
    for (const Cas& c : cas) {
        FPd[P::DemiHeureStupide] = c.Demi;
        FEval.Initialiser(TypeGenreRessource::Professeur); // empties the cache too
        EXPECT_EQ(FEval.ValeurDeLaPlace(1, 1, FPd, 2), c.Attendu) << c.Demi;
    }
    // Next to a cousin at place 0, place 3 (2 places away, stretch of 3, no room after) is
    // worth 200 × TrouProf - 9 × Regroupement: 32767 itself is kept, 32776 is not.
    struct CasCousin
    {
        int32_t Regroupement;
        int32_t Attendu;
    };
    for (const CasCousin& c : {CasCousin{-63, 32767}, CasCousin{-64, 32766}, CasCousin{63, 32200 - 567}}) {
        TypePonderationsCalculateur pd;
        pd[P::TrouProf] = 161;
        pd[P::Regroupement] = c.Regroupement;
        FEval.Initialiser(TypeGenreRessource::Professeur);
        FEval.AjouterCousin(0, 1, SemainesEval(1, 1));
        EXPECT_EQ(FEval.ValeurDeLaPlace(3, 1, pd, 1), c.Attendu) << c.Regroupement;
    }
}

TEST_F(ValeurDeLaPlaceEssai, LeCacheRepondSansRelireLesPoids)
{
    FEval.AjouterCousin(0, 1, SemainesEval(10, 10));
    const int32_t premiere = FEval.ValeurDeLaPlace(2, 1, FPd, 1);
    // Another week whose five values are identical, with other weights: the cached answer.
    TypePonderationsCalculateur autres = FPd;
    autres[P::Regroupement] = 1000;
    EXPECT_EQ(FEval.ValeurDeLaPlace(2, 2, autres, 1), premiere);
    // Week 10 has a cousin before: not the same key, computed again.
    EXPECT_NE(FEval.ValeurDeLaPlace(2, 10, autres, 1), premiere);
}

} // namespace
} // namespace orv
