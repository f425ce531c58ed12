/*
 * Runs the course checks on a small in-memory base, with two substitutes registered in place of
 * the user's right and the place evaluation. The fixture creates courses in a chosen state, links
 * children to parents and protects courses, while the substitutes let a test choose which places
 * are blocked and whether changes are allowed. The tests then compare reason codes, mostly through
 * tables of cases, and cover the order in which reasons win over one another. Several of them call
 * the predicates or the duration measurement directly, which requires placing the cursor on the
 * course first.
 */
#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/operations/VerificationsCours.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;

const TypeDomaine KAnnee = test::TBaseEssaiVide::Semaines(1, 52);
const TypeDomaine KPremierSemestre = test::TBaseEssaiVide::Semaines(1, 26);
// The place numbers in these tests rest on days of 20 places: day 1 covers 20 to 39 and day 2
// covers 40 to 59.
constexpr uint32_t KPlacesParJour = 20;

class TDroitEssai : public TObjetInterfacable, public virtual IDroitModificationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDroitModificationCours)
    bool DroitUtilisateurModificationDeCours(const TBaseXiOV&) override { return Droit; }
    bool Droit = true;
};

// The places where any course is blocked: occupied (a blocking cause) or only unavailable for a
// teacher (tolerated when unavailabilities are allowed). Records the courses evaluated.
class TEvaluationEssai : public TObjetInterfacable, public virtual IEvaluationPlacesCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEvaluationPlacesCours)
    void EvaluerPlacesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, TValPlaces& AValPlaces,
                                   TDiagnostics* ADiagnostics) override
    {
        // The checks hand on the base they were given.
        EXPECT_EQ(&ABase, BaseOVEvaluee);
        // The number is read from the cursor, so the list shows which courses were evaluated and
        // in what order, including the children reached by a walk.
        Evalues.push_back(ABase.XiCours()->_Courant()->Numero());
        // DOccupe belongs to the causes that stop growth in both modes.
        for (uint32_t p : Occupees)
            AValPlaces.Interdire(p, ADomaine, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourCours,
                                 ADiagnostics, 0, 0);
        // DIndispoRessource is not among the occupation causes, so it stops growth when
        // unavailabilities are forbidden and is passed over when they are allowed.
        for (uint32_t p : Indisponibles)
            AValPlaces.Interdire(p, ADomaine, TypeDiagnostic::DIndispoRessource, TypeGenreDiagnostic::DiagnoPourCours,
                                 ADiagnostics, 0, 0);
    }
    TBaseXiOV* BaseOVEvaluee = nullptr;
    // Places are numbered across the whole week, like the place of a course, and not within a day.
    std::set<uint32_t> Occupees, Indisponibles;
    std::vector<uint32_t> Evalues;
};

class VerificationsCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    // GoogleTest builds a new fixture for each test, so both extensions are registered again even
    // after a test has removed one.
    VerificationsCours()
    {
        FEvaluation->BaseOVEvaluee = FBase.Base;
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, FDroit.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IEvaluationPlacesCours::IID, FEvaluation.get());
    }
    // The default place 22 is the third place of day 1, and the default weeks are the whole year.
    uint32_t Cours(P AParente, E AEtat, uint32_t APlace = 22, uint32_t ADuree = 2,
                   const TypeDomaine& ASemaines = KAnnee)
    {
        return FBase.Cours(AParente, AEtat, APlace, ADuree, ASemaines);
    }
    // A parent with children in those states.
    uint32_t Pere(std::initializer_list<E> AEtatsFils)
    {
        // The parent itself is stored as Pose whatever its children are, which matters for the
        // checks that read a parent's own state first.
        const uint32_t pere = Cours(P::CoursPere, E::Pose);
        // Children are linked in the order of the list, and the tests on a parent's first reason
        // depend on that order.
        for (E e : AEtatsFils)
            (void)FBase.Parente(pere, Cours(P::CoursFils, e));
        return pere;
    }
    // Protected, owned by another user than the connected one.
    void Proteger(uint32_t ACours)
    {
        // The owner is created on first use and kept for the rest of the test; 0 means that none
        // exists yet.
        if (FProprietaire == 0) {
            TypeCopieUtilisateur u;
            FBase.Base->XiCopieUtilisateur()->InitialiserArticle(u);
            u.NoOriginal = 50;
            u.Nom = QStringLiteral("Propriétaire");
            FProprietaire = FBase.Base->XiCopieUtilisateur()->CreerCS(u);
        }
        // The record is read, changed and written back whole, so the other fields keep their
        // values.
        TypeCours c = FBase.Base->XiCours()->Get(ACours);
        c.Protection = TypeProtectionAcces::AccesProtege;
        c.Proprietaire = FProprietaire;
        FBase.Base->XiCours()->ModifierCS(ACours, c);
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = FBase.Base->XiCours()->Get(ACours);
        AChangement(c);
        FBase.Base->XiCours()->ModifierCS(ACours, c);
    }
    uint32_t Courant() const { return FBase.Base->XiCours()->_Courant()->Numero(); }

    test::TBaseEssaiVide FBase;
    IPtr<TDroitEssai> FDroit = CreerPartage<TDroitEssai>();
    IPtr<TEvaluationEssai> FEvaluation = CreerPartage<TEvaluationEssai>();
    uint32_t FProprietaire = 0;
};

TEST_F(VerificationsCours, DureeNulleOuPlusLongueQueLaJournee)
{
    // An unplaced course can reach a full day, which leaves the range 1 to 20 as the only thing
    // that decides here.
    const uint32_t cours = Cours(P::CoursSimple, E::APoser, 0, 2);
    struct
    {
        uint32_t Duree;
        uint8_t Code;
    } const cas[] = {{0, KVerifDureeInvalide}, {1, KVerifOK}, {KPlacesParJour, KVerifOK}, {KPlacesParJour + 1, KVerifDureeInvalide}};
    for (const auto& c : cas)
        EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, c.Duree, true, false, KAnnee), c.Code) << c.Duree;
}

TEST_F(VerificationsCours, OrdreDesCodesDeLaDuree)
{
    const uint32_t cours = Cours(P::CoursSimple, E::Pose, 22, 2);
    Proteger(cours);
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, 12345, 2, true, false, KAnnee), KVerifInexistant);
    FDroit->Droit = false;
    // The duration 0 is invalid as well, so this answer shows that the right is tested before the
    // duration.
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 0, true, false, KAnnee), KVerifDroitModification);
    FDroit->Droit = true;
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 0, true, false, KAnnee), KVerifDureeInvalide)
        << "the duration is judged before the protection";
    // With the right granted and a valid duration, the protection is the next reason to answer.
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 3, true, false, KAnnee), KVerifProtege);
    // The substitute still grants the right at this point; removing its registration is what
    // brings the refusal back.
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 2, true, false, KAnnee), KVerifDroitModification)
        << "no right without the users layer";
}

