#include "operations/fiche/FicheCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

std::vector<uint32_t> Places(const TypeOccupation& AOccupation)
{
    std::vector<uint32_t> r;
    for (uint32_t p = 0; p < AOccupation.size() * 32; ++p)
        if (TMethodesBitSet::BitIsIncluded(AOccupation, uint16_t(p)))
            r.push_back(p);
    return r;
}

class DisponibilitesFiche : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Fiche{*F.Base, Contexte};
};

TEST_F(DisponibilitesFiche, OtherPlacedCoursesOccupyTheSheetsOwnNever)
{
    Contexte.CoursProteges = {F.LanguesCours};
    Fiche.AjouterLesCours({F.MathsA});
    const TRubrique* durand = Fiche.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(durand, nullptr);
    // Languages (80) and the imposed course (100); never MathsA itself (0) nor the unplaced one.
    EXPECT_EQ(Places(durand->OccupationRubrique), (std::vector<uint32_t>{80, 81, 100, 101}));
    EXPECT_EQ(Places(durand->OccupationVerrouillee), (std::vector<uint32_t>{100, 101}));
    EXPECT_EQ(Places(durand->OccupationProtegee), (std::vector<uint32_t>{80, 81}));
    const TRubrique* salle = Fiche.ChercherTRubrique(F.Salle101, TypeGenreRubrique::RubSalle);
    ASSERT_NE(salle, nullptr);
    EXPECT_EQ(Places(salle->OccupationRubrique), (std::vector<uint32_t>{60, 61, 100, 101}));
    // Class 6A adds the two placed children of its sport course (44 to 51).
    EXPECT_EQ(Places(Fiche.NbRessourcesOccupees),
              (std::vector<uint32_t>{44, 45, 46, 47, 48, 49, 50, 51, 60, 61, 80, 81, 100, 101}));
}

TEST_F(DisponibilitesFiche, ATwoCourseSheetKeepsThePerRubricSets)
{
    Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    TRubrique* martin = Fiche.ChercherTRubrique(F.Martin, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(martin, nullptr);
    martin->AllouerOccupations();
    TMethodesBitSet::IncludeBit(martin->OccupationRubrique, 7);
    Fiche.MAJDisponibilites();
    EXPECT_EQ(Places(martin->OccupationRubrique), std::vector<uint32_t>{7});
}

TEST_F(DisponibilitesFiche, RoomsOfOneGroupAreComputedOnTheirCumulatedWeeks)
{
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    Fiche.InsererDansLaListe(F.Labo1, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                             TypeGenreRubrique::RubSalle, F.Labo);
    Fiche.InsererDansLaListe(F.Labo2, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(20, 30),
                             TypeGenreRubrique::RubSalle, F.Labo);
    Fiche.InsererDansLaListe(F.Salle101, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(40, 41),
                             TypeGenreRubrique::RubSalle, 0);
    const TypeDomaine attendu(TBaseEssaiVide::Semaines(1, 10).FValeur | TBaseEssaiVide::Semaines(20, 30).FValeur);
    EXPECT_EQ(Fiche.TrouverCumulDomaine(*Fiche.ChercherTRubrique(F.Labo1, TypeGenreRubrique::RubSalle)).Masquee(),
              attendu.Masquee());
    EXPECT_EQ(Fiche.TrouverCumulDomaine(*Fiche.ChercherTRubrique(F.Salle101, TypeGenreRubrique::RubSalle)).Masquee(),
              TBaseEssaiVide::Semaines(40, 41).Masquee());
    // The creation form's sheet without course still computes: room 101 is busy (Maths, Latin, imposed).
    Fiche.MAJDisponibilites();
    EXPECT_FALSE(Places(Fiche.ChercherTRubrique(F.Salle101, TypeGenreRubrique::RubSalle)->OccupationRubrique).empty());
}

} // namespace
} // namespace orv
