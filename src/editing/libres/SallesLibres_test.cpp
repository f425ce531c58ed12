// The free-room search and the move to a found place over the small base of the business rules
// (6 days of 20 places, the room group "Labo" of three rooms, rooms 101 and 102), with
// transactions so that the evaluation and the move open theirs, and a course service that writes
// the places it is asked for.
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "editing/libres/EditeurSemainesSalleSkinne.h"
#include "editing/libres/MondeSallesLibres.h"
#include "editing/libres/PlacementPlaceChoisie.h"
#include "editing/libres/RechercheSallesLibres.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/commandes/EnveloppesDemandesFiche.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using E = TypeEtatCours;

// Keeps the weeks in memory, so the search can give each room row an editor without any widget.
// What was last set is what is read back.
class TEditeurSemainesEssai : public IEditeurSemainesSalle
{
public:
    explicit TEditeurSemainesEssai(const TypeDomaine& ADomaine) : FDomaine(ADomaine) {}
    TypeDomaine DomaineSaisi() const override { return FDomaine; }
    void DefinirDomaineSaisi(const TypeDomaine& ADomaine) override { FDomaine = ADomaine; }

private:
    TypeDomaine FDomaine;
};

// Answers the search and the move with neutral values: full active period, every room visible, no
// family filter, no heading. A test changes the public fields before the call it checks, and the
// recording members tell it afterwards what was asked.
struct TMondeSallesLibresEssai : IMondeSallesLibres
{
    TypeDomaine PeriodeActive() const override { return DomainePlein; }
    TypePonderationsCalculateur Ponderations() const override
    {
        // The exception leaves from the reading of the weights, so it strikes while the search
        // evaluates the sheet's course and not while the test prepares its data.
        if (LeverEvaluation)
            throw EInvalidOperation(QStringLiteral("Évaluation en échec"));
        return {};
    }
    TypeEtatCours EtatPourCoursPoseManuellement() const override { return E::Pose; }
    bool TestsAleatoiresEnCours() const override { return false; }
    bool CoursProtege(uint32_t ACours) const override { return Proteges.count(ACours) != 0; }
    bool RessourceProtegee(uint32_t ARessource) const override { return SallesProtegees.count(ARessource) != 0; }
    bool SalleVisible(uint32_t) const override { return true; }
    uint32_t SiteDeSalle(uint32_t ASalle) const override
    {
        // A room absent from the map answers site 0; the tests search with site 0, which stands
        // for any site, so they need not fill the map.
        const auto it = Sites.find(ASalle);
        return it == Sites.end() ? 0 : it->second;
    }
    std::vector<uint32_t> RubriquesDeSalle(uint32_t) const override { return {}; }
    bool FiltreFamillesActif() const override { return false; }
    std::vector<uint32_t> SelectionListeSalles() const override { return {}; }
    // Keeps each call in order, duplicates included, so the size of the list counts the calls and
    // not the distinct rooms.
    void MarquerSalleExtraite(uint32_t ASalle) override { Extraites.push_back(ASalle); }
    Possede<IEditeurSemainesSalle> CreerEditeur() override
    {
        // Each new editor starts on SemainesEditeur, weeks 1 to 7, the same weeks as the tests
        // search. A room picked without touching its editor is therefore taken on the whole
        // period.
        return FairePossede<TEditeurSemainesEssai>(SemainesEditeur);
    }
    void MontrerPatience(const QString&) override { ++Patiences; }
    void MasquerPatience() override { --Patiences; }
    uint32_t PremiereDemandeSelectionnee() const override { return Demande; }
    uint32_t MatiereReservation() override { return 0; }
    TStatutOu<uint32_t> CreerCoursSelonFiche(uint32_t) override
    {
        // A failed status converts to the failed answer and carries its message with it, which
        // lets a test compare the text told with the reason it put here.
        if (!RefusCreation)
            return RefusCreation;
        return 1u;
    }
    TStatut RefusCreation; // success: the course is created
    void VerifierLiensSalles(uint32_t) override {}

    std::set<uint32_t> Proteges, SallesProtegees;
    std::map<uint32_t, uint32_t> Sites;
    std::vector<uint32_t> Extraites;
    TypeDomaine SemainesEditeur = B::Semaines(1, 7);
    uint32_t Demande = 0;
    bool LeverEvaluation = false;
    // Shown minus hidden: 0 after every search.
    int32_t Patiences = 0;
};

