/*
 * Tests the placement run on a small test base, mostly through LancerPlacementAutomatique and in
 * places on TPlacementAuto directly. The fixture installs a recording solver environment, a
 * recording resource marker and context functions that log their calls, while the progress
 * receiver turns what it is told into strings compared with expected sequences. A test sets the
 * switches of these doubles (refusal, interruption, exception), launches, then reads course
 * states, event order and the global flags. The installed globals point at members of the fixture,
 * so TearDown has to remove them before the fixture goes.
 */
#include "screens/planning/calcul/PlacementAuto.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Compactage.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <vector>

// Readable lists in the failures.
inline void PrintTo(const QStringList& AListe, std::ostream* AFlux)
{
    *AFlux << AListe.join(QStringLiteral(", ")).toStdString();
}

namespace orv {
namespace {

using Essai = test::TBaseFamillesEssai;
using E = TypeEtatProgressionCalcul;

// There is no default branch: a value outside the six cases gives an empty name, and the event
// written is then the bare sign.
QString NomEtat(E AEtat)
{
    switch (AEtat) {
    case E::epcDebutCalcul: return QStringLiteral("Debut");
    case E::epcCalculPlacement: return QStringLiteral("Placement");
    case E::epcCalculReevaluation: return QStringLiteral("Reevaluation");
    case E::epcCalculOptimisation: return QStringLiteral("Optimisation");
    case E::epcCalculResoluteur: return QStringLiteral("Resoluteur");
    case E::epcFinCalcul: return QStringLiteral("Fin");
    }
    return {};
}

// Writes down what the run tells it: "+Phase"/"-Phase", "Etat" for a refresh of the counters,
// "=n" for a value. Interrupts from the given refresh on; may throw on one.
class TProgressionCalculEssai : public TObjetInterfacable, public virtual IProgressionCalculCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgressionCalculCours, IInterruptible)
    bool Interruption() override { return InterrompreApres > 0 && Affichages >= InterrompreApres; }
    void AttendrePasSuivant(bool, int32_t) override { Evenements << QStringLiteral("Pas"); }
    void SetEnEtat(E AEtat, bool AValeur) override
    {
        Evenements << (AValeur ? QStringLiteral("+") : QStringLiteral("-")) + NomEtat(AEtat);
    }
    void AfficherEtatCalcul() override
    {
        // The count moves first, so a limit of n takes effect at refresh n itself. The throw comes
        // before the event is written, so a refresh that fails leaves no "Etat" in the list.
        ++Affichages;
        if (ApresAffichage)
            ApresAffichage(Affichages);
        if (LeverAuAffichage != 0 && Affichages == LeverAuAffichage)
            throw std::runtime_error("panne de la fenêtre");
        Evenements << QStringLiteral("Etat");
    }
    void SetValeur(uint32_t AValeur) override { Evenements << QStringLiteral("=%1").arg(AValeur); }
    void Progresser(int32_t) override { Evenements << QStringLiteral("Progresser"); }

    // The events but the counts of the re-evaluations.
    QStringList SansValeursReevaluation() const
    {
        // Values sent between the start and the end of a re-evaluation are dropped, as their
        // number follows the number of courses evaluated. A value sent outside that phase, such as
        // the failed course after "+Fin", is kept.
        QStringList l;
        bool dedans = false;
        for (const QString& e : Evenements) {
            if (e == QStringLiteral("+Reevaluation"))
                dedans = true;
            if (e == QStringLiteral("-Reevaluation"))
                dedans = false;
            if (!(dedans && e.startsWith(u'=')))
                l << e;
        }
        return l;
    }

    QStringList Evenements;
    int32_t Affichages = 0;
    int32_t InterrompreApres = 0;
    int32_t LeverAuAffichage = 0;
    std::function<void(int32_t)> ApresAffichage;
};

// The same receiver following the resolver as well.
class TProgressionCalculEtResolutionEssai : public TProgressionCalculEssai, public virtual IProgressionSolutionneur
{
public:
    ORV_INTERFACES(TProgressionCalculEssai, IProgressionSolutionneur)
    void IndiquerPasse(uint32_t APasse, uint32_t APasseMax) override
    {
        Evenements << QStringLiteral("Passe %1/%2").arg(APasse).arg(APasseMax);
    }
    void AfficherEtat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void EtatModifie() override {}
};

