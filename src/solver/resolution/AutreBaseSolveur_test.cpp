// The solver run over a base that is not the process's current one: the evaluation, the
// placement, the course checks and the failure resolution read and change the base they are
// handed, and the current base keeps its courses and its cursor.
#include "solver/resolution/ResolutionEchecs.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/operations/VerificationsCours.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/BaseOVEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv {
namespace {

using Essai = test::TBaseFamillesEssai;

// What a course of the current base must keep. The defaulted comparison covers the three fields,
// so two lists of these can be compared whole.
struct TypeEtatCoursVu
{
    TypeEtatCours Etat = TypeEtatCours::APoser;
    uint32_t Place = 0;
    TypeDomaine Semaines;
    friend bool operator==(const TypeEtatCoursVu&, const TypeEtatCoursVu&) = default;
};

// The current base (rank 0) holds two courses of its teacher; the second base (rank 1) holds
// its own teacher, a course placed at P0 and a failed course of the same teacher, numbered
// beyond the current base's courses so that a read in the wrong base finds nothing.
class SolveurAutreBase : public ::testing::Test
{
protected:
    // The order matters: the current base gets its courses first, then the second base is created
    // and filled, and the snapshot comes last, once the cursor is placed.
    void SetUp() override
    {
        // Reset here and again in TearDown, so that placement flags left by one test do not reach
        // another.
        ReinitialiserDrapeauxPlacement();
        DansCourante = {F.CoursPose(Essai::Place(1, 3), 1, Semaines, {F.Prof}), F.CoursAPoser(1, Semaines, {F.Prof})};
        Seconde.emplace(F);
        // From here on S fills the second base, while F keeps writing to the current one.
        S.Base = Seconde->Base;
        // If the second base had become the current one, the tests would pass without proving
        // anything.
        ASSERT_NE(DonnerBaseXiOVCourante(), S.Base);
        TParametresTemps* temps = S.Base->ParametresTemps();
        Transactions = CreerPartage<test::TBaseTransEssai>(S.Base);
        TSetupBaseXi::SetBaseTrans(S.Base, IPtr<IBaseTrans>(Transactions.get()));

        const uint32_t prof = S.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Autre"));
        // The <= creates one filler more than the current base has courses, three for two. If
        // numbers run from 1, the current base holds 1 and 2, the fillers take 1 to 3, and the two
        // courses that matter get 4 and 5. The fillers cannot be placed, so they stay out of the
        // failed list.
        for (size_t i = 0; i <= DansCourante.size(); ++i)
            (void)S.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::NonPlacable, 0, 1, Semaines);
        // Same teacher and same ten weeks as the failed course, which makes P0 impossible for it
        // over the whole period.
        Occupant = S.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, P0, 1, Semaines);
        S.RelationCours(Occupant, prof, Semaines);
        Echec = S.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::EnEchec, 0, 1, Semaines);
        S.RelationCours(Echec, prof, Semaines);
        // A local copy, which takes effect in the base through ModifierCS.
        TypeCours e = S.Base->XiCours()->Get(Echec);
        e.EstExtrait = true;
        S.Base->XiCours()->ModifierCS(Echec, e);
        // Only this start place is left to the failed course outside P0.
        for (uint32_t p = 0; p < temps->NONPLACE(); ++p)
            if (p != P0 && p != P1) {
                // One row for each closed place, with start and end equal. P0 gets no row although
                // it is not usable: there the occupant must be the obstacle, not an
                // unavailability.
                TypeDisponibiliteCours d;
                S.Base->XiDisponibiliteCours()->InitialiserArticle(d);
                d.NumeroCours = Echec;
                d.PlaceDebut = p;
                d.PlaceFin = p;
                d.DomaineDisponibilite = DomainePlein;
                d.Genre = TypeGenreDisponibilite::GRDisponibilite;
                (void)S.Base->XiDisponibiliteCours()->CreerCS(d);
            }
        // Checks what the fillers were for: neither number exists in the current base, so a read
        // there by mistake cannot find a course that looks right.
        ASSERT_FALSE(F.Base->XiCours()->Existe(Occupant));
        ASSERT_FALSE(F.Base->XiCours()->Existe(Echec));
        // Puts the current base's cursor on a known course, which the test expects to find there
        // after each case.
        ASSERT_TRUE(F.Base->XiCours()->_Courant()->Acceder(DansCourante[0]));
        Avant = EtatCourante();
    }
    void TearDown() override
    {
        // The transaction object is detached while its base still exists; only then is the second
        // base destroyed, ahead of F, from which it was built.
        TSetupBaseXi::SetBaseTrans(S.Base, nullptr);
        Seconde.reset();
        ReinitialiserDrapeauxPlacement();
    }

    std::vector<TypeEtatCoursVu> EtatCourante() const
    {
        // Reads through F.Base and not S.Base, since the snapshot is about the base the solver
        // must leave alone.
        std::vector<TypeEtatCoursVu> r;
        for (uint32_t c : DansCourante) {
            const TypeCours x = F.Base->XiCours()->Get(c);
            r.push_back({x.Etat, x.Place, x.DomaineCours});
        }
        return r;
    }
    TypeCours Lire(uint32_t ACours) const { return S.Base->XiCours()->Get(ACours); }

    static inline const TypeDomaine Semaines = Essai::Semaines(1, 10);
    static inline const uint32_t P0 = Essai::Place(0, 2);
    static inline const uint32_t P1 = Essai::Place(2, 5);

    Essai F;
    // Optional so that it can be created in SetUp after the current base's courses and destroyed
    // at a chosen point in TearDown.
    std::optional<test::TBaseEssaiSeconde> Seconde;
    test::TRemplissageBaseEssai S;
    IPtr<test::TBaseTransEssai> Transactions;
    std::vector<uint32_t> DansCourante;
    uint32_t Occupant = 0, Echec = 0;
    std::vector<TypeEtatCoursVu> Avant;
};