// Writes the places it is given; with RefuserPlacement no course comes back from a placement.
class TServiceCoursPlacementEssai : public test::TServiceCoursEssai
{
public:
    // The base is only borrowed. The fixture declares Base before Cours and so destroys it after;
    // another user of this class must keep the base alive as long as the service.
    explicit TServiceCoursPlacementEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    void ModifierPlaceSurDomaine(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, uint32_t APlace, TypeEtatCours AEtat,
                                 const TypeDomaine& ADomaine, bool ABleu, bool ARouge, bool AFerie,
                                 TypeEnsembleEtatCours AEtats, const TypeDomaine& ATraitement, bool AHorsFraction) override
    {
        // The inherited call comes first so that the request is in the journal even when the
        // placement is then refused; the tests count placements from that journal.
        test::TServiceCoursEssai::ModifierPlaceSurDomaine(ACours, ADest, AHors, APlace, AEtat, ADomaine, ABleu, ARouge,
                                                          AFerie, AEtats, ATraitement, AHorsFraction);
        // 0 in ADest says that no course came out of the placement. It is written before the early
        // return so that a refusal cannot leave the caller's former value there.
        ADest = 0;
        // NONPLACE is let through even under RefuserPlacement: the course is really unplaced
        // first, and only the second call is refused. The rollback then has a written change to
        // undo.
        if (APlace != FBase->ParametresTemps()->NONPLACE() && RefuserPlacement)
            return;
        // The record is read, changed on place and state only, then written whole. ADomaine is not
        // used to split the course, so the same course number is answered as the placed one.
        TypeCours c = FBase->XiCours()->Get(ACours);
        c.Place = APlace;
        c.Etat = AEtat;
        FBase->XiCours()->ModifierCS(ACours, c);
        ADest = ACours;
    }
    bool RefuserPlacement = false;

private:
    TBaseXiOV* FBase;
};