TEST_F(VerificationsCours, DureeAtteignableDansLaJournee)
{
    // Day 1 runs from place 20 to 39; the course takes 25 and 26.
    const uint32_t cours = Cours(P::CoursSimple, E::Pose, 25, 2);
    FEvaluation->Occupees = {22, 30};
    // DureeAtteignableCours measures whatever course the cursor stands on, so the cursor has to be
    // placed before it is called.
    ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(cours));
    // Upwards: 24 and 23 free, 22 occupied: two places more.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KAnnee), 4u);
    // Downwards: start places 26 to 29 free, 30 occupied.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, false, true, KAnnee), 6u);
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 4, true, false, KAnnee), KVerifOK);
    // The upward reach is 4, so 4 passes and 5 is the first duration refused.
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 5, true, false, KAnnee), KVerifDureeInatteignable);
    EXPECT_EQ(Courant(), cours) << "the cursor put back";

    // At the day's first place nothing is reached upwards; at its last, nothing downwards.
    const uint32_t premier = Cours(P::CoursSimple, E::Pose, 40, 3);
    // Places 57, 58 and 59 end exactly with day 2, so no later start fits.
    const uint32_t dernier = Cours(P::CoursSimple, E::Pose, 57, 3);
    FEvaluation->Occupees.clear();
    ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(premier));
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KAnnee), 3u);
    // The starts 41 to 57 are free: 17 of them added to the duration 3 make a full day of 20.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, false, true, KAnnee), 20u);
    ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(dernier));
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, false, true, KAnnee), 3u);
    // Upwards, the 17 places from 56 down to 40 are added to 3, which gives 20 again.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KAnnee), 20u);
}

TEST_F(VerificationsCours, IndisponibilitesAutoriseesOuNon)
{
    const uint32_t cours = Cours(P::CoursSimple, E::Pose, 25, 2);
    // The unavailable place touches the start of the course and the occupied one lies further up,
    // so the two modes stop at different places.
    FEvaluation->Indisponibles = {24};
    FEvaluation->Occupees = {22};
    ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(cours));
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KAnnee), 2u) << "an unavailability stops the growth";
    // Place 24 is passed over, 23 is free and 22 is occupied, which makes 2 + 2 = 4.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, false, KAnnee), 4u)
        << "allowed: only the occupied place stops it";
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 4, true, true, KAnnee), KVerifOK);
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 4, true, false, KAnnee), KVerifDureeInatteignable);
}

TEST_F(VerificationsCours, UnPereAtteintLeMoinsDeSesFils)
{
    const uint32_t pere = Cours(P::CoursPere, E::Pose, 22, 2);
    const uint32_t fils1 = Cours(P::CoursFils, E::Pose, 25, 2);
    // Place 21 is one step from the start of day 1, so this child can gain a single place upwards.
    const uint32_t fils2 = Cours(P::CoursFils, E::Pose, 21, 2);
    const uint32_t fils3 = Cours(P::CoursFils, E::APoser, 0, 2);
    for (uint32_t f : {fils1, fils2, fils3})
        (void)FBase.Parente(pere, f);
    ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(pere));
    // fils1 reaches 2 + 5 upwards, fils2 2 + 1; the unplaced child limits nothing.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KAnnee), 3u);
    EXPECT_EQ(Courant(), pere);
    // The unplaced child is missing from the list because the measurement returns before
    // evaluating it.
    EXPECT_EQ(FEvaluation->Evalues, (std::vector<uint32_t>{fils1, fils2}));
    // A child outside the weeks given reaches its own duration only.
    Modifier(fils2, [](TypeCours& c) { c.DomaineCours = test::TBaseEssaiVide::Semaines(30, 40); });
    // Weeks 30 to 40 share nothing with weeks 1 to 26, so fils2 stays at 2 and pulls the parent
    // down from the 7 that fils1 reaches.
    EXPECT_EQ(DureeAtteignableCours(*FBase.Base, true, true, KPremierSemestre), 2u);
}

TEST_F(VerificationsCours, SansEvaluationUnCoursPlaceNeGranditPas)
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IEvaluationPlacesCours::IID);
    const uint32_t cours = Cours(P::CoursSimple, E::Pose, 25, 2);
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 3, true, false, KAnnee), KVerifDureeInatteignable);
    const uint32_t aPoser = Cours(P::CoursSimple, E::APoser, 0, 2);
    // An unplaced course does not consult the evaluation, so its reach is still the full day and 5
    // passes.
    EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, aPoser, 5, true, false, KAnnee), KVerifOK);
}

