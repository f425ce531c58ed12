// The fixture of the search tests (Resolution_test.cpp) is not shared across files: this file
// builds its own small bases with the same test helpers.
#include "solver/resolution/ResolutionEchecs.h"

#include "solver/resolution/PlacerEtAmenager.h"
#include "solver/resolution/RecherchePlace.h"

#include "business/testing/GenerateurBaseEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/testing/EvaluationCoursEssai.h"
#include "solver/placement/PlacementCours.h"
#include "solver/placement/TracesSolveur.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>
#include <vector>

namespace orv {
namespace {

using Essai = test::TBaseFamillesEssai;

// Counts the transactions asked of the base, so that a test can prove a refused call stopped
// before opening one.
class TBaseTransComptee : public test::TBaseTransEssai
{
public:
    using test::TBaseTransEssai::TBaseTransEssai;
    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override
    {
        ++Creees;
        return test::TBaseTransEssai::CreerTransaction(APourSimulation);
    }
    int32_t Creees = 0;
};

// Records the progress calls in order, with the arguments as received. A state reads: starting
// load, remaining, irremediable, treated in the pass, load of the pass. Setting Interrompre makes
// the next interruption check answer true.
class TProgressionSolutionneurEssai : public TObjetInterfacable, public virtual IProgressionSolutionneur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgressionSolutionneur, IInterruptible)
    bool Interruption() override { return Interrompre; }
    void IndiquerPasse(uint32_t APasse, uint32_t APasseMax) override { Passes.push_back({APasse, APasseMax}); }
    void AfficherEtat(uint32_t ADepart, uint32_t AReste, uint32_t AIrrem, uint32_t ATraite, uint32_t APasse) override
    {
        Etats.push_back({ADepart, AReste, AIrrem, ATraite, APasse});
    }
    void EtatModifie() override { ++Modifies; }

    bool Interrompre = false;
    std::vector<std::array<uint32_t, 2>> Passes;
    std::vector<std::array<uint32_t, 5>> Etats;
    int32_t Modifies = 0;
};

// Answers the same flag whether exclusive mode is being taken or given back, and keeps the
// operations announced in order.
class TEnvironnementEssaiResolution : public TEnvironnementSolveurParDefaut
{
public:
    bool ChangeModeExclusif(bool) override { return ModeExclusif; }
    void SetOperation(TypeOperationUtilisateur AOperation) override { Operations.push_back(AOperation); }
    bool ModeExclusif = true;
    std::vector<TypeOperationUtilisateur> Operations;
};