class TEnvironnementPlacementEssai : public TEnvironnementSolveurParDefaut
{
public:
    bool ChangeModeExclusif(bool AOn) override
    {
        // The request is recorded before the answer, so a refused one shows in Exclusif too.
        // Giving back succeeds even when Accorder is false.
        Exclusif.push_back(AOn);
        return !AOn || Accorder;
    }
    bool FractionnerCoursFixes() override { return Fractionner; }
    void TraiterMessagesEnAttente() override { ++Messages; }
    void DeselectionnerListeCours() override { ++Deselections; }
    bool Accorder = true;
    bool Fractionner = false;
    std::vector<bool> Exclusif;
    int32_t Messages = 0;
    int32_t Deselections = 0;
};

// Counts the openings and endings of the user operation.
class TOperationEssai : public TObjetInterfacable, public virtual INotifieurDebutFinOperationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, INotifieurDebutFinOperationCours)
    explicit TOperationEssai(int32_t& AFermees) : FFermees(AFermees) {}
    // The destruction of the object stands for the end of the operation, so the counter shows that
    // the run let go of its pointer after a normal return, a refusal or an exception. The counter
    // is held by reference and must outlive the object.
    ~TOperationEssai() override { ++FFermees; }

private:
    int32_t& FFermees;
};

class TMarquageEssai : public IMarquageDomaineModifie
{
public:
    bool MettreAJourDomaineModifie(uint32_t ARessource, bool, const TypeDomaine& ADomaine) override
    {
        // Assignment keeps the last weeks marked for a resource, not their union, so with several
        // courses a test reads the set of the last marking.
        Marques[ARessource] = ADomaine;
        return true;
    }
    std::map<uint32_t, TypeDomaine> Marques;
};

class PlacementAutoEssai : public ::testing::Test
{
protected:
    // ChangeModeExclusif is left empty in Contexte, so the default function is filled in and its
    // requests reach Environnement, the solver environment installed here.
    void SetUp() override
    {
        ReinitialiserDrapeauxPlacement();
        DefinirEnvironnementSolveur(&Environnement);
        DefinirMarquageDomaineModifie(&Marquage);
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Contexte.OuvrirOperation = [this](TypeOperationUtilisateur AOperation) {
            Operations.push_back(AOperation);
            return IPtr<INotifieurDebutFinOperationCours>(CreerPartage<TOperationEssai>(OperationsFermees).get());
        };
        Contexte.CompacterCoursPeres = [this] {
            Suite << QStringLiteral("compacter");
            // The lock level and the permission are sampled inside the callback because both are
            // back to normal once the run returns, when the order of their release could no longer
            // be seen.
            Compactages.push_back(NiveauVerrouillageCompactage());
            Permissions.push_back(PlacementInteractif());
        };
        Contexte.MettreAJourTauxOccupation = [this] {
            Suite << QStringLiteral("taux");
            Permissions.push_back(PlacementInteractif());
        };
        Contexte.ActualiserListePrimaire = [this] { Suite << QStringLiteral("liste"); };
    }
    void TearDown() override
    {
        // The globals are cleared while the members they point to still exist. Resetting the flags
        // and the compacting lock keeps a failed test from passing its state on to the next.
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        DefinirMarquageDomaineModifie(nullptr);
        DefinirEnvironnementSolveur(nullptr);
        ReinitialiserDrapeauxPlacement();
        ReinitialiserVerrouillageCompactage();
    }

    // An extracted course of the teacher to place, on the working weeks.
    uint32_t AExtraire(uint32_t ADuree = 1, const TypeDomaine& ASemaines = Essai::Semaines(1, 10))
    {
        // The courses made here share one teacher, which is why two of them cannot take the same
        // place. EstExtrait is set because ListeCoursAPlacer refuses a course without it.
        const uint32_t c = F.CoursAPoser(ADuree, ASemaines, {F.Prof});
        F.ModifierCours(c, [](TypeCours& x) { x.EstExtrait = true; });
        return c;
    }
    // Unavailable at every place: no placement, no solution.
    void Impossible(uint32_t ACours) { F.IndispoCours(ACours, 0, F.Base->ParametresTemps()->NONPLACE() - 1, DomainePlein); }
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }
    void Lancer(const IPtr<IProgressionCalculCours>& AProgression, TypeInfosModeCalcul AMode = {},
                const TypeDomaine& ADomaine = Essai::Semaines(1, 10))
    {
        LancerPlacementAutomatique(*F.Base, AProgression, AMode, ADomaine, Contexte);
    }

    Essai F;
    TEnvironnementPlacementEssai Environnement;
    TMarquageEssai Marquage;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TProgressionCalculEssai> Progression = CreerPartage<TProgressionCalculEssai>();
    TContextePlacementAuto Contexte;
    std::vector<TypeOperationUtilisateur> Operations;
    int32_t OperationsFermees = 0;
    QStringList Suite;
    std::vector<uint32_t> Compactages;
    std::vector<uint8_t> Permissions;
};