// Joins the small base, its transactions, the services, the sheet and the search. The helpers
// follow the order the search needs: load the sheet, search, read the tables, and for a move pick
// a place and rooms before Deplacer.
class SallesLibresTest : public ::testing::Test
{
protected:
    SallesLibresTest()
    {
        // Without transactions on the base, neither the simulation of the evaluation nor the move
        // could open its own, and the rollback tests would have nothing to check.
        TSetupBaseXi::SetBaseTrans(Base.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services.EnregistrerTout();
        // Registered after EnregistrerTout so that this course service takes the place of the
        // general one, and before Attacher, which ties the services to the base.
        Services.Enregistrer<IServiceCours>(Cours.get());
        Services.Attacher(Base.Base);
        // Each key is loaded as its own text. A dialogue can then be recognised by its key, as in
        // "I:SupLibreAucunePlaceTrouvee", whatever the wording of the real message.
        Cles = test::ChargerClesCommeTextes(
            Traductions, {"SupLibreAucunePlaceTrouvee", "SupLibreModificationImpossible",
                          "SupLibreImpossibleDeplacerCoursVerrouille", "SupLibreAttentionCoursVerrouilles",
                          "SupLibreConfirmezVousDeplacement", "SupLibreCoursSupprimeParUnAutreUtil",
                          "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie",
                          "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie", "EcrCoursAucunCoursCree"});
        Recherche.Initialiser();
    }
    ~SallesLibresTest() override
    {
        // The tables and row editors go while the base and the environment still exist; the
        // members are destroyed only after this body. The base then lets go of the transactions
        // before they are destroyed.
        Recherche.Liberer();
        TSetupBaseXi::SetBaseTrans(Base.Base, {});
    }

    // The loading is checked here because a GoogleTest ASSERT returns from its function and cannot
    // be used in a constructor. If it failed, every comparison on a key would mislead.
    void SetUp() override { ASSERT_TRUE(Cles); }

    TBaseXiOV& Xi() { return *Base.Base; }
    uint32_t PlacesParJour() { return Xi().ParametresTemps()->PlacesParJour(); }

    // The sheet holds the courses on the weeks; the search runs over them.
    void Charger(const std::vector<uint32_t>& ACours, const TypeDomaine& ASemaines, int32_t ADuree = 1)
    {
        // The order counts: the sheet is emptied, the courses enter, then the period is applied,
        // since in course mode it also gives its weeks to the headings already on the sheet. No
        // course means a room booking. The duration comes last, so it is the one the search reads.
        Ops.Fiche.Reinitialiser(DomainePlein);
        Ops.Fiche.AjouterLesCours(ACours);
        Recherche.AppliquerPeriodeRecherche(ACours.empty(), ASemaines);
        Ops.Fiche.DureeDesCours = ADuree;
    }
    bool Reservation(uint32_t AEffectif = 0, bool ASemaineParSemaine = false)
    {
        // No heading, no site and, by default, no head count: nothing but the occupation and the
        // kind of resource narrows the rooms, unless a test asks for a head count.
        return Recherche.RechercherPlacesLibres(TypeRechercheSalle::tr_ReservationSalle, {}, AEffectif, false,
                                                ASemaineParSemaine, 0);
    }
    // The row of a room at a place; false when the room is not free there.
    bool LigneDe(uint32_t APlace, uint32_t ASalle, TypePlaceLibre& ALigne)
    {
        // A place without a table has no free room and answers false. ALigne is overwritten while
        // the rows are read, so it means something only after an answer of true.
        TXiPlaceLibre* t = Recherche.TablePlace(APlace);
        if (!t)
            return false;
        for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
            t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(rang, ALigne);
            TypeSalleLibre s;
            // A place row names its room by rank, not by article number. This reading holds only
            // once the search is over, because ranks move while rooms are still being added.
            Recherche.SallesLibres()->FIndexParRangDeLaSalle->ArticleDuRang(ALigne.RangSalleLibre, s);
            if (Recherche.SalleDeLaLigne(s) == ASalle)
                return true;
        }
        return false;
    }
    // Every room met by the search.
    std::set<uint32_t> SallesRencontrees()
    {
        std::set<uint32_t> r;
        TXiSalleLibre* t = Recherche.SallesLibres();
        // Ranks run from 1 to the number of rows. The test on t makes a missing room table read as
        // an empty set.
        for (uint32_t rang = 1; t && rang <= t->NombreArticles(); ++rang) {
            TypeSalleLibre s;
            t->FIndexParRangDeLaSalle->ArticleDuRang(rang, s);
            r.insert(Recherche.SalleDeLaLigne(s));
        }
        return r;
    }
    void ChoisirSalles(std::initializer_list<uint32_t> ASalles)
    {
        TXiSalleLibre* t = Recherche.SallesLibres();
        for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
            TypeSalleLibre s;
            // ArticleDuRang fills the row and answers its article number, which is what
            // ModifierArticle takes; passing the rank would write to another row as soon as the
            // two differ.
            const uint32_t n = t->FIndexParRangDeLaSalle->ArticleDuRang(rang, s);
            // The mark is written on every row, true or false, so a second call replaces the
            // earlier choice. A room the search did not meet has no row and is passed over in
            // silence.
            s.Selectionnee = std::find(ASalles.begin(), ASalles.end(), Recherche.SalleDeLaLigne(s)) != ASalles.end();
            (void)t->ModifierArticle(n, s);
        }
    }
    uint32_t Deplacer(bool& AResultat)
    {
        // The number alone is ambiguous: 0 comes back both for a refused move and for a move made
        // without any room. AResultat tells the two apart.
        const TStatutOu<uint32_t> salle = DeplacerCoursALaPlaceChoisie(
            Recherche, Ops.Contexte, Environnement, TypeRechercheSalle::tr_RechercheSallePourCours, 0);
        AResultat = salle.EstSucces();
        return salle.ValeurOu(0);
    }
    using TypeEtatBase = std::vector<std::tuple<uint32_t, E, uint32_t, uint64_t, uint64_t>>;
    // Photographs the courses (state, place, both week sets) and then the relations (resource,
    // weeks). Two snapshots are equal only with the same rows, in the same order, with the same
    // values, so an added or lost relation shows too. The sheet and the resources are not covered.
    TypeEtatBase Instantane()
    {
        TypeEtatBase etat;
        for (auto it = Xi().XiCours()->Numeros(); it.Suivant();) {
            const TypeCours c = Xi().XiCours()->Get(it.Courant());
            etat.emplace_back(it.Courant(), c.Etat, c.Place, c.DomaineCours.Masquee(), c.DomainePotentiel.Masquee());
        }
        for (auto it = Xi().XiRelationCours()->Numeros(); it.Suivant();) {
            const TypeRelationCours r = Xi().XiRelationCours()->Get(it.Courant());
            // A relation borrows the course tuple: the state is a constant filler, the resource
            // sits in the place's slot and the last mask is 0.
            etat.emplace_back(it.Courant(), E::EnEchec, r.NumeroRessource, r.DomaineRelation.Masquee(), 0);
        }
        return etat;
    }

    // The declaration order is a rule here: Transactions, Cours and Ops are built on Base, and
    // Recherche keeps references to Ops.Contexte and Environnement. Moving Recherche above them
    // would hand it objects not yet built, and destroy them before it.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations Base;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(Base.Base);
    test::TServicesEssai Services;
    IPtr<TServiceCoursPlacementEssai> Cours = CreerPartage<TServiceCoursPlacementEssai>(Base.Base);
    test::TOperationsCoursEssai Ops{*Base.Base};
    TMondeSallesLibresEssai Environnement;
    TRechercheSallesLibres Recherche{Ops.Contexte, Environnement};
    bool Cles = false;
};