// The teacher's failed course A may only start at P0, where B stands; B may also go to P1,
// where C stands, and C may also go to P2 (a chain of three when AChaine).
class ResolutionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserDrapeauxPlacement();
        QLoggingCategory::setFilterRules(QStringLiteral("orvanel.solveur.debug=false"));
        ActiverTracesSolveur(true);
        // The sink captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. The tests count its lines to learn which path the search took.
        DefinirPuitsTracesSolveur([this](const QString& ALigne) { Traces.append(ALigne); });
        DefinirEnvironnementSolveur(&Environnement);
        // The fixture keeps its own reference to read the number of transactions created after the
        // calls.
        Transactions = CreerPartage<TBaseTransComptee>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
    }
    void TearDown() override
    {
        // Detaches from the base, then from the global solver settings, the objects owned by the
        // fixture, so that the next test does not reach destroyed ones.
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        DefinirEnvironnementSolveur(nullptr);
        DefinirPuitsTracesSolveur(nullptr);
        ActiverTracesSolveur(false);
        QLoggingCategory::setFilterRules(QString());
        ReinitialiserDrapeauxPlacement();
    }

    // Closes to the course, on all weeks, the places below the not-placed marker that are not in
    // the list. The possible moves are then known exactly, and so is the depth a search needs.
    void SeulementA(uint32_t ACours, std::initializer_list<uint32_t> APlaces)
    {
        const std::set<uint32_t> libres(APlaces);
        const uint32_t fin = F.Base->ParametresTemps()->NONPLACE();
        for (uint32_t p = 0; p < fin; ++p)
            if (libres.count(p) == 0)
                F.IndispoCours(ACours, p, p, DomainePlein);
    }
    // The extracted flag matters as much as the state: ListerCoursEnEchec passes over a failed
    // course without it.
    uint32_t EnEchec(uint32_t ACours)
    {
        F.ModifierCours(ACours, [](TypeCours& x) {
            x.Etat = TypeEtatCours::EnEchec;
            x.EstExtrait = true;
        });
        return ACours;
    }
    // The courses share one teacher, so two of them cannot stand at the same place on the same
    // weeks. Without the chain P1 is free and moving B is enough; with AEtatB at Impose, B cannot
    // be taken off and A has no solution.
    void Construire(bool AChaine, TypeEtatCours AEtatB = TypeEtatCours::Pose)
    {
        A = EnEchec(F.CoursAPoser(1, Semaines, {F.Prof}));
        SeulementA(A, {P0});
        B = F.CoursPose(P0, 1, Semaines, {F.Prof}, AEtatB);
        SeulementA(B, {P0, P1});
        if (AChaine) {
            C = F.CoursPose(P1, 1, Semaines, {F.Prof});
            SeulementA(C, {P1, P2});
        }
    }
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }
    // Counts the trace lines that contain the text, a line counting once however often the text
    // occurs in it.
    int32_t NombreTraces(const QString& ATexte) const
    {
        int32_t n = 0;
        for (const QString& l : Traces)
            n += l.contains(ATexte) ? 1 : 0;
        return n;
    }

    Essai F;
    // Both lists name the two constraints these cases rest on: overlap, for the shared teacher,
    // and unavailability, for the places closed by SeulementA.
    test::TEvaluationCoursEssai Evaluation{{&TMetaContrainteSuperposition::Classe(), &TMetaContrainteIndispo::Classe()},
                                           {&TMetaContrainteSuperposition::Classe(), &TMetaContrainteIndispo::Classe()}};
    TEnvironnementEssaiResolution Environnement;
    IPtr<TBaseTransComptee> Transactions;
    IPtr<TProgressionSolutionneurEssai> Progression = CreerPartage<TProgressionSolutionneurEssai>();
    QStringList Traces;
    // Ten weeks with a duration of 1 give the load of 10 expected in the progress states below.
    const TypeDomaine Semaines = Essai::Semaines(1, 10);
    const uint32_t P0 = Essai::Place(1, 3);
    const uint32_t P1 = Essai::Place(4, 8);
    const uint32_t P2 = Essai::Place(2, 11);
    uint32_t A = 0, B = 0, C = 0;
};

TEST_F(ResolutionEssai, UnePasseAutoriseLeNiveauDeuxSansAnalyseEtUnSuccesCompletRepondVrai)
{
    // A is searched at level 1 and B is placed again at level 2, which is just what the first pass
    // allows.
    Construire(false);
    std::set<uint32_t> modifies;
    EXPECT_TRUE(
        ResoudreCoursEnEchec(*F.Base, IPtr<IProgressionSolutionneur>(Progression.get()), DomainePlein, 0, 1, modifies));
    EXPECT_EQ(Lire(A).Place, P0);
    EXPECT_EQ(Lire(B).Place, P1);
    EXPECT_EQ(NombreTraces(QStringLiteral("*** COURS %1 passe 1 (niveau autorisé 2)").arg(A)), 1);
    EXPECT_EQ(Progression->Passes, (std::vector<std::array<uint32_t, 2>>{{1, 1}}));
    ASSERT_FALSE(Progression->Etats.empty());
    // Starting load 10, remaining 10, nothing irremediable, nothing treated yet, pass load 10: the
    // state sent before the first course is taken.
    EXPECT_EQ(Progression->Etats.front(), (std::array<uint32_t, 5>{10, 10, 0, 0, 10}));
    EXPECT_EQ(Progression->Etats.back()[1], 0u); // remaining load
    EXPECT_EQ(Progression->Etats.back()[2], 0u);
    // Told once per successful search, not once per course moved: the single search for A also
    // moved B.
    EXPECT_EQ(Progression->Modifies, 1);
    // B was never failed, yet it belongs to the set because the search placed it again elsewhere.
    EXPECT_EQ(modifies, (std::set<uint32_t>{A, B}));
    EXPECT_EQ(Environnement.Operations,
              (std::vector<TypeOperationUtilisateur>{TypeOperationUtilisateur::TO_CoursResolutionEchecs}));
}

