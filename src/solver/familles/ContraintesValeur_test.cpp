/*
 * Exercises the constraint families that give places weekly values, through whole evaluations
 * rather than by calling the families directly. Each test fills a small base with one course to
 * evaluate and some placed neighbours, runs Evaluer with the families under test, then reads the
 * values of chosen places back through Valeurs. The number of constraints is checked as well,
 * because it shows which families took part.
 */
#include "solver/familles/ContraintesValeur.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/BaseSolveurEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

TypeDomaine SemValeur(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

class ValeursEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Familles{&TMetaContrainteValeurPlace::Classe(), &TMetaContrainteSuperposerTD::Classe()};

    static TypeIntegerParSemaine Valeurs(TEvaluation& AEval, int32_t AJour, int32_t AHoraire, TypeGenreValPlace AGenre)
    {
        TValeurPlaceCours v;
        AEval.GetValeurPlace(TypeCoordGrille::Creer(AJour, AHoraire), v, false);
        return v.Valeurs(AGenre);
    }
};

TEST_F(ValeursEssai, SansValeursDemandeesAucuneFamilleDouce)
{
    // The base stays the same for both evaluations below and only the last argument changes, so
    // the step from 0 to 3 constraints comes from that flag alone.
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof, F.TD1});
    F.CoursPose(F.Place(0, 0), 2, DomainePlein, {F.TD2});
    EXPECT_EQ(F.Evaluer(evalue, Familles, DomainePlein, false)->NombreContraintes(), 0);
    // Wanted: the teacher's and the part's day values, and the attraction of the part.
    EXPECT_EQ(F.Evaluer(evalue, Familles, DomainePlein, true)->NombreContraintes(), 3);
}

TEST_F(ValeursEssai, AttractionDesCoursDeMemeDureeDesAutresParties)
{
    const uint32_t evalue = F.CoursAPoser(2, SemValeur(1, 20), {F.TD1});
    const uint32_t attire = F.CoursPose(F.Place(1, 3), 2, SemValeur(1, 10), {F.TD2});
    F.CoursPose(F.Place(1, 6), 3, SemValeur(1, 10), {F.TD2}); // another length
    // Same length, weeks and part as the attracting course; only its kind, CoursPere, sets it
    // apart, and place 9 must still get no value.
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, F.Place(1, 9), 2, SemValeur(1, 10));
    F.RelationCours(pere, F.TD2, SemValeur(1, 10));
    // The evaluated course itself through the other part.
    F.RelationCours(evalue, F.TD2, SemValeur(1, 20));
    Possede<TEvaluation> e = F.Evaluer(evalue, {&TMetaContrainteSuperposerTD::Classe()}, DomainePlein, true);
    ASSERT_EQ(e->NombreContraintes(), 1);
    TypeIntegerParSemaine attendu{};
    // Week w sits at index w - 1. The evaluated course runs to week 20 but the attracting one
    // stops at week 10, so weeks 11 to 20 must stay 0.
    for (uint32_t w = 1; w <= 10; ++w)
        attendu[w - 1] = 1;
    EXPECT_EQ(Valeurs(*e, 1, 3, TypeGenreValPlace::GVP_NbTDMemeDuree), attendu) << attire;
    for (int32_t h : {0, 6, 9})
        EXPECT_EQ(Valeurs(*e, 1, h, TypeGenreValPlace::GVP_NbTDMemeDuree), TypeIntegerParSemaine{}) << h;
}

TEST_F(ValeursEssai, ValeurDeLaJourneeDuProfesseur)
{
    const uint32_t evalue = F.CoursAPoser(1, SemValeur(1, 2), {F.Prof});
    // The neighbour exists in week 1 only, so v[1] below checks week 2 as a day without a cousin.
    F.CoursPose(F.Place(0, 4), 1, SemValeur(1, 1), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(evalue, {&TMetaContrainteValeurPlace::Classe()}, DomainePlein, true);
    ASSERT_EQ(e->NombreContraintes(), 1);
    // The value of each week comes from the resource-day evaluation with the master's weighting.
    TEvalRess attendu(*F.Base);
    attendu.Initialiser(TypeGenreRessource::Professeur);
    // Mirrors the neighbour placed above: place 4, one place long, week 1.
    attendu.AjouterCousin(4, 1, SemValeur(1, 1));
    const TypePonderationsCalculateur p = TContexteMasterOV::PonderationsParDefaut();
    // Places 3 and 5 touch the cousin at 4, while 0 and 12 lie further off on either side.
    for (int32_t h : {0, 3, 5, 12}) {
        const TypeIntegerParSemaine v = Valeurs(*e, 0, h, TypeGenreValPlace::GVP_AncienneValeurEvalRess);
        EXPECT_EQ(v[0], attendu.ValeurDeLaPlace(uint32_t(h), 1, p, 1)) << h;
        EXPECT_EQ(v[1], attendu.ValeurDeLaPlace(uint32_t(h), 2, p, 1)) << h;
    }
    // Next to its cousin the place is worth more than far from it in week 1.
    EXPECT_NE(Valeurs(*e, 0, 5, TypeGenreValPlace::GVP_AncienneValeurEvalRess)[0],
              Valeurs(*e, 0, 15, TypeGenreValPlace::GVP_AncienneValeurEvalRess)[0]);
}

} // namespace
} // namespace orv