TEST_F(SallesLibresTest, UnGroupeDeSallesNEstJamaisUneSalleLibreEtSesSallesSuiventSonOccupation)
{
    const auto& b = Base;
    Charger({}, B::Semaines(1, 7));
    ASSERT_TRUE(Reservation());
    const std::set<uint32_t> rencontrees = SallesRencontrees();
    EXPECT_FALSE(rencontrees.count(b.Labo));
    EXPECT_TRUE(rencontrees.count(b.Labo1));

    // TP Labo books the group three times: none of its rooms is free there.
    const TypeCours tp = Xi().XiCours()->Get(b.TPLabo);
    TypePlaceLibre l;
    EXPECT_FALSE(LigneDe(tp.Place, b.Labo1, l));
    EXPECT_FALSE(LigneDe(tp.Place, b.Labo3, l));
    EXPECT_TRUE(LigneDe(tp.Place, b.Salle102, l));
    // Salle102 belongs to no group, so the count of rooms that can be taken together is 1.
    EXPECT_EQ(l.MaxSallesLibres, 1u);
    EXPECT_EQ(Environnement.Patiences, 0);
    // Elsewhere the three rooms of the group are free.
    const uint32_t ailleurs = tp.Place >= PlacesParJour() ? tp.Place - PlacesParJour() : tp.Place + PlacesParJour();
    // The place tried is the same slot one day earlier, or one day later when the course is on the
    // first day, so it stays inside the week.
    ASSERT_TRUE(LigneDe(ailleurs, b.Labo2, l));
    EXPECT_EQ(l.MaxSallesLibres, 3u);
}

TEST_F(SallesLibresTest, MaxSallesLibresDitCombienDeSallesDuGroupeRestent)
{
    const auto& b = Base;
    // One room of the group taken on Thursday at 10 on every week searched.
    const uint32_t place = 3 * PlacesParJour() + 10;
    // Places are numbered from 0, day after day: with 20 places a day, 3 * 20 + 10 = 70 is slot 10
    // of the fourth day.
    const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, E::Pose, place, 1, B::Semaines(1, 7));
    // The course books the group and not a given room. Each of the three rooms can still be
    // proposed, but only 3 - 1 = 2 of them together.
    Base.RelationCours(c, b.Labo, B::Semaines(1, 7));
    Charger({}, B::Semaines(1, 7));
    ASSERT_TRUE(Reservation());
    TypePlaceLibre l;
    ASSERT_TRUE(LigneDe(place, b.Labo2, l));
    EXPECT_EQ(l.MaxSallesLibres, 2u);
}

TEST_F(SallesLibresTest, SemaineParSemaineUneSalleLibreEnSemaines3Et5)
{
    const uint32_t salle = Base.Salle(QStringLiteral("Salle 200"));
    TypeDomaine occupees = B::Semaines(1, 7);
    // Weeks 1 to 7 without 3 and 5 leave the room taken on 1, 2, 4, 6 and 7.
    occupees = TypeDomaine(occupees.Masquee() & ~B::SemainesDe({3, 5}).Masquee());
    const uint32_t place = 2 * PlacesParJour() + 4;
    const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, E::Pose, place, 1, occupees);
    Base.RelationCours(c, salle, occupees);

    Charger({}, B::Semaines(1, 7));
    ASSERT_TRUE(Reservation(0, true));
    TypePlaceLibre l;
    ASSERT_TRUE(LigneDe(place, salle, l));
    EXPECT_EQ(l.DomaineLibre.EnTableau(), (std::vector<uint32_t>{3, 5}));
    // Weeks 3 and 5 each bring the base of 100, so 200. No bonus is added: the room's only course
    // does not take place in those two weeks, so the day is unused and nothing touches the place.
    EXPECT_EQ(l.Priorite, 2 * Recherche.Reglages().PrioriteBase);
    // Week by week the place is covered only with the other rooms.
    bool couvert = false;
    // couvert starts false, so finding it true proves that the call wrote it. Salle 200 alone
    // would leave five weeks uncovered.
    EXPECT_GT(Recherche.NombreSallesLibresCouvrant(place, true, couvert), 1u);
    EXPECT_TRUE(couvert);
}

TEST_F(SallesLibresTest, CapaciteEtEffectif)
{
    const uint32_t petite = Base.Salle(QStringLiteral("Petite"));
    const uint32_t sansCapacite = Base.Salle(QStringLiteral("Sans capacité"));
    TypeRessource r = Xi().XiRessource()->Get(petite);
    r.EffectifSaisi = 10;
    Xi().XiRessource()->ModifierCS(petite, r);
    r = Xi().XiRessource()->Get(sansCapacite);
    r.EffectifSaisi = 0;
    Xi().XiRessource()->ModifierCS(sansCapacite, r);

    struct Cas
    {
        uint32_t Effectif;
        bool PetiteAttendue;
    };
    // The small room holds 10: a head count of 30 leaves it out, 10 keeps it because the limit is
    // included, and 0 means that no head count is asked.
    for (const Cas& c : {Cas{30, false}, Cas{10, true}, Cas{0, true}}) {
        Recherche.Initialiser();
        // Initialiser empties the place tables but keeps the room rows. Without freeing them, the
        // rooms met for one head count would still be listed in the next turn.
        Recherche.Liberer();
        Recherche.Initialiser();
        Charger({}, B::Semaines(1, 7));
        ASSERT_TRUE(Reservation(c.Effectif));
        const std::set<uint32_t> s = SallesRencontrees();
        EXPECT_EQ(s.count(petite) == 1, c.PetiteAttendue) << c.Effectif;
        EXPECT_TRUE(s.count(sansCapacite)) << c.Effectif; // a capacity of 0 passes any head count
    }
}

