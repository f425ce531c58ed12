/*
 * Checks what placing and removing a course does to its state, place and weeks, to the courses in
 * its way, to the move marks and to the compaction lock. The tests build a base, act on it through
 * PoserCours, DeposerCours or TPlacementCours, and read the stored courses back, because the
 * number returned by a placement does not prove that the course was placed. The placement switches
 * are reached through free functions and outlive a test, so they are reset around the tests that
 * use them. The last test runs without the evaluation object that the others install.
 */
#include "solver/placement/PlacementCours.h"

#include "business/relations/Compactage.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/testing/EvaluationCoursEssai.h"
#include "solver/testing/BaseSolveurEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseFamillesEssai;

// GoogleTest builds a new fixture object for each test, so every test starts from its own base and
// no course carries over from one test to the next.
class PlacementCoursEssai : public ::testing::Test
{
protected:
    // Resetting on both sides keeps the tests independent of their order: SetUp drops what an
    // earlier test may have left, and TearDown also runs after a failed ASSERT, so a switch
    // written by a test does not leak.
    void SetUp() override { ReinitialiserDrapeauxPlacement(); }
    void TearDown() override { ReinitialiserDrapeauxPlacement(); }

    // The course is returned by value, as stored at the time of the call, so a test has to call
    // this again after each placement to see the change.
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }
    uint32_t NonPlace() const { return F.Base->ParametresTemps()->NONPLACE(); }
    bool Marque(uint32_t ACours) const { return Lire(ACours).Familles.Contient(BitMarqueDeplacement); }
    // Shorthand for the common case: no flags, and no right to remove the courses in the way
    // unless asked. The detailed result is dropped, so tests that need NumCoursPose call
    // PoserCours themselves.
    uint32_t Poser(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines, bool ADeposerGenants = false,
                   uint8_t AFlags = 0)
    {
        TypeResultatPose r;
        return PoserCours(*F.Base, ACours, TypeEtatCours::Pose, APlace, ASemaines, {}, AFlags, DomainePlein,
                          ADeposerGenants, r);
    }

    // Declared before Evaluation, hence built first and destroyed last.
    TBaseFamillesEssai F;
    test::TEvaluationCoursEssai Evaluation{{&TMetaContrainteSuperposition::Classe()},
                                           {&TMetaContrainteSuperposition::Classe()}};
};

TEST_F(PlacementCoursEssai, UnCoursMobileGardeSesPremieresSemainesEtLesPerdQuandIlEstDepose)
{
    // The course may go in weeks 1 to 20 but needs only five of them once it is made mobile below.
    const uint32_t c = F.CoursAPoser(2, TBaseFamillesEssai::Semaines(1, 20), {F.Prof});
    F.ModifierCours(c, [](TypeCours& x) {
        x.CoursMobile = true;
        x.NombreSemaines = 5;
    });
    const uint32_t place = TBaseFamillesEssai::Place(1, 4);

    EXPECT_EQ(Poser(c, place, TBaseFamillesEssai::Semaines(3, 10)), c);
    // The answer is yes for the weeks asked, 3 to 10, although the course holds fewer of them: a
    // mobile course counts as placed there once it has the weeks it needs.
    EXPECT_TRUE(CoursPoseSurSemaines(*F.Base, c, TypeEtatCours::Pose, place, TBaseFamillesEssai::Semaines(3, 10)));
    // Five weeks taken from the start of 3 to 10 give 3, 4, 5, 6 and 7; weeks 8 to 10 stay free.
    EXPECT_EQ(Lire(c).DomaineCours, TBaseFamillesEssai::Semaines(3, 7));
    EXPECT_EQ(Lire(c).Place, place);

    TypeDomaine depose;
    TypeResultatPose r;
    DeposerCours(*F.Base, c, DomainePlein, {}, depose, r);
    EXPECT_EQ(r.NumCoursPose, c);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
    EXPECT_EQ(Lire(c).Place, NonPlace());
    // The weeks of a mobile course were chosen by the placement, so removing it empties them; the
    // next test shows that a fixed course keeps its own.
    EXPECT_TRUE(Lire(c).DomaineCours.EstVide());
}