TEST_F(ResolutionEssai, LaLimiteDeProfondeurRenvoieLeCoursALaPasseSuivante)
{
    Construire(true); // A needs B moved, which needs C moved: depth 3
    std::set<uint32_t> modifies;
    // The one pass allows level 2 while the chain needs A at level 1, B at level 2 and C at level
    // 3. The load of 10 stays in the remaining total, hence the false answer.
    EXPECT_FALSE(ResoudreCoursEnEchec(*F.Base, nullptr, DomainePlein, A, 1, modifies));
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
    // Reaching the depth limit is no proof of impossibility, so no reason may be written.
    EXPECT_EQ(Lire(A).RaisonEchec, TypeRaisonEchec::Indetermine);
    EXPECT_EQ(NombreTraces(QStringLiteral("*** %1 Continue passe suivante").arg(A)), 1);

    // A new call starts again at level 2, puts A off once more, and succeeds in its second pass at
    // level 3.
    EXPECT_TRUE(ResoudreCoursEnEchec(*F.Base, nullptr, DomainePlein, A, 2, modifies));
    EXPECT_EQ(Lire(A).Place, P0);
    EXPECT_EQ(Lire(B).Place, P1);
    EXPECT_EQ(Lire(C).Place, P2);
}

TEST_F(ResolutionEssai, UnCoursSansSolutionEstIrremediable)
{
    // No week of an imposed course may be taken off, so the search for A ends without touching its
    // depth limit and the course is given up in the first pass, though the number of passes is
    // unlimited.
    Construire(false, TypeEtatCours::Impose);
    EXPECT_FALSE(ResoudreCoursEnEchec(*F.Base, IPtr<IProgressionSolutionneur>(Progression.get()), DomainePlein, 0, 0,
                                      *FairePossede<std::set<uint32_t>>()));
    EXPECT_EQ(Lire(A).RaisonEchec, TypeRaisonEchec::AucuneSolution);
    EXPECT_EQ(Lire(B).Place, P0);
    // The load has moved from remaining to irremediable. Remaining is 0 here just as after a
    // success, so only this total explains the false answer.
    EXPECT_EQ(Progression->Etats.back()[2], 10u); // irremediable load
    EXPECT_EQ(Progression->Etats.back()[1], 0u);
}

TEST_F(ResolutionEssai, UneListeVideDonneUnSeulEtatEtVrai)
{
    std::set<uint32_t> modifies;
    EXPECT_TRUE(
        ResoudreCoursEnEchec(*F.Base, IPtr<IProgressionSolutionneur>(Progression.get()), DomainePlein, 0, 0, modifies));
    // With no failed course the pass loop is not entered, and the one state recorded is the
    // closing one.
    EXPECT_TRUE(Progression->Passes.empty());
    EXPECT_EQ(Progression->Etats.size(), 1u);
    // a course given that is not a failed course is skipped
    const uint32_t pose = F.CoursPose(P1, 1, Semaines, {F.Prof2});
    // Named explicitly, the placed course does enter a pass, but it weighs 0 and is dropped before
    // any search; both totals stay at 0, hence true.
    EXPECT_TRUE(ResoudreCoursEnEchec(*F.Base, nullptr, DomainePlein, pose, 0, modifies));
    EXPECT_EQ(Lire(pose).Place, P1);
}

TEST_F(ResolutionEssai, SansModeExclusifRienNEstFait)
{
    Construire(false);
    Environnement.ModeExclusif = false;
    EXPECT_FALSE(LancerResolutionEchecs(*F.Base, nullptr, DomainePlein, 0, 0));
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
    // The state of A alone would not tell a refusal from a failed search that was rolled back; the
    // absence of a transaction does.
    EXPECT_EQ(Transactions->Creees, 0);
    // The same call on the same base now succeeds, so exclusive mode was the only obstacle.
    Environnement.ModeExclusif = true;
    EXPECT_TRUE(LancerResolutionEchecs(*F.Base, nullptr, DomainePlein, 0, 0));
    EXPECT_EQ(Lire(A).Place, P0);
}