TEST_F(PlacementAutoEssai, SansCoursEligibleRienNEstPlaceMaisLOptimisationPasse)
{
    // Three courses, each refused for a different reason: not extracted, a parent, no duration.
    const uint32_t nonExtrait = F.CoursAPoser(1, Essai::Semaines(1, 10), {F.Prof});
    F.ModifierCours(nonExtrait, [](TypeCours& x) { x.EstExtrait = false; });
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, Essai::Semaines(1, 10));
    const uint32_t sansDuree = AExtraire(0);
    Lancer(Progression);
    for (uint32_t c : {nonExtrait, pere, sansDuree})
        EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser) << c;
    // An empty list skips the countdown and leaves the closing "=0". Executer sends the "Etat"
    // before "+Optimisation"; the one after it comes from AmenagerCoursPlaces, as Executer sends
    // none inside that phase.
    EXPECT_EQ(Progression->Evenements,
              (QStringList{"Etat", "+Reevaluation", "=0", "-Reevaluation", "+Placement", "Etat", "+Optimisation",
                           "Etat", "-Optimisation"}));
    EXPECT_EQ(Operations, std::vector<TypeOperationUtilisateur>{TypeOperationUtilisateur::TO_CoursPlacementAutomatique});
    EXPECT_EQ(OperationsFermees, 1);
    EXPECT_EQ(Environnement.Exclusif, (std::vector<bool>{true, false}));
    EXPECT_EQ(Environnement.Deselections, 1);
    // Compacting is free again before the parents are compacted; the permission comes back
    // before the rates.
    EXPECT_EQ(Suite, (QStringList{"compacter", "taux", "liste"}));
    EXPECT_EQ(Compactages, std::vector<uint32_t>{0});
    EXPECT_EQ(Permissions, (std::vector<uint8_t>{0, 1}));
}

TEST_F(PlacementAutoEssai, UnPassageNormalPlaceLesCoursEtSignaleLeursSemaines)
{
    const uint32_t a = AExtraire(2);
    const uint32_t b = AExtraire(1);
    Lancer(Progression);
    EXPECT_EQ(Lire(a).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(b).Etat, TypeEtatCours::Pose);
    EXPECT_NE(Lire(a).Place, Lire(b).Place);
    // After "+Placement" comes one "Etat" per placed course and one before the optimisation. The
    // three passes (two courses, then none left) fit in the first batch; with a batch of 2, the
    // third pass would have added a re-evaluation.
    EXPECT_EQ(Progression->SansValeursReevaluation(),
              (QStringList{"Etat", "+Reevaluation", "-Reevaluation", "+Placement", "Etat", "Etat", "Etat",
                           "+Optimisation", "Etat", "-Optimisation"}));
    // The initial evaluation counts down from the number of courses plus one.
    EXPECT_EQ(Progression->Evenements.mid(1, 5), (QStringList{"+Reevaluation", "=3", "=2", "=0", "-Reevaluation"}));
    // The teacher's timetable changed in the weeks of both courses.
    ASSERT_EQ(Marquage.Marques.count(F.Prof), 1u);
    EXPECT_EQ(Marquage.Marques[F.Prof], Essai::Semaines(1, 10));
    EXPECT_EQ(PlacementInteractif(), 1);
    EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
}

TEST_F(PlacementAutoEssai, ArretAuPremierEchecGardeLesEchecsEtNommeLeCours)
{
    const uint32_t ancien = AExtraire();
    F.ModifierCours(ancien, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
    Impossible(ancien);
    const uint32_t c = AExtraire();
    Impossible(c);
    Lancer(Progression, {TypeInfoModeCalcul::ArretAuPremierEchec});
    // This mode skips the reset of failures, so the old one keeps its state and is not chosen.
    // That is why the value expected after "+Fin" is c and not ancien.
    EXPECT_EQ(Lire(ancien).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::EnEchec);
    const QStringList e = Progression->SansValeursReevaluation();
    ASSERT_GE(e.size(), 3);
    // The last "Etat" follows the course number because the failing pass is completed before the
    // loop stops.
    EXPECT_EQ(e.mid(e.size() - 3), (QStringList{"+Fin", QStringLiteral("=%1").arg(c), "Etat"}));
    EXPECT_FALSE(e.contains(QStringLiteral("+Optimisation")));
    EXPECT_FALSE(e.contains(QStringLiteral("+Resoluteur")));

    // Without the stop, failed courses are put back to place first, and the run goes on to the
    // optimisation.
    Progression = CreerPartage<TProgressionCalculEssai>();
    Lancer(Progression);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::EnEchec);
    EXPECT_TRUE(Progression->Evenements.contains(QStringLiteral("+Optimisation")));
    EXPECT_FALSE(Progression->Evenements.contains(QStringLiteral("+Fin")));
}