TEST_F(PlacementCoursEssai, UnCoursFixeDeposeGardeSesSemaines)
{
    const uint32_t c = F.CoursPose(TBaseFamillesEssai::Place(0, 2), 2, TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    TypeDomaine depose;
    TypeResultatPose r;
    // Only weeks 1 to 3 are asked for, out of the ten the course holds.
    DeposerCours(*F.Base, c, TBaseFamillesEssai::Semaines(1, 3), {}, depose, r);
    EXPECT_EQ(depose, TBaseFamillesEssai::Semaines(1, 10)); // a course that cannot be split goes whole
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
    // The weeks survive the removal, so the course can be placed again on the same ones.
    EXPECT_EQ(Lire(c).DomaineCours, TBaseFamillesEssai::Semaines(1, 10));
}

TEST_F(PlacementCoursEssai, DesSemainesHorsDuDomainePotentielNeChangentRienEtLeRefusSeVoit)
{
    const uint32_t c = F.CoursAPoser(2, TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    const uint32_t place = TBaseFamillesEssai::Place(2, 0);
    // Weeks 20 to 30 share nothing with the potential weeks 1 to 10, yet the number returned is
    // the same as after a real placement. A caller has to ask CoursPoseSurSemaines, as the next
    // check does, to learn of the refusal.
    EXPECT_EQ(Poser(c, place, TBaseFamillesEssai::Semaines(20, 30)), c); // the course given, as a success
    EXPECT_FALSE(CoursPoseSurSemaines(*F.Base, c, TypeEtatCours::Pose, place, TBaseFamillesEssai::Semaines(20, 30)));
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
}

// A blocker at the place: (interactive placement, flags, blocker imposed, evict allowed) → placed.
TEST(PlacementCoursGenants, LesGenantsSontDeposesSelonLesDroitsDuPlacement)
{
    struct Cas
    {
        uint8_t Interactif;
        uint8_t Flags;
        bool GenantImpose;
        bool Deposer;
        bool Place;
    };
    // Read in order: without the right to evict, nothing moves; with it, a plain blocker gives
    // way, and so does an imposed one when the placement is interactive. Flag value 2 protects the
    // imposed blocker even then, and a placement that is not interactive never evicts it but still
    // evicts a plain one.
    const Cas cas[] = {
        {1, 0, false, false, false}, {1, 0, false, true, true}, {1, 0, true, true, true},
        {1, 2, true, true, false},   {0, 0, true, true, false}, {0, 0, false, true, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << int(k.Interactif) << " " << int(k.Flags) << " " << k.GenantImpose << " "
                                        << k.Deposer);
        // A new base for each case, since an evicted blocker would change the starting point of
        // the next one.
        TBaseFamillesEssai f;
        test::TEvaluationCoursEssai ev{{&TMetaContrainteSuperposition::Classe()},
                                       {&TMetaContrainteSuperposition::Classe()}};
        PlacementInteractif() = k.Interactif;
        const uint32_t place = TBaseFamillesEssai::Place(0, 4);
        // Blocker and course share the teacher, the place and the weeks, so they collide on all
        // ten weeks.
        const uint32_t genant = f.CoursPose(place, 2, TBaseFamillesEssai::Semaines(1, 10), {f.Prof},
                                            k.GenantImpose ? TypeEtatCours::Impose : TypeEtatCours::Pose);
        const uint32_t c = f.CoursAPoser(2, TBaseFamillesEssai::Semaines(1, 10), {f.Prof});
        TypeResultatPose r;
        const uint32_t pose = PoserCours(*f.Base, c, TypeEtatCours::Pose, place, TBaseFamillesEssai::Semaines(1, 10),
                                         {}, k.Flags, DomainePlein, k.Deposer, r);
        // The check uses the number returned by the placement rather than c, so it follows the
        // course that was really placed.
        EXPECT_EQ(CoursPoseSurSemaines(*f.Base, pose, TypeEtatCours::Pose, place, TBaseFamillesEssai::Semaines(1, 10)),
                  k.Place);
        const TypeCours g = f.Base->XiCours()->Get(genant);
        // The blocker leaves the place exactly when the new course gets it; a refused placement
        // must leave it where it was.
        EXPECT_EQ(g.Place == place, !k.Place);
        if (k.Place) {
            EXPECT_EQ(g.Etat, TypeEtatCours::APoser);
            EXPECT_TRUE(g.EstExtrait);
        }
        // This test has no fixture to reset the switches, so each case does it. A failed EXPECT
        // does not leave the loop, so this line is still reached.
        ReinitialiserDrapeauxPlacement();
    }
}

TEST_F(PlacementCoursEssai, LesGenantsSontDeposesTousOuAucun)
{
    const uint32_t place = TBaseFamillesEssai::Place(0, 4);
    const uint32_t libre = F.CoursPose(place, 2, TBaseFamillesEssai::Semaines(1, 5), {F.Prof});
    const uint32_t impose = F.CoursPose(place, 2, TBaseFamillesEssai::Semaines(6, 10), {F.Prof}, TypeEtatCours::Impose);
    TPlacementCours placement(*F.Base, false, DomainePlein);
    // The removable blocker comes first on purpose: code that removed blockers one at a time would
    // already have taken it out on reaching the imposed one, and the state check below would catch
    // it.
    TypeNumerosEtDomaines genants{{libre, TBaseFamillesEssai::Semaines(1, 5), 1},
                                  {impose, TBaseFamillesEssai::Semaines(6, 10), 1}};
    EXPECT_FALSE(placement.DeposerGenants(999, genants));
    EXPECT_EQ(Lire(libre).Etat, TypeEtatCours::Pose);
    // A course cannot be evicted to make room for itself: the same number is given as the course
    // and as its only blocker, and the call refuses.
    EXPECT_FALSE(placement.DeposerGenants(libre, {{libre, TBaseFamillesEssai::Semaines(1, 5), 1}}));
    EXPECT_EQ(Lire(libre).Etat, TypeEtatCours::Pose);
}

TEST_F(PlacementCoursEssai, LaMarqueDeDeplacementSuitLaPlaceEtLesSemaines)
{
    const uint32_t a = TBaseFamillesEssai::Place(0, 2);
    const uint32_t b = TBaseFamillesEssai::Place(3, 6);
    const uint32_t c = F.CoursPose(a, 2, TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    // The mark compares the course with this former place, so it has to be set before the first
    // move.
    F.ModifierCours(c, [&](TypeCours& x) { x.AnciennePlace = a; });

    Poser(c, b, TBaseFamillesEssai::Semaines(1, 10));
    EXPECT_TRUE(Marque(c));
    Poser(c, a, TBaseFamillesEssai::Semaines(1, 10));
    EXPECT_FALSE(Marque(c)); // back at its former place on the same weeks

    Poser(c, b, TBaseFamillesEssai::Semaines(1, 10));
    // An ASSERT, because the rest of the test shows the mark disappearing and would prove nothing
    // if it were not there.
    ASSERT_TRUE(Marque(c));
    // A request that waits for the next placement, whichever course that is. Placing another
    // course uses it up: the switch returns to 0, the mark of c goes, and the place c holds now,
    // b, becomes its former place.
    EffacerMarquesDeplacement() = 1;
    // Another teacher and the place c has left, so this placement meets no blocker.
    const uint32_t autre = F.CoursAPoser(1, TBaseFamillesEssai::Semaines(1, 10), {F.Prof2});
    Poser(autre, a, TBaseFamillesEssai::Semaines(1, 10));
    EXPECT_EQ(EffacerMarquesDeplacement(), 0);
    EXPECT_FALSE(Marque(c));
    EXPECT_EQ(Lire(c).AnciennePlace, b);
}

TEST_F(PlacementCoursEssai, UnPerePlaceSesFilsEtUnFilsMobilePrendLesPremieresSemainesLibres)
{
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 2,
                                  TBaseFamillesEssai::Semaines(1, 10));
    const uint32_t fils1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2,
                                   TBaseFamillesEssai::Semaines(1, 10));
    const uint32_t fils2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2,
                                   TBaseFamillesEssai::Semaines(1, 10));
    for (uint32_t f : {fils1, fils2}) {
        F.Parente(pere, f);
        // The shared teacher is what sets the two children against each other; without this
        // relation nothing would push the second one to later weeks.
        F.RelationCours(f, F.Prof, TBaseFamillesEssai::Semaines(1, 10));
        F.ModifierCours(f, [](TypeCours& x) {
            x.CoursMobile = true;
            x.NombreSemaines = 3;
        });
    }
    const uint32_t place = TBaseFamillesEssai::Place(1, 0);
    TypeResultatPose r;
    EXPECT_EQ(PoserCours(*F.Base, pere, TypeEtatCours::Pose, place, TBaseFamillesEssai::Semaines(1, 10), {}, 0,
                         DomainePlein, false, r),
              pere);
    EXPECT_EQ(Lire(fils1).DomaineCours, TBaseFamillesEssai::Semaines(1, 3));
    // Each child needs three weeks. The first takes 1 to 3, which occupies the teacher, so the
    // first three weeks left for the second are 4 to 6.
    EXPECT_EQ(Lire(fils2).DomaineCours, TBaseFamillesEssai::Semaines(4, 6));
    EXPECT_EQ(Lire(fils1).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(pere).Etat, TypeEtatCours::Pose);
}

