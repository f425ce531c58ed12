/*
 * Checks how a course sheet fills the place sets of its rubrics from the other placed courses, and
 * how it combines the rooms of one group. The fixture supplies a base with named courses and
 * resources, and marked places are read back through Places to be compared with literal lists.
 * Rubrics arrive in two ways: through AjouterLesCours, which also refreshes weeks and places, or
 * through InsererDansLaListe on a sheet without course, which needs the creation mode and an
 * explicit MAJDisponibilites.
 */
#include "operations/fiche/FicheCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// Lists the marked places in ascending order, so that a set can be compared with a literal list. A
// word holds 32 places: a set of 4 words is read from 0 to 127.
std::vector<uint32_t> Places(const TypeOccupation& AOccupation)
{
    std::vector<uint32_t> r;
    for (uint32_t p = 0; p < AOccupation.size() * 32; ++p)
        if (TMethodesBitSet::BitIsIncluded(AOccupation, uint16_t(p)))
            r.push_back(p);
    return r;
}

// Fiche is built from the base and the context, so both are declared before it; they are
// constructed first and destroyed last.
class DisponibilitesFiche : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Fiche{*F.Base, Contexte};
};

TEST_F(DisponibilitesFiche, OtherPlacedCoursesOccupyTheSheetsOwnNever)
{
    // Set before the courses are added, because AjouterLesCours ends by computing the sets and
    // asks the context then which courses are protected.
    Contexte.CoursProteges = {F.LanguesCours};
    Fiche.AjouterLesCours({F.MathsA});
    const TRubrique* durand = Fiche.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(durand, nullptr);
    // Languages (80) and the imposed course (100); never MathsA itself (0) nor the unplaced one.
    EXPECT_EQ(Places(durand->OccupationRubrique), (std::vector<uint32_t>{80, 81, 100, 101}));
    // A locked place is an occupied one too: 100 and 101 are in both lists.
    EXPECT_EQ(Places(durand->OccupationVerrouillee), (std::vector<uint32_t>{100, 101}));
    EXPECT_EQ(Places(durand->OccupationProtegee), (std::vector<uint32_t>{80, 81}));
    const TRubrique* salle = Fiche.ChercherTRubrique(F.Salle101, TypeGenreRubrique::RubSalle);
    ASSERT_NE(salle, nullptr);
    // 60 and 61 come from a course that uses the room but not the teacher, so they are missing
    // from Durand's places above.
    EXPECT_EQ(Places(salle->OccupationRubrique), (std::vector<uint32_t>{60, 61, 100, 101}));
    // Class 6A adds the two placed children of its sport course (44 to 51).
    EXPECT_EQ(Places(Fiche.NbRessourcesOccupees),
              (std::vector<uint32_t>{44, 45, 46, 47, 48, 49, 50, 51, 60, 61, 80, 81, 100, 101}));
}