// A course must end on the day it starts. With 20 places a day and a length of 3, slot 17 is the
// last start (17, 18, 19); from slot 18 it would run into the next day.
TEST_F(SallesLibresTest, UnCoursDeTroisPlacesNeCommenceJamaisAuxDeuxDernieresPlacesDuJour)
{
    Charger({}, B::Semaines(1, 7), 3);
    ASSERT_TRUE(Reservation());
    const uint32_t ppj = PlacesParJour();
    for (uint32_t p = 0; p < Xi().ParametresTemps()->PlacesParSemaine(); ++p)
        if (p % ppj >= ppj - 2) {
            EXPECT_EQ(Recherche.NombreSallesLibres(p), 0u) << p;
        }
    EXPECT_GT(Recherche.NombreSallesLibres(ppj - 3), 0u);

    // Longer than a day: no start place at all.
    Recherche.Initialiser();
    // 21 places cannot fit in a day of 20, so even a wholly empty room offers no start, and the
    // planner is told that no place was found.
    Charger({}, B::Semaines(1, 7), int32_t(ppj + 1));
    EXPECT_FALSE(Reservation());
    EXPECT_TRUE(Ops.Dialogues.Textes.contains(QStringLiteral("I:SupLibreAucunePlaceTrouvee")));
}

TEST_F(SallesLibresTest, LaSalleDuCoursNEstOfferteQuEnReservation)
{
    const auto& b = Base;
    Charger({b.MathsA}, B::Semaines(1, 7));
    const TypeEtatBase avant = Instantane();
    ASSERT_TRUE(Recherche.RechercherPlacesLibres(TypeRechercheSalle::tr_RechercheSallePourCours, {}, 0, false, false, 0));
    EXPECT_FALSE(SallesRencontrees().count(b.Salle101));
    EXPECT_TRUE(SallesRencontrees().count(b.Salle102));
    // The evaluation's changes of the course were rolled back.
    EXPECT_EQ(Instantane(), avant);

    // Room rows survive Initialiser, so they are freed to list the rooms of the booking search
    // alone. The sheet still holds MathsA: it is the mode asked for, not the sheet, that brings
    // its room 101 back.
    Recherche.Liberer();
    Recherche.Initialiser();
    ASSERT_TRUE(Reservation());
    EXPECT_TRUE(SallesRencontrees().count(b.Salle101));
}

TEST_F(SallesLibresTest, UneEvaluationQuiLeveLaisseLaBaseInchangee)
{
    Charger({Base.MathsA}, B::Semaines(1, 7));
    Ops.Fiche.DomaineFiche = B::Semaines(1, 30); // the simulation gives the course these weeks first
    Environnement.LeverEvaluation = true;
    const TypeEtatBase avant = Instantane();
    EXPECT_FALSE(Recherche.RechercherPlacesLibres(TypeRechercheSalle::tr_RechercheSallePourCours, {}, 0, false, false, 0));
    EXPECT_EQ(Instantane(), avant);
    // The comparison is on the whole list: the exception does not reach the caller, and the
    // planner reads one message, that of a search without result.
    EXPECT_EQ(Ops.Dialogues.Textes, QStringList{QStringLiteral("I:Aucune place n'a été trouvé.")});
}

TEST_F(SallesLibresTest, LaRechercheDUnCoursDemandeUneFicheDUnSeulCours)
{
    Charger({Base.MathsA, Base.FrancaisB}, B::Semaines(1, 7));
    const TypeEtatBase avant = Instantane();
    EXPECT_FALSE(Recherche.RechercherPlacesLibres(TypeRechercheSalle::tr_RechercheSallePourCours, {}, 0, false, false, 0));
    EXPECT_EQ(Ops.Dialogues.Titres, QStringList{QStringLiteral("Fin de la recherche")});
    // The refusal comes before any room is recorded, so the table has no row to mistake for a
    // result.
    EXPECT_TRUE(SallesRencontrees().empty());
    EXPECT_EQ(Instantane(), avant);
}

