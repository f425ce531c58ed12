/*
 * Runs the place search on tiny timetables and checks the resulting courses, the traces emitted
 * and the transaction state. A shared fixture installs the solver's settings and the trace sink,
 * then removes them when it dies. The scenarios close places with unavailabilities until very few
 * outcomes remain, then start the search with a list of courses and an allowed level. Where a
 * search must have no effect, a snapshot of the courses taken before it is compared with one taken
 * after. The last tests question the search's limits and the course lists directly.
 */
#include "solver/resolution/RecherchePlace.h"

#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/testing/EvaluationCoursEssai.h"
#include "solver/placement/PlacementCours.h"
#include "solver/placement/TracesSolveur.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QLoggingCategory>
#include <QStringList>

#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace orv::test {

// Lets the first AAppels calls pass and asks to stop from the next one on: with 3, calls 1 to 3
// answer false and call 4 answers true. Zero stops at the first call, and a negative value never
// stops.
class TInterruptionApres : public TObjetInterfacable, public virtual IInterruptible
{
public:
    explicit TInterruptionApres(int32_t AAppels) : FReste(AAppels) {}
    ORV_INTERFACES(TObjetInterfacable, IInterruptible)
    bool Interruption() override
    {
        ++Appels;
        return FReste >= 0 && Appels > FReste;
    }
    int32_t Appels = 0;

private:
    int32_t FReste;
};

using TypeEtatCoursVu = std::tuple<uint32_t, TypeEtatCours, uint32_t, uint64_t, uint64_t, uint32_t, uint8_t,
                                   TypeRaisonEchec, uint32_t, bool, bool>;

// Base of the search scenarios: it adds transactions, captured traces and course snapshots to the
// inherited fixture. Its settings go through free functions, so two live instances would overwrite
// each other's.
class TBaseResolutionEssai : public TBaseFamillesEssai
{
public:
    TBaseResolutionEssai()
    {
        // These settings are not held by the fixture, so they are reset on entry as well as on
        // exit, in case something else left them changed.
        ReinitialiserDrapeauxPlacement();
        DefinirEnvironnementSolveur(nullptr);
        QLoggingCategory::setFilterRules(QStringLiteral("orvanel.solveur.debug=false"));
        ActiverTracesSolveur(true);
        // The sink captures this and writes into Traces, so it must be removed before the fixture
        // is destroyed.
        DefinirPuitsTracesSolveur([this](const QString& ALigne) { Traces.append(ALigne); });
        // The concrete pointer is kept so that tests can query GetTransactionCourante; the base
        // receives the same object through its interface.
        Transactions = CreerPartage<test::TBaseTransEssai>(Base);
        TSetupBaseXi::SetBaseTrans(Base, IPtr<IBaseTrans>(Transactions.get()));
    }
    ~TBaseResolutionEssai()
    {
        // The destructor body runs before the members are destroyed, so the base lets go of the
        // transactions and the sink is removed while Transactions and Traces still exist.
        TSetupBaseXi::SetBaseTrans(Base, nullptr);
        DefinirPuitsTracesSolveur(nullptr);
        ActiverTracesSolveur(false);
        QLoggingCategory::setFilterRules(QString());
        DefinirEnvironnementSolveur(nullptr);
        ReinitialiserDrapeauxPlacement();
    }

    // Used both as the exclusive end of the places in SeulementA and as the place arguments of the
    // search when no place is imposed.
    uint32_t NonPlace() const { return Base->ParametresTemps()->NONPLACE(); }

    // The course may start only at the places given (unavailabilities everywhere else).
    void SeulementA(uint32_t ACours, std::initializer_list<uint32_t> APlaces)
    {
        // The set makes the order of the places given and any duplicates irrelevant.
        std::set<uint32_t> libres(APlaces);
        const uint32_t fin = NonPlace();
        uint32_t debut = 0;
        // Walks the closed runs between free places. With places 3 and 7 and an end of 10, it
        // blocks 0 to 2, 4 to 6 and 8 to 9. An empty list blocks everything in one run.
        while (debut < fin) {
            while (debut < fin && libres.count(debut) != 0)
                ++debut;
            if (debut >= fin)
                break;
            // f is the last blocked place of the run, included; testing f + 1 against the end
            // keeps it in range.
            uint32_t f = debut;
            while (f + 1 < fin && libres.count(f + 1) == 0)
                ++f;
            IndispoCours(ACours, debut, f, DomainePlein);
            debut = f + 1;
        }
    }
    // Writes the failed state straight into the course instead of provoking a failure, so a
    // scenario starts from a known state without running a search.
    uint32_t CoursEnEchec(uint32_t ADuree, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = CoursAPoser(ADuree, ASemaines, ARessources);
        ModifierCours(c, [](TypeCours& x) {
            x.Etat = TypeEtatCours::EnEchec;
            x.EstExtrait = true;
        });
        return c;
    }