// With two courses MAJDisponibilites computes nothing. Bit 7 is a marker set by hand; a
// recomputation would show by adding places to it or removing it.
TEST_F(DisponibilitesFiche, ATwoCourseSheetKeepsThePerRubricSets)
{
    Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    TRubrique* martin = Fiche.ChercherTRubrique(F.Martin, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(martin, nullptr);
    martin->AllouerOccupations(*F.Base);
    TMethodesBitSet::IncludeBit(martin->OccupationRubrique, 7);
    Fiche.MAJDisponibilites();
    EXPECT_EQ(Places(martin->OccupationRubrique), std::vector<uint32_t>{7});
}

TEST_F(DisponibilitesFiche, RoomsOfOneGroupAreComputedOnTheirCumulatedWeeks)
{
    // Without a course, the sets are computed in this mode alone.
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    // The last argument is the group number. Labo1 and Labo2 share F.Labo and so get the union of
    // their weeks; room 101, inserted with 0, keeps weeks 40 and 41 to itself.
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

TEST_F(DisponibilitesFiche, AMultiRoomResourceIsBusyWhereItsRoomsDoNotSuffice)
{
    // A course needing one room of the group, at Monday 0-1.
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
    // One relation to the group is a need of one room.
    F.RelationCours(cours, F.Labo, DomainePlein);
    // Another course takes two of the three rooms on Friday morning (place 90).
    const uint32_t deux = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 90, 1, DomainePlein);
    // Two relations of one course, to the group and to a room of it, count as two rooms in use.
    // One needed plus two used does not exceed three, so place 90 stays free.
    F.RelationCours(deux, F.Labo, DomainePlein);
    F.RelationCours(deux, F.Labo1, DomainePlein);
    Fiche.AjouterLesCours({cours});
    const TRubrique* labo = Fiche.ChercherTRubrique(F.Labo, TypeGenreRubrique::RubSalle);
    ASSERT_NE(labo, nullptr);
    EXPECT_TRUE(labo->EstUneInfo);
    const uint32_t tp = F.Base->XiCours()->Get(F.TPLabo).Place;
    const std::vector<uint32_t> occupees = Places(labo->OccupationRubrique);
    // The practical work holds the three rooms; one is left on Friday; the course never counts
    // against itself.
    EXPECT_TRUE(std::ranges::find(occupees, tp) != occupees.end());
    EXPECT_TRUE(std::ranges::find(occupees, 90u) == occupees.end());
    EXPECT_TRUE(std::ranges::find(occupees, 0u) == occupees.end());

    // Needing two rooms, the course no longer fits on Friday.
    F.RelationCours(cours, F.Labo2, DomainePlein);
    // The need is now 2, and 2 + 2 exceeds 3. Reactualiser rebuilds the rubric list, so the rubric
    // has to be looked up again.
    Fiche.Reactualiser();
    labo = Fiche.ChercherTRubrique(F.Labo, TypeGenreRubrique::RubSalle);
    ASSERT_NE(labo, nullptr);
    const std::vector<uint32_t> apres = Places(labo->OccupationRubrique);
    EXPECT_TRUE(std::ranges::find(apres, 90u) != apres.end());
    // Counts the rubrics of the group and of Labo2; room 101 is no group and gives 0.
    EXPECT_EQ(Fiche.NombreOccurencesDuGroupeDeSalleNumero(F.Labo), 2);
    EXPECT_EQ(Fiche.NombreOccurencesDuGroupeDeSalleNumero(F.Salle101), 0);
}

TEST_F(DisponibilitesFiche, RoomsOfOneGroupShareTheRubricThatCarriesTheirSets)
{
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    TRubrique* labo1 = Fiche.InsererDansLaListe(F.Labo1, 0, true, false, DomainePlein, TBaseEssaiVide::Semaines(1, 10),
                                                TypeGenreRubrique::RubSalle, F.Labo);
    TRubrique* labo2 = Fiche.InsererDansLaListe(F.Labo2, 0, true, false, DomainePlein,
                                                TBaseEssaiVide::Semaines(20, 30), TypeGenreRubrique::RubSalle, F.Labo);
    // Raises EstUneInfo on both rubrics. The flags are then lowered by hand, which takes the
    // search from the rubric itself to the other one of its group, and finally to none.
    Fiche.MAJDisponibilites();
    EXPECT_EQ(Fiche.TrouverRubriqueDInfo(labo2), labo2);
    labo2->EstUneInfo = false;
    EXPECT_EQ(Fiche.TrouverRubriqueDInfo(labo2), labo1);
    labo1->EstUneInfo = false;
    EXPECT_EQ(Fiche.TrouverRubriqueDInfo(labo2), nullptr);
    // Without a rubric carrying the sets there is nothing to test.
    EXPECT_FALSE(Fiche.LaRessourceAUnCoursVerrouilleOuProtege(labo2, {0, 200}, false));
}

TEST_F(DisponibilitesFiche, LockedAndProtectedCoursesUnderTheSearchedPlaces)
{
    Contexte.CoursProteges = {F.LanguesCours};
    Fiche.AjouterLesCours({F.MathsA});
    // Imposed at 100-101, protected Languages at 80-81.
    const std::pair<TypeInfosDeRecherche, bool> cas[] = {
        {{100, 1}, true}, {{99, 2}, true}, {{80, 2}, true}, {{60, 10}, false}, {{102, 4}, false}};
    // The searched range excludes its end: 99 with length 2 reaches the imposed place 100, while
    // 102 starts just past 101. The range 60 to 69 meets a course in room 101 that is neither
    // locked nor protected.
    for (const auto& [infos, attendu] : cas)
        EXPECT_EQ(Fiche.PresenceCoursVerrouillesOuProteges(infos, false), attendu) << infos.PlaceDeRecherche;

    // A mobile first course with a possible search place never reports them.
    TypeFicheCours mobile(*F.Base, Contexte);
    mobile.AjouterLesCours({F.Mobile});
    TRubrique* martin = mobile.ChercherTRubrique(F.Martin, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(martin, nullptr);
    // Marked by hand, so that the two calls below differ in their last argument alone.
    TMethodesBitSet::IncludeBit(martin->OccupationVerrouillee, 5);
    EXPECT_TRUE(mobile.LaRessourceAUnCoursVerrouilleOuProtege(martin, {5, 1}, false));
    EXPECT_FALSE(mobile.LaRessourceAUnCoursVerrouilleOuProtege(martin, {5, 1}, true));
}

} // namespace
} // namespace orv