TEST_F(SallesLibresTest, DouzeSallesUneSemaineSeLisentPlus)
{
    QString texte;
    for (int i = 0; i < 12; ++i)
        TRechercheSallesLibres::CompterSemainesDansTexte(B::SemainesDe({5}), texte, B::Semaines(1, 10));
    // The empty text did not have 52 characters, so the first call rebuilt it with "0" on weeks 1
    // to 10 and blanks elsewhere. Week 5 is at index 4: nine calls bring it to "9", the tenth to
    // "+", and the last two leave it there.
    ASSERT_EQ(texte.size(), 52);
    EXPECT_EQ(texte[4], QLatin1Char('+'));
    EXPECT_EQ(texte[0], QLatin1Char('0'));
    EXPECT_EQ(texte[20], QLatin1Char(' '));
    // The text now has its 52 characters and is not rebuilt, so the period no longer matters: week
    // 21, outside it, goes from blank to "1".
    TRechercheSallesLibres::CompterSemainesDansTexte(B::SemainesDe({21}), texte, B::Semaines(1, 10));
    EXPECT_EQ(texte[20], QLatin1Char('1'));
}

// ---- placing at the chosen place

class DeplacementPlaceChoisieTest : public SallesLibresTest
{
protected:
    // The sheet holds the course on weeks 1 to 7 and the search found the rooms of the week.
    void Preparer(uint32_t ACours)
    {
        Charger({ACours}, B::Semaines(1, 7));
        // The search runs in booking mode although the sheet holds a course, so the course's own
        // room is among the rows too. The move reads these tables, which is why it needs a search
        // before it.
        ASSERT_TRUE(Reservation());
        Ops.Fiche.DomaineFiche = B::Semaines(1, 7);
    }
    // A Tuesday place away from every course of the base.
    uint32_t PlaceLibreMardi() { return PlacesParJour() + 12; }
    QStringList Placements() const
    {
        QStringList r;
        // Keeps only the placing requests of the journal. A move makes two, one to unplace and one
        // to place, so a count of 1 shows that it stopped in between.
        for (const QString& l : Cours->Journal)
            if (l.startsWith(QStringLiteral("ModifierPlaceSurDomaine(")))
                r << l;
        return r;
    }
};

TEST_F(DeplacementPlaceChoisieTest, UnPlacementRefuseLaisseLeCoursCommeIlEtait)
{
    Preparer(Base.MathsA);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    Cours->RefuserPlacement = true;
    const TypeEtatBase avant = Instantane();
    bool deplace = true;
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    // Unplaced, then refused: the transaction gave the course its place back.
    EXPECT_EQ(Placements().size(), 2);
    EXPECT_EQ(Instantane(), avant);
    EXPECT_TRUE(Ops.Dialogues.Textes.contains(QStringLiteral("I:SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie")));
}

// Weeks the service refuses stop the move: the planner reads why, once, and the transaction
// gives the course its place and weeks back.
TEST_F(DeplacementPlaceChoisieTest, DesSemainesRefuseesArretentLeDeplacementEtDisentPourquoi)
{
    Preparer(Base.MathsA);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    // Only the operation named below is refused. The unplacing succeeds, the change of weeks
    // fails, and the placement is not reached.
    Cours->Levee = test::TypeLevee::Refus;
    Cours->OperationLevee = QStringLiteral("ModifierDomainesTableau");
    const TypeEtatBase avant = Instantane();
    bool deplace = true;
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    EXPECT_EQ(Placements().size(), 1) << "unplaced, never placed at the chosen place";
    EXPECT_EQ(Instantane(), avant);
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    // The whole filtered list is compared, so a second information message would fail the test as
    // well as a missing reason.
    EXPECT_EQ(Ops.Dialogues.Textes.filter(QStringLiteral("I:")),
              QStringList{QStringLiteral("I:SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie\r\n") + raison});
}

TEST_F(DeplacementPlaceChoisieTest, LeCoursVaALaPlaceChoisieAvecLesSallesChoisies)
{
    const auto& b = Base;
    Preparer(b.MathsA);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    ChoisirSalles({b.Salle102, b.Labo1});
    bool deplace = false;
    const uint32_t salle = Deplacer(deplace);
    ASSERT_TRUE(deplace) << Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Xi().XiCours()->Get(b.MathsA).Place, PlaceLibreMardi());
    // The last room picked in the place's order is answered.
    TXiPlaceLibre* t = Recherche.TablePlace(PlaceLibreMardi());
    uint32_t derniere = 0;
    for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
        TypePlaceLibre p;
        t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(rang, p);
        TypeSalleLibre s;
        Recherche.SallesLibres()->FIndexParRangDeLaSalle->ArticleDuRang(p.RangSalleLibre, s);
        if (s.Selectionnee)
            derniere = Recherche.SalleDeLaLigne(s);
    }
    EXPECT_EQ(salle, derniere);
    EXPECT_NE(Ops.Fiche.ChercherTRubrique(b.Salle102, TypeGenreRubrique::RubSalle), nullptr);
    EXPECT_NE(Ops.Fiche.ChercherTRubrique(b.Labo1, TypeGenreRubrique::RubSalle), nullptr);
    // The rooms are added one by one, with one call to the service for each room picked.
    EXPECT_EQ(Cours->Operations().count(QStringLiteral("ModifierDomaineRessourceTableau")), 2);
    EXPECT_EQ(Environnement.Extraites.size(), 2u);
}