// The cases share one fixture and run in order. The first four must leave the failed course
// unplaced, because the last one resolves it at P1; moving that case earlier would break the
// others.
TEST_F(SolveurAutreBase, LeSolveurTravailleSurLaBaseDonneeEtLaisseLaCourante)
{
    const TypePonderationsCalculateur ponderations = TContexteMasterOV::PonderationsParDefaut();
    const struct
    {
        const char* Nom;
        // The base comes as a parameter, as in the solver's own functions, so each case states
        // which base it works on.
        std::function<void(TBaseXiOV&)> Verifier;
    } cas[] = {
        {"meilleure place",
         [&](TBaseXiOV& ABase) {
             TypeEvaluationCours r;
             EvaluerMeilleurePlace(ABase, Echec, Semaines, nullptr, false, 0, ponderations, r);
             EXPECT_EQ(r.NumeroCours, Echec);
             EXPECT_TRUE(r.MeilleurePlacePossible);
             // P1 is the one place left: P0 is held by the teacher's other course and the rest are
             // closed by the availability rows.
             EXPECT_EQ(r.MeilleurePlace, P1);
         }},
        {"places et diagnostic",
         [&](TBaseXiOV& ABase) {
             const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
             // Values and diagnostics are sized alike, one entry per place of the week of the base
             // under test, and filled by the same evaluation.
             TValPlaces valeurs(places);
             TDiagnostics diagnostics(ABase, places);
             TypeEvaluationCours r;
             EvaluerPlacesCours(ABase, Echec, Semaines, &valeurs, &diagnostics, false, false, false, 0, ponderations,
                                r);
             // The two places are opposites: the ten weeks are all impossible at P0 and none is at
             // P1. The diagnostics must also name a blocking domain at P0.
             EXPECT_EQ(valeurs.DomaineImpossible(P0), Semaines);
             EXPECT_EQ(valeurs.DomaineImpossible(P1), DomaineVide);
             EXPECT_FALSE(diagnostics.DomaineBloquantCours(P0, TypeGenreDomaine::DDomainePotentiel).EstVide());
         }},
        {"place occupée refusée",
         [&](TBaseXiOV& ABase) {
             TypeResultatPose r;
             const uint32_t pose =
                 PoserCours(ABase, Echec, TypeEtatCours::Pose, P0, Semaines, {}, 0, DomainePlein, false, r);
             // The refusal is read in the base itself: the course is not at P0 on these weeks, it
             // is still in failure, and the occupant has not been moved to make room.
             EXPECT_FALSE(CoursPoseSurSemaines(ABase, pose, TypeEtatCours::Pose, P0, Semaines));
             EXPECT_EQ(Lire(Echec).Etat, TypeEtatCours::EnEchec);
             EXPECT_EQ(Lire(Occupant).Place, P0);
         }},
        {"vérifications",
         [&](TBaseXiOV& ABase) {
             EXPECT_EQ(VerifierDeverrouillageCours(ABase, Echec, {}), KVerifNonPlace);
             // That number is placed in the current base, a course that cannot be placed here.
             ASSERT_EQ(Lire(DansCourante[0]).Etat, TypeEtatCours::NonPlacable);
             // The answer tells the two bases apart: the same number is a placed course in the
             // current base, so a check reading there would not see an unplaced one.
             EXPECT_EQ(VerifierDeverrouillageCours(ABase, DansCourante[0], {}), KVerifNonPlace);
             // Exactly one number is expected: the occupant is placed, the fillers are not in
             // failure, and the current base has no failed course to add.
             EXPECT_EQ(ListerCoursEnEchec(ABase, DomainePlein), std::vector<uint32_t>{Echec});
         }},
        {"résolution des échecs",
         [&](TBaseXiOV& ABase) {
             std::set<uint32_t> modifies;
             // The one case that is meant to change the second base: the course goes to P1, as the
             // first case predicted, and the failed list becomes empty.
             EXPECT_TRUE(ResoudreCoursEnEchec(ABase, nullptr, Semaines, 0, 0, modifies));
             EXPECT_EQ(Lire(Echec).Etat, TypeEtatCours::Pose);
             EXPECT_EQ(Lire(Echec).Place, P1);
             EXPECT_TRUE(ListerCoursEnEchec(ABase, DomainePlein).empty());
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Verifier(*S.Base);
        // Checked after each case, so that SCOPED_TRACE names the one that touched the current
        // base.
        EXPECT_EQ(EtatCourante(), Avant);
        // The snapshot just taken read the second course last, so this also needs Get to leave the
        // cursor where it was.
        EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), DansCourante[0]);
    }
}

} // namespace
} // namespace orv