TEST_F(PlacementCoursEssai, LeVerrouDeCompactageEstTenuLeTempsDuPlacement)
{
    // Compared with the level found at the start rather than with zero, so the test holds whatever
    // level it starts from.
    const uint32_t avant = NiveauVerrouillageCompactage();
    {
        // The inner block ends the life of the placement object, which must give back the one
        // level it took.
        TPlacementCours placement(*F.Base, true, DomainePlein);
        EXPECT_EQ(NiveauVerrouillageCompactage(), avant + 1);
    }
    EXPECT_EQ(NiveauVerrouillageCompactage(), avant);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST(PlacementCoursPilote, SansEvaluationInstalleeLesGenantsViennentDuPiloteDEvaluation)
{
    test::TBaseFamillesEssai f;
    // Needed here because this test does not use the fixture; the switches could still hold values
    // from earlier tests.
    ReinitialiserDrapeauxPlacement();
    const uint32_t place = test::TBaseFamillesEssai::Place(2, 6);
    const TypeDomaine semaines = test::TBaseFamillesEssai::Semaines(1, 10);
    const uint32_t genant = f.CoursPose(place, 2, semaines, {f.Prof});
    const uint32_t c = f.CoursAPoser(2, semaines, {f.Prof});
    TypeResultatPose r;
    EXPECT_EQ(DonnerGenantsDirects(*f.Base, c, semaines, place).size(), 1u);
    PoserCours(*f.Base, c, TypeEtatCours::Pose, place, semaines, {}, 0, DomainePlein, false, r);
    // The blocker was reported and eviction was not allowed, so the course stays out; the same
    // call with the right to evict succeeds below.
    EXPECT_FALSE(CoursPoseSurSemaines(*f.Base, r.NumCoursPose, TypeEtatCours::Pose, place, semaines));
    PoserCours(*f.Base, c, TypeEtatCours::Pose, place, semaines, {}, 0, DomainePlein, true, r);
    EXPECT_TRUE(CoursPoseSurSemaines(*f.Base, r.NumCoursPose, TypeEtatCours::Pose, place, semaines));
    EXPECT_EQ(f.Base->XiCours()->Get(genant).Etat, TypeEtatCours::APoser);
}

} // namespace
} // namespace orv