TEST_F(DeplacementPlaceChoisieTest, SansSalleChoisieLeCoursEstDeplaceQuandMeme)
{
    Preparer(Base.MathsA);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    bool deplace = false;
    // 0 here goes with a success: it says that no room was picked, not that the move failed.
    EXPECT_EQ(Deplacer(deplace), 0u);
    EXPECT_TRUE(deplace);
    EXPECT_EQ(Xi().XiCours()->Get(Base.MathsA).Place, PlaceLibreMardi());
    EXPECT_EQ(Cours->Operations().count(QStringLiteral("ModifierDomaineRessourceTableau")), 0);
}

TEST_F(DeplacementPlaceChoisieTest, UnCoursProtegeDejaALaPlaceChoisieEstReplace)
{
    const uint32_t place = Xi().XiCours()->Get(Base.MathsA).Place;
    // The user has no rights on this course. Asking for the place it already holds does not move
    // it, so that request is accepted.
    Environnement.Proteges = {Base.MathsA};
    Preparer(Base.MathsA);
    Recherche.PlaceChoisie = place;
    bool deplace = false;
    (void)Deplacer(deplace);
    EXPECT_TRUE(deplace) << Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();

    // Elsewhere the user without rights on it may not move it.
    Cours->Journal.clear();
    Recherche.PlaceChoisie = PlaceLibreMardi();
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    // The journal was emptied after the first move, so an empty one proves that the refusal came
    // before any request to the service, the unplacing included.
    EXPECT_TRUE(Cours->Journal.isEmpty());
    EXPECT_EQ(Ops.Dialogues.Titres.back(), QStringLiteral("SupLibreModificationImpossible"));
}