    // Reads the courses by rank, counted from 1, and puts the number first in each tuple. Two
    // snapshots are equal only if the same courses come in the same order with the same values.
    std::vector<TypeEtatCoursVu> EtatDesCours() const
    {
        std::vector<TypeEtatCoursVu> v;
        TXiCours* t = Base->XiCours();
        for (uint32_t r = 1; r <= t->NombreArticles(); ++r) {
            const uint32_t n = t->NumeroDuRang(r);
            const TypeCours c = t->Get(n);
            // Only the fields listed here are covered by the unchanged-state checks. The order
            // must follow TypeEtatCoursVu.
            v.emplace_back(n, c.Etat, c.Place, c.DomaineCours.Masquee(), c.DomainePotentiel.Masquee(), c.AnciennePlace,
                           c.Familles.Octets[0], c.RaisonEchec, c.NumeroRessourceEchec, c.EstExtrait, c.DansDomaine);
        }
        return v;
    }
    // Matches the text anywhere in a line, not just at its start, and counts a line once. Traces
    // is never emptied, so the count covers the fixture's whole life.
    int32_t NombreTraces(const QString& ADebut) const
    {
        int32_t n = 0;
        for (const QString& l : Traces)
            if (l.contains(ADebut))
                ++n;
        return n;
    }

    IPtr<test::TBaseTransEssai> Transactions;
    QStringList Traces;
    // Both lists name the same two constraints: overlap, which sets courses of one teacher against
    // each other, and unavailability, which SeulementA relies on.
    TEvaluationCoursEssai Evaluation{{&TMetaContrainteSuperposition::Classe(), &TMetaContrainteIndispo::Classe()},
                                     {&TMetaContrainteSuperposition::Classe(), &TMetaContrainteIndispo::Classe()}};
};

} // namespace orv::test

#include "solver/placement/SyntheseEvaluation.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseResolutionEssai;

// Search fixture: a failed course A of the teacher that may only start at P0, where the
// teacher's course B stands; B may go to P0 or P1.
class RecherchePlaceEssai : public ::testing::Test
{
protected:
    // Called by the tests that need this pair rather than from SetUp, because others build their
    // own courses. With false, B is confined to P0 and evicting it can lead nowhere.
    void Construire(bool ABloqueurMobile = true)
    {
        A = F.CoursEnEchec(1, Semaines, {F.Prof});
        F.SeulementA(A, {P0});
        B = F.CoursPose(P0, 1, Semaines, {F.Prof});
        if (ABloqueurMobile)
            F.SeulementA(B, {P0, P1});
        else
            F.SeulementA(B, {P0});
    }
    // Searches for a single course, without imposing a place; ANiveau is the deepest level the
    // search may reach.
    bool Chercher(TRecherchePlace& ARecherche, uint32_t ANiveau, uint32_t ACours)
    {
        TypeListeCoursATraiter l;
        AjouterCoursATraiter(*F.Base, l, ACours, false);
        return ARecherche.RechercheMeilleurePlace(ANiveau, l, F.NonPlace(), F.NonPlace(), false);
    }
    // Returns a copy, so a course must be read again after each search.
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }

    TBaseResolutionEssai F;
    const TypeDomaine Semaines = test::TBaseFamillesEssai::Semaines(1, 10);
    // Days and hours count from 0, Monday being day 0: P0 is day 1, hour 3 and P1 is day 4, hour
    // 8.
    const uint32_t P0 = test::TBaseFamillesEssai::Place(1, 3);
    const uint32_t P1 = test::TBaseFamillesEssai::Place(4, 8);
    uint32_t A = 0;
    uint32_t B = 0;
};