TEST_F(VerificationsCours, ChangementDeDureeSurUnePartieDesSemaines)
{
    struct TCas
    {
        const char* Nom;
        P Parente;
        E Etat;
        TypeGenreFractionnement Fractionnement;
        uint8_t Code;
    };
    // The course's weeks and potential weeks are the whole year, the weeks treated the first
    // half: outside weeks exist.
    const TCas cas[] = {
        {"fils", P::CoursFils, E::APoser, TypeGenreFractionnement::NonFractionnable, KVerifHorsSemainesTraitees},
        {"simple à poser", P::CoursSimple, E::APoser, TypeGenreFractionnement::NonFractionnable, KVerifHorsSemainesTraitees},
        {"simple superposable", P::CoursSimple, E::APoser, TypeGenreFractionnement::Superposable, KVerifOK},
        {"simple posé", P::CoursSimple, E::Pose, TypeGenreFractionnement::NonFractionnable, KVerifHorsSemainesTraitees},
        {"simple imposé", P::CoursSimple, E::Impose, TypeGenreFractionnement::Superposable, KVerifHorsSemainesTraitees},
    };
    for (const TCas& c : cas) {
        // The duration asked for below equals the present one, so the reach cannot refuse it and
        // the code depends on the weeks alone.
        const uint32_t cours = Cours(c.Parente, c.Etat, 0, 2);
        // Superposable excuses the unplaced simple course, but not the imposed one, which is
        // compared through its actual weeks.
        Modifier(cours, [&](TypeCours& r) { r.Fractionnement = c.Fractionnement; });
        EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 2, false, false, KPremierSemestre), c.Code)
            << c.Nom;
        // A child's change is always limited to its own weeks.
        EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 2, false, false, KAnnee),
                  c.Parente == P::CoursFils ? KVerifHorsSemainesTraitees : KVerifOK)
            << c.Nom;
    }
}

TEST_F(VerificationsCours, DepositionnementSelonLEtatEtLeVerrou)
{
    const TypeEnsembleEtatCours verrou{E::Impose};
    struct
    {
        E Etat;
        uint8_t SansVerrou, SousVerrou;
    } const cas[] = {{E::Impose, KVerifOK, KVerifImpose},
                     {E::APoser, KVerifNonPlace, KVerifNonPlace},
                     {E::NonPlacable, KVerifNonPlacable, KVerifNonPlacable},
                     {E::EnEchec, KVerifOK, KVerifOK},
                     {E::Pose, KVerifOK, KVerifOK}};
    for (const auto& c : cas) {
        const uint32_t cours = Cours(P::CoursSimple, c.Etat);
        EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, cours, {}), c.SansVerrou) << int(c.Etat);
        EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, cours, verrou), c.SousVerrou) << int(c.Etat);
        // A lock set without Impose behaves like an empty one: only the presence of Impose turns
        // the lock reason on.
        EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, cours, {E::Pose}), c.SansVerrou) << int(c.Etat);
    }
    // A parent takes the first non-zero code of its children.
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, Pere({E::Pose, E::APoser, E::Impose}), verrou),
              KVerifNonPlace);
    // The same children in another order give another code, since the walk stops at the imposed
    // child before it reaches the unplaced one.
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, Pere({E::Pose, E::Impose, E::APoser}), verrou), KVerifImpose);
    // The imposed child does stop the walk, but its reason is dropped because the lock set is
    // empty.
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, Pere({E::Pose, E::Impose}), {}), KVerifOK);
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, 4242, {}), KVerifInexistant);
}