// Course a has 10 weeks and a duration of 2, course b 4 weeks and a duration of 3. The placed
// course is handed in as well, to check that it weighs nothing.
TEST_F(ResolutionEssai, LesChargesComptentSemainesParDureeDesCoursEnEchec)
{
    const uint32_t a = EnEchec(F.CoursAPoser(2, Essai::Semaines(1, 10), {F.Prof}));
    const uint32_t b = EnEchec(F.CoursAPoser(3, Essai::Semaines(1, 4), {F.Prof}));
    F.ModifierCours(b, [](TypeCours& x) { x.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
    const uint32_t pose = F.CoursPose(P1, 1, Semaines, {F.Prof2});
    EXPECT_EQ(ListerCoursEnEchec(*F.Base, DomainePlein), (std::vector<uint32_t>{a, b}));
    // a splittable course counts only the processing weeks; a fixed one all its weeks
    EXPECT_EQ(ChargeEchecs(*F.Base, {a, b, pose}, Essai::Semaines(1, 2), false), 2u * 10u + 3u * 2u);
    // When fixed courses may be split, a is also cut down to the 2 processing weeks: 4 + 6 = 10,
    // against 20 + 6 = 26 above.
    EXPECT_EQ(ChargeEchecs(*F.Base, {a, b, pose}, Essai::Semaines(1, 2), true), 2u * 2u + 3u * 2u);
    F.ModifierCours(a, [](TypeCours& x) {
        x.RaisonEchec = TypeRaisonEchec::AucuneSolution;
        x.NumeroRessourceEchec = 3;
    });
    ReinitialiserRaisonsEchecDomaine(*F.Base, DomainePlein);
    EXPECT_EQ(Lire(a).RaisonEchec, TypeRaisonEchec::Indetermine);
    EXPECT_EQ(Lire(a).NumeroRessourceEchec, 0u);
}

// The interruption button of the progress window is an event: it is seen because the
// resolution lets pending events be processed before each course.
TEST_F(ResolutionEssai, UneInterruptionEnAttenteDansLaFileDEvenementsArreteLaResolution)
{
    Construire(true);
    // No event loop runs in the test, so this timer can fire only if the resolution itself
    // processes pending events; the flag found true at the end proves that it did.
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { Progression->Interrompre = true; });
    // Two passes would be enough for this chain of three, as the depth limit test shows, so the
    // failure can only come from the interruption.
    EXPECT_FALSE(
        LancerResolutionEchecs(*F.Base, IPtr<IProgressionSolutionneur>(Progression.get()), DomainePlein, 0, 2));
    EXPECT_TRUE(Progression->Interrompre);
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(Lire(B).Place, P0);
    EXPECT_EQ(Lire(C).Place, P1);
    // An interrupted resolution must not leave a transaction open on the base.
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

// ---- place-and-arrange and the rearrangement

TEST_F(ResolutionEssai, PlacerEtAmenagerUnPereRepondFauxSansTransaction)
{
    // The course is a parent: the call must refuse it before opening a transaction, which the
    // count of 0 checks.
    uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, Semaines);
    EXPECT_FALSE(PlacerEtAmenagerCours(*F.Base, nullptr, pere, P0, DomainePlein));
    EXPECT_EQ(Transactions->Creees, 0);
}

TEST_F(ResolutionEssai, PlacerEtAmenagerDeplaceLeCoursQuiGene)
{
    Construire(false);
    // The course number goes in through a local variable, checked after the call to still
    // designate A.
    uint32_t a = A;
    EXPECT_TRUE(PlacerEtAmenagerCours(*F.Base, nullptr, a, P0, DomainePlein));
    EXPECT_EQ(a, A);
    EXPECT_EQ(Lire(A).Place, P0);
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(B).Place, P1);
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
    EXPECT_EQ(Environnement.Operations.back(), TypeOperationUtilisateur::TO_CoursPlacerAmenager);
}