// Level 2 is the least that works here: the first level puts A at P0 by evicting B, and the second
// finds P1 for B.
TEST_F(RecherchePlaceEssai, UnCoursBloqueParUnCoursDeplacableEstPlaceEtLeGenantVaAilleurs)
{
    Construire();
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    EXPECT_TRUE(Chercher(r, 2, A));
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(A).Place, P0);
    EXPECT_EQ(Lire(A).DomaineCours, Semaines);
    EXPECT_EQ(Lire(B).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(B).Place, P1);
    EXPECT_EQ(r.GetCoursModifies(), (std::set<uint32_t>{A, B}));
    // The limit is reported even on success, so this flag alone does not mean that the search
    // failed.
    EXPECT_TRUE(r.LimiteResoluteurAtteinte());
    EXPECT_EQ(F.Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(RecherchePlaceEssai, UnEssaiManqueLaisseChaqueCoursCommeAvant)
{
    Construire(false); // B cannot go anywhere else
    const auto avant = F.EtatDesCours();
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    // Level 3 leaves depth to spare, so the failure comes from B having no other place and not
    // from the limit.
    EXPECT_FALSE(Chercher(r, 3, A));
    EXPECT_EQ(F.EtatDesCours(), avant);
    // Shows that an eviction was really tried; without it, the equal snapshots could also come
    // from a search that did nothing.
    EXPECT_GE(F.NombreTraces(QStringLiteral("Essais %1 place %2 avec dépose").arg(A).arg(P0)), 1);
    EXPECT_EQ(F.Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(RecherchePlaceEssai, AuNiveauUnAutoriseRienNEstDeposeEtLaLimiteEstAtteinte)
{
    Construire();
    const auto avant = F.EtatDesCours();
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    EXPECT_FALSE(Chercher(r, 1, A));
    // The flag separates a search stopped by its allowed level from one that ran out of places:
    // the same courses succeed at level 2.
    EXPECT_TRUE(r.LimiteResoluteurAtteinte());
    EXPECT_EQ(F.EtatDesCours(), avant);
    EXPECT_EQ(F.NombreTraces(QStringLiteral("avec dépose")), 0);
}

TEST_F(RecherchePlaceEssai, UnCoursPlaceDansLaRechercheNEstJamaisDepose)
{
    Construire();
    // B is taken off, then placed by the same search: it may no longer be evicted.
    TypeDomaine libere;
    TypeResultatPose res;
    DeposerCours(*F.Base, B, DomainePlein, {}, libere, res);
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    // Both searches must use the same object, since it is what remembers that B was placed. ASSERT
    // is used because the rest means nothing unless B stands at P0.
    ASSERT_TRUE(Chercher(r, 2, B));
    ASSERT_EQ(Lire(B).Place, P0);
    // P1 is still open to B and the level is higher than the one that suffices in the first test,
    // so only the ban on evicting B explains the failure.
    EXPECT_FALSE(Chercher(r, 3, A));
    EXPECT_EQ(Lire(B).Place, P0);
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
}

TEST_F(RecherchePlaceEssai, UnRefusDuPlacementFaitEchouerLEssai)
{
    // The only free place asks for weeks the course cannot take: the placement refuses and
    // answers the course given; the search must not count it placed.
    A = F.CoursEnEchec(1, Semaines, {F.Prof});
    F.SeulementA(A, {P0});
    // No other course stands at P0, so the week count is the only obstacle.
    F.ModifierCours(A, [](TypeCours& x) { x.NombreSemaines = 0; });
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    const auto avant = F.EtatDesCours();
    EXPECT_FALSE(Chercher(r, 2, A));
    EXPECT_EQ(F.EtatDesCours(), avant);
    EXPECT_EQ(Lire(A).Etat, TypeEtatCours::EnEchec);
}

TEST_F(RecherchePlaceEssai, AuNiveauUnLaCinquiemePlaceResolubleDuJourNEstPasEssayee)
{
    // Five teacher's courses fill the first five places of Monday, each unable to move; the
    // failed course may only start there.
    A = F.CoursEnEchec(1, Semaines, {F.Prof});
    std::vector<uint32_t> places;
    for (int32_t h = 0; h < 5; ++h) {
        const uint32_t p = test::TBaseFamillesEssai::Place(0, h);
        places.push_back(p);
        const uint32_t g = F.CoursPose(p, 1, Semaines, {F.Prof});
        // Each blocker may start only where it already stands, so every eviction fails. If one
        // could move, the search would succeed before reaching the threshold.
        F.SeulementA(g, {p});
    }
    F.SeulementA(A, {places[0], places[1], places[2], places[3], places[4]});
    TRecherchePlace r(*F.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    EXPECT_FALSE(Chercher(r, 2, A));
    // Of the five places, four are tried and the fifth is only reported as not tried.
    EXPECT_EQ(F.NombreTraces(QStringLiteral("avec dépose de gênants")), 4);
    EXPECT_EQ(F.NombreTraces(QStringLiteral("Seuil d'essais par jour atteint (4) pour cours %1").arg(A)), 1);
    EXPECT_EQ(F.NombreTraces(QStringLiteral("non essayée")), 1);
}

TEST(RecherchePlaceFreres, DesFreresSansPlaceFontEssayerLaPlaceLibreSuivante)
{
    // A may start at P0 or P1, its brother only at P0, both of the same teacher: A tries P0
    // first (the earlier hour), its brother then has nowhere to go; that trial is undone and A
    // takes P1, leaving P0 to its brother.
    TBaseResolutionEssai f;
    const TypeDomaine semaines = test::TBaseFamillesEssai::Semaines(1, 10);
    const uint32_t p0 = test::TBaseFamillesEssai::Place(1, 3);
    const uint32_t p1 = test::TBaseFamillesEssai::Place(4, 8);
    const uint32_t a = f.CoursEnEchec(1, semaines, {f.Prof});
    f.SeulementA(a, {p0, p1});
    const uint32_t frere = f.CoursEnEchec(1, semaines, {f.Prof});
    f.SeulementA(frere, {p0});
    TRecherchePlace r(*f.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    TypeListeCoursATraiter l;
    // The brother is added first, yet A is expected to be tried first. If the brother were placed
    // first, it would take P0 and no trial would fail.
    AjouterCoursATraiter(*f.Base, l, frere, false);
    AjouterCoursATraiter(*f.Base, l, a, false);
    ASSERT_TRUE(r.RechercheMeilleurePlace(2, l, f.NonPlace(), f.NonPlace(), false));
    // The final places would be the same without any backtracking; this trace proves that A was
    // tried at P0 and undone.
    EXPECT_EQ(f.NombreTraces(QStringLiteral("ECHEC pour %1 place %2 sur").arg(a).arg(p0)), 1);
    const TypeCours ca = f.Base->XiCours()->Get(a);
    const TypeCours cf = f.Base->XiCours()->Get(frere);
    EXPECT_EQ(std::tuple(ca.Etat, ca.Place, ca.DomaineCours), std::tuple(TypeEtatCours::Pose, p1, semaines));
    EXPECT_EQ(std::tuple(cf.Etat, cf.Place, cf.DomaineCours), std::tuple(TypeEtatCours::Pose, p0, semaines));
    EXPECT_EQ(f.Transactions->GetTransactionCourante(), nullptr);
}

TEST(RecherchePlaceInterruption, UneInterruptionLaisseLaBaseCommeAvantLaRecherche)
{
    const TypeDomaine Semaines = test::TBaseFamillesEssai::Semaines(1, 10);
    const uint32_t P0 = test::TBaseFamillesEssai::Place(1, 3);
    const uint32_t P1 = test::TBaseFamillesEssai::Place(4, 8);
    // k is the number of polls that pass before the stop. Both outcomes are accepted: either the
    // search finished with A at P0, or nothing changed.
    for (int32_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        // A new fixture for each k, since a search that succeeds moves the courses.
        TBaseResolutionEssai f;
        const uint32_t a = f.CoursEnEchec(1, Semaines, {f.Prof});
        f.SeulementA(a, {P0});
        const uint32_t b = f.CoursPose(P0, 1, Semaines, {f.Prof});
        f.SeulementA(b, {P0, P1});
        const auto avant = f.EtatDesCours();
        auto interruption = CreerPartage<test::TInterruptionApres>(k);
        TRecherchePlace r(*f.Base, TypeModeResolution::mrResoluteurEchecs, nullptr,
                          IPtr<IInterruptible>(interruption.get()), DomainePlein);
        TypeListeCoursATraiter l;
        AjouterCoursATraiter(*f.Base, l, a, false);
        const bool place = r.RechercheMeilleurePlace(2, l, f.NonPlace(), f.NonPlace(), false);
        if (place) {
            EXPECT_EQ(f.Base->XiCours()->Get(a).Place, P0);
        } else {
            EXPECT_EQ(f.EtatDesCours(), avant);
        }
        EXPECT_EQ(f.Transactions->GetTransactionCourante(), nullptr);
    }
}

// Pending events handled during the search raise at their k-th processing.
class TEnvironnementLeveApres : public TEnvironnementSolveurParDefaut
{
public:
    explicit TEnvironnementLeveApres(int32_t AAppels) : FReste(AAppels) {}
    void TraiterMessagesEnAttente() override
    {
        // Counts before comparing: with 2, two calls pass and the third raises, as does every
        // later one. Zero raises at the first call.
        if (++Appels > FReste)
            throw std::runtime_error("gestionnaire en erreur");
    }
    int32_t Appels = 0;

private:
    int32_t FReste;
};

TEST(RecherchePlaceInterruption, UneExceptionPendantLaRechercheLaisseLaBaseCommeAvantEtSansTransactionOuverte)
{
    const TypeDomaine Semaines = test::TBaseFamillesEssai::Semaines(1, 10);
    const uint32_t P0 = test::TBaseFamillesEssai::Place(1, 3);
    const uint32_t P1 = test::TBaseFamillesEssai::Place(4, 8);
    // The brother has a place of its own, so it competes with neither A nor B and the whole
    // problem can be solved.
    const uint32_t P2 = test::TBaseFamillesEssai::Place(2, 5);
    // Each k raises one step deeper: before any trial, while the evicted course is placed
    // again, while the brothers are placed; the last k lets the search succeed.
    for (int32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        TBaseResolutionEssai f;
        const uint32_t a = f.CoursEnEchec(1, Semaines, {f.Prof});
        f.SeulementA(a, {P0});
        const uint32_t b = f.CoursPose(P0, 1, Semaines, {f.Prof});
        f.SeulementA(b, {P0, P1});
        const uint32_t frere = f.CoursEnEchec(1, Semaines, {f.Prof});
        f.SeulementA(frere, {P2});
        const auto avant = f.EtatDesCours();
        TEnvironnementLeveApres env(k);
        // Installed only after the courses are built and the snapshot is taken, so that calls made
        // during the setup neither count nor raise.
        DefinirEnvironnementSolveur(&env);
        TRecherchePlace r(*f.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
        TypeListeCoursATraiter l;
        AjouterCoursATraiter(*f.Base, l, frere, false);
        AjouterCoursATraiter(*f.Base, l, a, false);
        bool place = false;
        bool leve = false;
        try {
            place = r.RechercheMeilleurePlace(3, l, f.NonPlace(), f.NonPlace(), false);
        } catch (const std::runtime_error&) {
            leve = true;
        }
        // env dies before f at the end of the iteration, so the pointer is withdrawn here and not
        // left to the fixture's destructor.
        DefinirEnvironnementSolveur(nullptr);
        // Stricter than the interruption test: when nothing was raised, the search must have
        // succeeded.
        if (leve)
            EXPECT_EQ(f.EtatDesCours(), avant);
        else
            EXPECT_TRUE(place);
        EXPECT_EQ(f.Transactions->GetTransactionCourante(), nullptr);
    }
}

// ---- limits and lists

TEST(RecherchePlaceLimites, LesLimitesSuiventLeModeEtLeNiveau)
{
    TBaseResolutionEssai f;
    struct Cas
    {
        TypeModeResolution Mode;
        uint32_t Autorise;
        uint32_t Niveau;
        uint32_t MaxGenants;
        int32_t Seuil;
        bool Occupe;
        bool Espacement;
    };
    // The limits depend on the allowed level as well as the current one. In failure mode, level 3
    // of 3 gives a threshold of 2 and refuses occupied places, while level 3 of 5 gives 1 and
    // accepts them. In these rows, occupied places are refused exactly when the level equals the
    // allowed one, and course spacing is accepted at levels 1 and 2 only.
    const Cas cas[] = {
        {TypeModeResolution::mrResoluteurEchecs, 3, 1, 3, 4, true, true},
        {TypeModeResolution::mrResoluteurEchecs, 3, 2, 2, 3, true, true},
        {TypeModeResolution::mrResoluteurEchecs, 3, 3, 2, 2, false, false},
        {TypeModeResolution::mrResoluteurEchecs, 5, 3, 2, 1, true, false},
        {TypeModeResolution::mrPlacerEtAmenager, 5, 1, 1000, -1, true, true},
        {TypeModeResolution::mrPlacerEtAmenager, 5, 2, 2, -1, true, true},
        {TypeModeResolution::mrPlacerEtAmenager, 5, 3, 2, 3, true, false},
        {TypeModeResolution::mrPlacerEtAmenager, 4, 4, 2, 1, false, false},
    };
    for (const Cas& k : cas) {
        TRecherchePlace r(*f.Base, k.Mode, nullptr, nullptr, DomainePlein);
        // Must come before the questions below, whose answers depend on it.
        r.DefinirNiveauAutorise(k.Autorise);
        SCOPED_TRACE(testing::Message() << int(k.Mode) << " " << k.Autorise << " " << k.Niveau);
        EXPECT_EQ(r.NombreMaxGenants(k.Niveau), k.MaxGenants);
        EXPECT_EQ(r.SeuilEssaisParJour(k.Niveau), k.Seuil);
        EXPECT_EQ(r.SymptomesAcceptes(k.Niveau).Contient(TypeSymptome::DOccupe), k.Occupe);
        EXPECT_EQ(r.SymptomesAcceptes(k.Niveau).Contient(TypeSymptome::DEspacementCours), k.Espacement);
    }
}

TEST(RecherchePlaceLimites, UnGenantVerrouilleOuImposeNePeutEtreDepose)
{
    TBaseResolutionEssai f;
    const TypeDomaine s1a10 = test::TBaseFamillesEssai::Semaines(1, 10);
    f.Base->ParametresTemps()->SetDomaineVerrouillage(test::TBaseFamillesEssai::Semaines(1, 2));
    const uint32_t fixe = f.CoursPose(0, 1, s1a10, {f.Prof});
    const uint32_t impose = f.CoursPose(1, 1, s1a10, {f.Prof}, TypeEtatCours::Impose);
    const uint32_t fractionnable = f.CoursPose(2, 1, s1a10, {f.Prof});
    // A course that can be split may give up part of its weeks; the other two are all or nothing.
    f.ModifierCours(fractionnable,
                    [](TypeCours& x) { x.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
    TRecherchePlace r(*f.Base, TypeModeResolution::mrResoluteurEchecs, nullptr, nullptr, DomainePlein);
    EXPECT_TRUE(r.DomaineDeposable(impose, s1a10).EstVide());
    EXPECT_TRUE(r.DomaineDeposable(fixe, s1a10).EstVide()); // two of its weeks are locked
    EXPECT_TRUE(r.DomaineDeposable(fractionnable, test::TBaseFamillesEssai::Semaines(1, 2)).EstVide());
    // Weeks 1 to 10 less the locked weeks 1 and 2 leave 3 to 10.
    EXPECT_EQ(r.DomaineDeposable(fractionnable, s1a10), test::TBaseFamillesEssai::Semaines(3, 10));

    TypeSynthesePlace p;
    p.DomaineEspere = s1a10;
    p.Genants = {{fractionnable, s1a10, 1}};
    EXPECT_TRUE(r.PlaceEnvisageable(1, p));
    // One blocker that cannot be removed is enough to rule out the place, even beside one that
    // can.
    p.Genants.push_back({impose, s1a10, 1});
    EXPECT_FALSE(r.PlaceEnvisageable(1, p));
}

TEST(RecherchePlaceLimites, LesListesDeCoursGardentUneEntreeParCours)
{
    TBaseResolutionEssai f;
    const uint32_t a = f.CoursAPoser(1, DomainePlein, {f.Prof});
    const uint32_t b = f.CoursAPoser(1, DomainePlein, {f.Prof});
    TypeListeCoursATraiter l;
    EXPECT_TRUE(AjouterCoursATraiter(*f.Base, l, a, true));
    // The second call adds nothing and leaves the first entry as it was, so PlacementPartiel stays
    // true below.
    EXPECT_FALSE(AjouterCoursATraiter(*f.Base, l, a, false));
    EXPECT_TRUE(AjouterCoursATraiter(*f.Base, l, b, false));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_TRUE(l.FArray[0].PlacementPartiel);
    EXPECT_EQ(l.FArray[0].NumeroPere, a);
    // Concatenation does not look for duplicates: the list becomes a, b, a.
    ConcatenerListeCours(l, ListeCoursDepuisNumeros(*f.Base, {a}));
    EXPECT_EQ(l.Count(), 3);
    // Removes only the first entry of a: the list goes from a, b, a to b, a, which is why a is
    // still in the set below.
    RetirerCoursATraiter(l, a);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.FArray[0].NumeroCours, b);
    EXPECT_EQ(EnsembleDesCours(l), (std::set<uint32_t>{a, b}));
}

} // namespace
} // namespace orv