TEST_F(VerificationsCours, NonPlacableEtPlacable)
{
    struct
    {
        // In the rows with a parent, Pere stores the parent as Pose. Making it non-placeable is
        // therefore refused even when a child is not placed, while making it placeable depends on
        // finding a non-placeable child.
        const char* Nom;
        uint32_t Cours;
        uint8_t NonPlacable, Placable;
    } const cas[] = {
        {"à poser", Cours(P::CoursSimple, E::APoser), KVerifOK, KVerifPasNonPlacable},
        {"en échec", Cours(P::CoursSimple, E::EnEchec), KVerifOK, KVerifPasNonPlacable},
        {"posé", Cours(P::CoursSimple, E::Pose), KVerifPlace, KVerifPasNonPlacable},
        {"imposé", Cours(P::CoursSimple, E::Impose), KVerifPlace, KVerifPasNonPlacable},
        {"non plaçable", Cours(P::CoursSimple, E::NonPlacable), KVerifDejaNonPlacable, KVerifOK},
        {"père de posés", Pere({E::Pose, E::Pose}), KVerifPlace, KVerifPasNonPlacable},
        {"père d'un non plaçable", Pere({E::Pose, E::NonPlacable}), KVerifPlace, KVerifOK},
        {"père d'un à poser", Pere({E::APoser}), KVerifPlace, KVerifPasNonPlacable},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(VerifierRendreNonPlacableCours(*FBase.Base, c.Cours), c.NonPlacable) << c.Nom;
        EXPECT_EQ(VerifierRendrePlacableCours(*FBase.Base, c.Cours), c.Placable) << c.Nom;
    }
    // A parent's own state (placed through its children) counts first.
    const uint32_t pere = Pere({E::APoser});
    // With its own state no longer Pose, the parent is judged by its children, and the single
    // child to place lets it through.
    Modifier(pere, [](TypeCours& c) { c.Etat = E::APoser; });
    EXPECT_EQ(VerifierRendreNonPlacableCours(*FBase.Base, pere), KVerifOK);
}

TEST_F(VerificationsCours, VerrouillageEtDeverrouillage)
{
    struct
    {
        const char* Nom;
        uint32_t Cours;
        // The last column asks for locking limited to the state Pose. The parent with one imposed
        // and one placed child passes in all three columns, since each step needs just one
        // matching child.
        uint8_t Verrouiller, Deverrouiller, VerrouillerPoseSeul;
    } const cas[] = {
        {"posé", Cours(P::CoursSimple, E::Pose), KVerifOK, KVerifNonImpose, KVerifOK},
        {"imposé", Cours(P::CoursSimple, E::Impose), KVerifImpose, KVerifOK, KVerifImpose},
        {"en échec", Cours(P::CoursSimple, E::EnEchec), KVerifNonPlace, KVerifNonPlace, KVerifNonPlace},
        {"non plaçable", Cours(P::CoursSimple, E::NonPlacable), KVerifNonPlace, KVerifNonPlace, KVerifNonPlace},
        {"père d'un posé", Pere({E::Impose, E::Pose}), KVerifOK, KVerifOK, KVerifOK},
        {"père d'imposés", Pere({E::Impose}), KVerifImpose, KVerifOK, KVerifImpose},
        {"père de posés", Pere({E::Pose}), KVerifOK, KVerifNonImpose, KVerifOK},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, c.Cours, {}), c.Verrouiller) << c.Nom;
        EXPECT_EQ(VerifierDeverrouillageCours(*FBase.Base, c.Cours, {}), c.Deverrouiller) << c.Nom;
        EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, c.Cours, {E::Pose}), c.VerrouillerPoseSeul) << c.Nom;
    }
    // Outside the states asked for.
    EXPECT_EQ(VerifierDeverrouillageCours(*FBase.Base, Cours(P::CoursSimple, E::Impose), {E::Pose}), KVerifInexistant);
    // A placed child makes the parent lockable, yet no child is in Impose, so the filter refuses
    // it after the lock test has passed.
    EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, Pere({E::Pose}), {E::Impose}), KVerifInexistant);
    EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, 777, {}), KVerifInexistant);
}