TEST_F(ResolutionEssai, PlacerEtAmenagerSansSolutionLaisseToutCommeAvant)
{
    // B is imposed at the very place asked for, so nothing can be taken off to make room and both
    // courses must be found as they were.
    Construire(false, TypeEtatCours::Impose);
    uint32_t a = A;
    EXPECT_FALSE(PlacerEtAmenagerCours(*F.Base, nullptr, a, P0, DomainePlein));
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(Lire(B).Place, P0);
    // the first search did not reach its limit: one attempt only
    EXPECT_EQ(NombreTraces(QStringLiteral("recherche pour cours %1").arg(A)), 1);
}

TEST_F(ResolutionEssai, PlacerEtAmenagerSansSolutionRemetUnCoursPlaceASaPlace)
{
    // A stands at P2 and is asked at P0, held by an imposed course: A was taken off its place
    // for the search, and the failure puts it back with its weeks.
    Construire(false, TypeEtatCours::Impose);
    // Written straight into the course, without a placement, so that A starts the test as a placed
    // course at P2.
    F.ModifierCours(A, [&](TypeCours& x) {
        x.Etat = TypeEtatCours::Pose;
        x.Place = P2;
        x.DomaineCours = Semaines;
    });
    SeulementA(A, {P0, P2});
    const TypeCours avant = Lire(A);
    uint32_t a = A;
    EXPECT_FALSE(PlacerEtAmenagerCours(*F.Base, nullptr, a, P0, DomainePlein));
    EXPECT_EQ(a, A);
    const TypeCours apres = Lire(A);
    // Compares the state, the place, the weeks and the extracted flag: the place alone would not
    // show a course put back on fewer weeks or in another state.
    EXPECT_EQ(std::tuple(apres.Etat, apres.Place, apres.DomaineCours, apres.EstExtrait),
              std::tuple(avant.Etat, avant.Place, avant.DomaineCours, avant.EstExtrait));
    EXPECT_EQ(Lire(B).Place, P0);
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(ResolutionEssai, LAmenagementNeRameneJamaisUnCoursAUnePlaceQuIlAOccupee)
{
    const uint32_t a = Essai::Place(0, 5);
    const uint32_t k = F.CoursPose(a, 1, Semaines, {F.Prof});
    // Shared by the successive calls: this memory of the places already held is what stops the
    // second call from going back to the first place.
    TPlacesTraitees traitees;
    std::set<uint32_t> aRevoir;
    bool modifie = false;
    DeplacerVersMeilleurePlace(*F.Base, k, DomainePlein, aRevoir, modifie, traitees);
    ASSERT_TRUE(modifie);
    // The new place is not fixed in advance; the test only needs it to differ from the first one.
    const uint32_t b = Lire(k).Place;
    ASSERT_NE(b, a);
    // now every place before A is closed to the course: its best place is A again
    for (uint32_t p = 0; p < a; ++p)
        F.IndispoCours(k, p, p, DomainePlein);
    // Lowered again, since the first move raised it and the second call must be seen to leave it
    // down.
    modifie = false;
    DeplacerVersMeilleurePlace(*F.Base, k, DomainePlein, aRevoir, modifie, traitees);
    EXPECT_FALSE(modifie);
    EXPECT_EQ(Lire(k).Place, b);
    // a course already at its best place is neither moved nor recorded
    const uint32_t m = F.CoursPose(Essai::Place(0, 0), 1, Semaines, {F.Prof2});
    DeplacerVersMeilleurePlace(*F.Base, m, DomainePlein, aRevoir, modifie, traitees);
    EXPECT_FALSE(modifie);
    // A true answer means the place was not yet recorded for this course, so the call above left
    // no trace of it.
    EXPECT_TRUE(traitees.MarquerPlaceTraitee(m, Essai::Place(0, 0), Semaines));
}

TEST_F(ResolutionEssai, LAmenagementPlaceEnsuiteLesCoursEnEchec)
{
    const uint32_t k = F.CoursPose(Essai::Place(2, 5), 1, Semaines, {F.Prof});
    F.ModifierCours(k, [](TypeCours& x) { x.AnciennePlace = x.Place; });
    // Uses the second teacher, so the move of k and the placement of e do not compete for the same
    // person.
    const uint32_t e = EnEchec(F.CoursAPoser(1, Semaines, {F.Prof2}));
    AmenagerCoursPlaces(*F.Base, nullptr, DomainePlein);
    EXPECT_EQ(Lire(k).Place, Essai::Place(0, 0));
    EXPECT_EQ(Lire(e).Etat, TypeEtatCours::Pose);
    EXPECT_TRUE(Lire(k).Familles.Contient(BitMarqueDeplacement));
}

// A seeded run from end to end: a generated base whose every course is taken off and left in
// failure, resolved in two passes. The same seed gives the same timetable, recorded here.
struct TypeResultatBout
{
    uint32_t Places = 0;
    uint32_t Cours = 0;
    uint64_t Empreinte = 0;
    bool Resultat = false;
};

// Builds its own base, transactions and constraints from the seed and shares nothing with the
// fixture, so two calls can be compared. Only overlap is evaluated here.
TypeResultatBout ResoudreBaseGeneree(uint32_t AGraine)
{
    test::TBaseEssaiGeneree g({.Graine = AGraine, .NombreRelationsVisees = 160});
    TBaseXiOV& base = *g.Base;
    ReinitialiserDrapeauxPlacement();
    auto transactions = CreerPartage<test::TBaseTransEssai>(&base);
    TSetupBaseXi::SetBaseTrans(&base, IPtr<IBaseTrans>(transactions.get()));
    test::TEvaluationCoursEssai evaluation{{&TMetaContrainteSuperposition::Classe()},
                                           {&TMetaContrainteSuperposition::Classe()}};
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    // State, extracted and visible flags are set together because the listing asks for all three;
    // a course lacking one would stay unplaced without being searched.
    for (uint32_t c : g.Cours) {
        TypeCours x = base.XiCours()->Get(c);
        x.Etat = TypeEtatCours::EnEchec;
        x.Place = nonPlace;
        x.EstExtrait = true;
        x.EstVisualisable = true;
        base.XiCours()->ModifierCS(c, x);
    }
    std::set<uint32_t> modifies;
    TypeResultatBout r;
    // Two passes, hence searches limited to level 2 and then to level 3.
    r.Resultat = ResoudreCoursEnEchec(*g.Base, nullptr, DomainePlein, 0, 2, modifies);
    r.Cours = uint32_t(g.Cours.size());
    // A running hash over number, state, place and weeks of the courses. The order counts, and the
    // product wraps modulo 2^64 as unsigned arithmetic does. Changing the constants, the fields or
    // their order changes the value recorded in the test below.
    uint64_t h = 1469598103934665603ull;
    for (uint32_t c : g.Cours) {
        const TypeCours x = base.XiCours()->Get(c);
        r.Places += x.Etat == TypeEtatCours::Pose ? 1 : 0;
        for (uint64_t v : {uint64_t(c), uint64_t(x.Etat), uint64_t(x.Place), x.DomaineCours.Masquee()})
            h = (h ^ v) * 1099511628211ull;
    }
    r.Empreinte = h;
    // Detached while both objects still exist: the transactions are local and disappear on return.
    TSetupBaseXi::SetBaseTrans(&base, nullptr);
    ReinitialiserDrapeauxPlacement();
    return r;
}

TEST(ResolutionBoutEnBout, UneGraineDonneToujoursLeMemeEmploiDuTemps)
{
    // Running twice in one process also shows that the first run leaves nothing behind that
    // influences the second.
    const TypeResultatBout a = ResoudreBaseGeneree(5);
    const TypeResultatBout b = ResoudreBaseGeneree(5);
    EXPECT_EQ(a.Empreinte, b.Empreinte);
    EXPECT_EQ(a.Places, b.Places);
    // Keeps the equality below from holding trivially on an empty or tiny base.
    EXPECT_GT(a.Cours, 20u);
    EXPECT_EQ(a.Places, a.Cours);
    EXPECT_TRUE(a.Resultat);
    // Comparing two runs catches an unstable result, whereas this value catches a stable one that
    // has changed. A mismatch says that the timetable differs, not that it is worse.
    EXPECT_EQ(a.Empreinte, 2143692233591626217ull); // recorded from this run
}

} // namespace
} // namespace orv