TEST_F(PlacementAutoEssai, LeResoluteurIntegreNeSeMontreQuAUnRecepteurQuiLeSuit)
{
    const uint32_t c = AExtraire();
    Impossible(c);
    const TypeInfosModeCalcul mode{TypeInfoModeCalcul::ResoluteurIntegre};

    // Built but not run: the constructor alone checks the receiver and drops the flag, which
    // ModeCalcul then shows.
    TPlacementAuto sans(*F.Base, Progression, mode, DomainePlein, DomaineVide, false, Contexte);
    EXPECT_FALSE(sans.ModeCalcul().Contient(TypeInfoModeCalcul::ResoluteurIntegre));
    Lancer(Progression, mode);
    EXPECT_FALSE(Progression->Evenements.contains(QStringLiteral("+Resoluteur")));

    auto suivi = CreerPartage<TProgressionCalculEtResolutionEssai>();
    TPlacementAuto avec(*F.Base, IPtr<IProgressionCalculCours>(suivi.get()), mode, DomainePlein, DomaineVide, false, Contexte);
    EXPECT_TRUE(avec.ModeCalcul().Contient(TypeInfoModeCalcul::ResoluteurIntegre));
    Lancer(IPtr<IProgressionCalculCours>(suivi.get()), mode);
    const int32_t debut = int32_t(suivi->Evenements.indexOf(QStringLiteral("+Resoluteur")));
    const int32_t fin = int32_t(suivi->Evenements.indexOf(QStringLiteral("-Resoluteur")));
    ASSERT_GE(debut, 0);
    ASSERT_GT(fin, debut);
    // The 2 is the default of PassesResoluteurIntegre. A pass reported between the two phase
    // events shows that the resolver was given this receiver.
    EXPECT_TRUE(suivi->Evenements.mid(debut, fin - debut).contains(QStringLiteral("Passe 1/2")));
}

TEST_F(PlacementAutoEssai, UnCoursFixeSurUneSemaineVerrouilleeAttendLeFractionnement)
{
    struct TCas
    {
        TypeGenreFractionnement Fractionnement;
        bool FractionnerFixes;
        TypeDomaine Verrouillees;
        bool APlacer;
    };
    const TypeDomaine semaines = Essai::Semaines(1, 10);
    // The potential weeks are 1 to 10. Locking week 3 stops a NonFractionnable course unless the
    // setting is on, and leaves the other kind nine weeks to use; locking weeks 20 to 30 touches
    // none of them.
    const TCas cas[] = {
        {TypeGenreFractionnement::NonFractionnable, false, Essai::Semaines(3, 3), false},
        {TypeGenreFractionnement::NonFractionnable, true, Essai::Semaines(3, 3), true},
        {TypeGenreFractionnement::SansSuperposition, false, Essai::Semaines(3, 3), true},
        {TypeGenreFractionnement::NonFractionnable, false, Essai::Semaines(20, 30), true},
        // Every potential week locked: nothing left to place, whatever the setting.
        {TypeGenreFractionnement::SansSuperposition, true, Essai::Semaines(1, 10), false},
    };
    const uint32_t c = AExtraire(1, semaines);
    for (const TCas& k : cas) {
        F.ModifierCours(c, [&](TypeCours& x) { x.Fractionnement = k.Fractionnement; });
        // Locked weeks and setting are fixed at construction, so each case needs its own object,
        // while the same course is reused with its kind changed.
        TPlacementAuto p(*F.Base, Progression, {}, DomainePlein, k.Verrouillees, k.FractionnerFixes, Contexte);
        EXPECT_EQ(p.EstCoursAPlacer(Lire(c)), k.APlacer) << int(k.Fractionnement) << k.FractionnerFixes;
        EXPECT_EQ(p.ListeCoursAPlacer() == std::vector<uint32_t>{c}, k.APlacer);
    }
}