TEST_F(VerificationsCours, LaProtectionVientApresUnCodeAnterieur)
{
    // Each course is protected and also has a state that some of the checks refuse, so each answer
    // shows which reason wins.
    const uint32_t impose = Cours(P::CoursSimple, E::Impose);
    const uint32_t pose = Cours(P::CoursSimple, E::Pose);
    const uint32_t nonPlacable = Cours(P::CoursSimple, E::NonPlacable);
    for (uint32_t c : {impose, pose, nonPlacable})
        Proteger(c);
    EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, impose, {}), KVerifImpose);
    EXPECT_EQ(VerifierVerrouillageCours(*FBase.Base, pose, {}), KVerifProtege);
    EXPECT_EQ(VerifierDeverrouillageCours(*FBase.Base, impose, {}), KVerifProtege);
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, impose, {E::Impose}), KVerifImpose);
    // The same course as in the call before: once the lock set is empty its state no longer
    // refuses, and the protection shows through.
    EXPECT_EQ(VerifierDepositionnementCours(*FBase.Base, impose, {}), KVerifProtege);
    EXPECT_EQ(VerifierRendreNonPlacableCours(*FBase.Base, pose), KVerifPlace);
    EXPECT_EQ(VerifierRendrePlacableCours(*FBase.Base, nonPlacable), KVerifProtege);
    // Being non-placeable already is reported before the protection, whereas the opposite change
    // above gets as far as the protection test.
    EXPECT_EQ(VerifierRendreNonPlacableCours(*FBase.Base, nonPlacable), KVerifDejaNonPlacable);
}

TEST_F(VerificationsCours, PredicatsSurLeCoursCourant)
{
    struct
    {
        P Parente;
        E Etat;
        TypePersistance Persistance;
        // The last column is the predicate called with the set {Pose, Impose}. The row with a
        // parent expects true there although its state APoser is outside the set, because being a
        // parent is enough.
        bool APlacerDeLaBase, NonPoseNonPere, PoseNonPere, ImposeNonPere, PereOuNonPlacable, PereOuPoseImpose;
    } const cas[] = {
        {P::CoursSimple, E::APoser, TypePersistance::epBase, true, true, false, false, false, false},
        {P::CoursFils, E::EnEchec, TypePersistance::epBase, true, true, false, false, false, false},
        {P::CoursSimple, E::APoser, TypePersistance::epLocale, false, true, false, false, false, false},
        {P::CoursSimple, E::Pose, TypePersistance::epBase, false, false, true, false, false, true},
        {P::CoursFils, E::Impose, TypePersistance::epBase, false, true, false, true, false, true},
        {P::CoursSimple, E::NonPlacable, TypePersistance::epBase, false, true, false, false, true, false},
        {P::CoursPere, E::APoser, TypePersistance::epBase, false, false, false, false, true, true},
    };
    for (const auto& c : cas) {
        const uint32_t cours = Cours(c.Parente, c.Etat);
        // Persistance is set after creation, because the helper that creates courses has no
        // parameter for it.
        Modifier(cours, [&](TypeCours& r) { r.Persistance = c.Persistance; });
        // The predicates take no course number and read the cursor, so a failed move would test
        // the wrong course; ASSERT stops the test in that case.
        ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(cours));
        EXPECT_EQ(CoursCourantAPlacerDeLaBase(*FBase.Base), c.APlacerDeLaBase) << cours;
        EXPECT_EQ(CoursCourantNonPoseNonPere(*FBase.Base), c.NonPoseNonPere) << cours;
        EXPECT_EQ(CoursCourantPoseNonPere(*FBase.Base), c.PoseNonPere) << cours;
        EXPECT_EQ(CoursCourantImposeNonPere(*FBase.Base), c.ImposeNonPere) << cours;
        EXPECT_EQ(CoursCourantPereOuNonPlacable(*FBase.Base), c.PereOuNonPlacable) << cours;
        EXPECT_EQ(CoursCourantPereOuEtatDans(*FBase.Base, {E::Pose, E::Impose}), c.PereOuPoseImpose) << cours;
    }
}

} // namespace
} // namespace orv