TEST_F(DeplacementPlaceChoisieTest, UnCoursImposeHorsDesEtatsVerrouillesSeDeplaceApresOui)
{
    // With no state declared locked, an imposed course can be moved, but only after the planner
    // confirms.
    Ops.Parametres.EtatsMono = {};
    Preparer(Base.Impose);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    Ops.Dialogues.Reponse = 7; // No: nothing moves
    bool deplace = true;
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    EXPECT_TRUE(Cours->Journal.isEmpty());
    ASSERT_EQ(Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(Ops.Dialogues.Textes.front().startsWith(QStringLiteral("Q:SupLibreAttentionCoursVerrouilles")));

    // 6 is the Yes answer: the same request, refused just above, now goes through.
    Ops.Dialogues.Reponse = 6;
    (void)Deplacer(deplace);
    EXPECT_TRUE(deplace) << Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();

    // Without confirmations no question is asked.
    Ops.Dialogues.Textes.clear();
    Ops.Parametres.Confirmer = false;
    // Another place is chosen, slot 14 instead of 12, because the course already stands at the
    // former one.
    Recherche.PlaceChoisie = PlaceLibreMardi() + 2;
    (void)Deplacer(deplace);
    EXPECT_TRUE(deplace);
    for (const QString& t : Ops.Dialogues.Textes)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Q:"))) << t.toStdString();

    // In the lock states it is refused (the moves made it a placed course: imposed again).
    TypeCours c = Xi().XiCours()->Get(Base.Impose);
    c.Etat = E::Impose;
    Xi().XiCours()->ModifierCS(Base.Impose, c);
    // Confirmations are still off at this point: a locked state is a plain refusal that no answer
    // or setting of the dialogue lifts.
    Ops.Parametres.EtatsMono = {E::Impose};
    Recherche.PlaceChoisie = PlaceLibreMardi() + 4;
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    EXPECT_TRUE(Ops.Dialogues.Textes.contains(QStringLiteral("I:SupLibreImpossibleDeplacerCoursVerrouille")));
}

TEST_F(DeplacementPlaceChoisieTest, UnCoursPereRecoitLesSallesSurChacunDeSesFils)
{
    const auto& b = Base;
    Preparer(b.EPSPere);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    ChoisirSalles({b.Salle102});
    bool deplace = false;
    (void)Deplacer(deplace);
    // The rooms go to the two sons in a single call, and the parent's number is not in the list.
    // The text stops after the room's comma, so the weeks that follow are left out of the
    // comparison.
    const QString attendu = QStringLiteral("ModifierDomaineRessourceTableau([%1,%2],%3,")
                                .arg(b.EPSFils1)
                                .arg(b.EPSFils2)
                                .arg(b.Salle102);
    bool trouve = false;
    for (const QString& l : Cours->Journal)
        trouve = trouve || l.startsWith(attendu);
    EXPECT_TRUE(trouve) << Cours->Journal.join(QLatin1Char('|')).toStdString();
}

TEST_F(DeplacementPlaceChoisieTest, SurLOngletDesDemandesUneSelectionVideEstRefusee)
{
    Preparer(Base.MathsA);
    Recherche.PlaceChoisie = PlaceLibreMardi();
    ChoisirSalles({Base.Salle102});
    // On this tab the move relies on the selected request. The environment answers 0, none
    // selected, so the move is refused although a place and a room are chosen.
    Ops.Ecrans.Niveau1 = QStringLiteral("DEMANDE");
    const TypeEtatBase avant = Instantane();
    bool deplace = true;
    (void)Deplacer(deplace);
    EXPECT_FALSE(deplace);
    EXPECT_EQ(Instantane(), avant);
    EXPECT_EQ(Ops.Dialogues.Titres.back(), QStringLiteral("SupLibreModificationImpossible"));
}

// What the course service refuses on the way is told with its reason on its own line: the placing
// (nothing moved), a room of the sheet (the course moved without it), the booking course. The
// move answers the room picked, or the text told as its reason.
TEST_F(DeplacementPlaceChoisieTest, UnRefusDuServiceEstDitAvecSaRaison)
{
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    ASSERT_FALSE(raison.isEmpty());
    const struct
    {
        const char* Nom;
        const char* Operation; // the service's operation that refuses, none: the world's creation
        TypeRechercheSalle Mode;
        bool Deplace;
        QString Texte;
    } cas[] = {
        {"placement", "ModifierPlaceSurDomaine", TypeRechercheSalle::tr_RechercheSallePourCours, false,
         QStringLiteral("I:SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie\r\n") + raison},
        {"salle", "ModifierDomaineRessourceTableau", TypeRechercheSalle::tr_RechercheSallePourCours, true,
         QStringLiteral("I:") + MsgSalleNonAjouteeAuCours() + QStringLiteral("\r\n") + raison},
        {"création", nullptr, TypeRechercheSalle::tr_ReservationSalle, false,
         QStringLiteral("I:EcrCoursAucunCoursCree\r\n") + raison},
    };
    // The three cases share one fixture and run in this order: the second one really moves the
    // course, so each turn loads the sheet and searches again before its own refusal.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(Base.MathsA);
        Recherche.PlaceChoisie = PlaceLibreMardi();
        ChoisirSalles({Base.Salle102});
        // Emptied after the preparation, so that the count below concerns only the messages of the
        // move.
        Ops.Dialogues.Textes.clear();
        if (c.Operation) {
            Cours->Levee = test::TypeLevee::Refus;
            Cours->OperationLevee = QString::fromUtf8(c.Operation);
        } else {
            Environnement.RefusCreation = TStatut::Echec(raison);
        }
        const TStatutOu<uint32_t> salle = DeplacerCoursALaPlaceChoisie(Recherche, Ops.Contexte, Environnement, c.Mode, 0);
        EXPECT_EQ(salle.EstSucces(), c.Deplace);
        // On a refusal, mid(2) drops the two characters "I:" that the dialogue recorder puts
        // before an information, leaving the bare text to compare with the answer.
        if (c.Deplace)
            EXPECT_EQ(salle.Valeur(), Base.Salle102) << "the room picked";
        else
            EXPECT_EQ(salle.Message(), c.Texte.mid(2)) << "the text told is the reason answered";
        EXPECT_EQ(Ops.Dialogues.Textes.count(c.Texte), 1) << Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
        // A refusal left armed would also strike the next case and hide the one it is meant to
        // show.
        Cours->Levee = test::TypeLevee::Aucune;
        Cours->OperationLevee.clear();
        Environnement.RefusCreation = TStatut::Succes();
    }
}

TEST(EditeurSemainesSalleSkinne, LesSemainesSaisiesEtLaListeQuiPartLaPremiere)
{
    auto liste = FairePossede<QWidget>();
    int modifications = 0;
    TReglagesEditeurSemainesSalle r;
    r.SurModification = [&] { ++modifications; };
    // The list is the Qt parent of the editor's widget, and a parent deletes its children. The row
    // object therefore does not decide alone when the widget dies, and it must notice that it is
    // gone.
    TEditeurSemainesSalleSkinne editeur(liste.get(), r);
    ASSERT_NE(editeur.Editeur(), nullptr);
    EXPECT_TRUE(editeur.Editeur()->isHidden());
    editeur.DefinirDomaineSaisi(B::SemainesDe({3, 5}));
    EXPECT_EQ(editeur.DomaineSaisi().EnTableau(), (std::vector<uint32_t>{3, 5}));
    // The screen's list freed first: the row reads no weeks and frees nothing twice.
    liste.reset();
    // Once the list is gone the accessor answers null and the weeks read as empty. The row object
    // itself is destroyed only at the end of the test, which also runs its destructor after the
    // widget's.
    EXPECT_EQ(editeur.Editeur(), nullptr);
    EXPECT_TRUE(editeur.DomaineSaisi().EstVide());
}

} // namespace
} // namespace orv