TEST_F(PlacementAutoEssai, AUrgenceEgaleLePremierDeLIndexPasseDAbord)
{
    const uint32_t a = AExtraire();
    const uint32_t b = AExtraire();
    TPlacementAuto p(*F.Base, Progression, {}, DomainePlein, DomaineVide, false, Contexte);
    // No run is needed: CoursLePlusUrgent evaluates the missing courses itself, which also fills
    // the two values compared on the next line. The courses are alike, so they tie and the first
    // met stays.
    EXPECT_EQ(p.CoursLePlusUrgent(), a);
    EXPECT_EQ(p.NonUrgence(a), p.NonUrgence(b));
    // A course with fewer places to go to is harder: it goes first.
    F.IndispoCours(b, 0, 60, DomainePlein);
    // A second object is needed because p keeps the values it computed before the unavailability
    // was added.
    TPlacementAuto q(*F.Base, Progression, {}, DomainePlein, DomaineVide, false, Contexte);
    EXPECT_EQ(q.CoursLePlusUrgent(), b);
    EXPECT_LT(q.NonUrgence(b), q.NonUrgence(a));
}

TEST_F(PlacementAutoEssai, DesSemainesToutesVerrouilleesNePlacentNiNeRemettentRien)
{
    const uint32_t echec = AExtraire();
    F.ModifierCours(echec, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
    const uint32_t c = AExtraire();
    TParametresTemps& temps = *F.Base->ParametresTemps();
    // Working weeks 1 to 10 less locked weeks 1 to 10 leave nothing, so Executer returns before
    // its first event and before the reset of failures. The operation and exclusive mode were
    // taken earlier by LancerCalcul and are still given back.
    temps.SetDomaineVerrouillage(Essai::Semaines(1, 10));
    Lancer(Progression);
    EXPECT_EQ(Lire(echec).Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
    EXPECT_TRUE(Progression->Evenements.isEmpty());
    EXPECT_EQ(OperationsFermees, 1);
    EXPECT_EQ(Environnement.Exclusif, (std::vector<bool>{true, false}));
}

TEST_F(PlacementAutoEssai, LeModeExclusifRefuseNeFaitRienQuOuvrirEtFermerLOperation)
{
    const uint32_t c = AExtraire();
    Environnement.Accorder = false;
    Lancer(Progression);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
    EXPECT_TRUE(Progression->Evenements.isEmpty());
    // The operation is opened before exclusive mode is asked for, so a refusal still shows one
    // opening and one ending.
    EXPECT_EQ(Operations.size(), 1u);
    EXPECT_EQ(OperationsFermees, 1);
    // Not granted, so not given back.
    EXPECT_EQ(Environnement.Exclusif, std::vector<bool>{true});
    EXPECT_EQ(PlacementInteractif(), 1);
}

TEST_F(PlacementAutoEssai, UneInterruptionAvantLeTroisiemeCoursGardeLesDeuxPremiers)
{
    std::vector<uint32_t> cours{AExtraire(), AExtraire(), AExtraire()};
    // The first refresh comes before the placement; then one per course.
    Progression->InterrompreApres = 3;
    Lancer(Progression);
    int32_t places = 0;
    for (uint32_t c : cours)
        places += Lire(c).Etat == TypeEtatCours::Pose ? 1 : 0;
    EXPECT_EQ(places, 2);
    EXPECT_FALSE(Progression->Evenements.contains(QStringLiteral("+Optimisation")));
    EXPECT_EQ(Suite, (QStringList{"compacter", "taux", "liste"}));
    // An interruption leaves the loop by a plain break, so the marking after it still covers the
    // two courses placed.
    EXPECT_EQ(Marquage.Marques.count(F.Prof), 1u);
}

TEST_F(PlacementAutoEssai, UnePanneRendLaPermissionLeCompactageEtLeModeExclusif)
{
    AExtraire();
    AExtraire();
    Progression->LeverAuAffichage = 2; // after the first course placed
    // The exception crosses Executer and the entry, so what is checked below rests on destructors
    // alone. Suite stays empty because the follow-up calls come after the run in
    // LancerPlacementAutomatique.
    EXPECT_THROW(Lancer(Progression), std::runtime_error);
    EXPECT_EQ(PlacementInteractif(), 1);
    EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
    EXPECT_EQ(Environnement.Exclusif, (std::vector<bool>{true, false}));
    EXPECT_EQ(OperationsFermees, 1);
    EXPECT_TRUE(Suite.isEmpty());
}

TEST_F(PlacementAutoEssai, SansRecepteurLeCalculPasseQuandMeme)
{
    const uint32_t c = AExtraire();
    // The constructor replaces the null pointer with the silent receiver, so Executer can call
    // FInterface without testing it.
    Lancer(nullptr);
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Suite, (QStringList{"compacter", "taux", "liste"}));
}

} // namespace
} // namespace orv
