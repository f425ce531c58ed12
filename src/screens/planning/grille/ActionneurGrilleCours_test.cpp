// The course grid controller over the test base and a teacher's (or a student's) week grid by
// days: rights and consultation keep blocks where they are, the hints of a refused zone, a drawn
// block made of local courses that go with it, a drop on its own place and weeks handed back
// silently, a resize from the top passing the start-moved flag, the change of a block's room
// (refused together with a change of place), the booking request refused over an occupied room,
// and a request created then undone when the placing fails.
#include "screens/planning/grille/ActionneurGrilleCours.h"

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/testing/MondeActionneurGrilleCoursEssai.h"
#include "screens/planning/grille/MondeTraitementGrilleEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "platform/rtl/Exception.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "editing/placement/CoursLocaux.h"
#include "grid/testing/GrilleStdEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiRelations;

// The request service: notes the calls; a creation makes an unplaced course in the test base.
class TServiceDemandesGrilleEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)
    explicit TServiceDemandesGrilleEssai(B& ABase) : FBase(ABase) {}

    // Both history calls do nothing and leave no line in Journal, so a test would not notice the
    // controller reaching them.
    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    // Stands in for the creation of a request that has no course yet: it makes the course, ties
    // the resources to it, and hands both numbers back through the last two parameters.
    void CreerSansCourExistant(TypeDemandeurDemandeReservation, uint32_t, uint32_t ADuree, const TypeDomaine& ADomaine,
                               uint32_t, uint32_t, uint32_t, TypeGenreCalendrier, uint32_t, uint32_t, uint32_t,
                               TypeEtatLorsDemande, const std::vector<uint32_t>& ARessources,
                               const std::vector<uint32_t>&, const std::vector<uint32_t>&, const QString&,
                               uint32_t& ACours, uint32_t& ACree) override
    {
        // The refusal comes before anything is written: no course, no relation, no line in
        // Journal. The refused-creation case relies on this when it expects an empty journal.
        if (!RefusCreation.isEmpty())
            throw Exception(RefusCreation);
        // The course is unplaced (place 0) but already has the duration and weeks asked for; each
        // resource then gets a relation over those same weeks, so that the course can be placed
        // next.
        ACours = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, ADuree, ADomaine);
        for (uint32_t r : ARessources)
            FBase.RelationCours(ACours, r, ADomaine);
        // A fixed request number. It has to agree with DemandeExiste in the world below, which
        // acknowledges 500 and nothing else, and with the "Supprimer 500" lines the tests expect.
        ACree = 500;
        Journal << QStringLiteral("Creer");
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADemandes, bool, TypeOptionOperationTableau) override
    {
        // Noted before the refusal is raised, unlike a creation, so a removal that was tried and
        // refused still shows in Journal. Only the first number of the list is kept, or 0 for an
        // empty list.
        Journal << QStringLiteral("Supprimer %1").arg(ADemandes.empty() ? 0 : ADemandes.front());
        if (!RefusSuppression.isEmpty())
            throw Exception(RefusSuppression);
        return {};
    }

    // The creations and removals in the order they came in; the tests compare the whole list, so
    // an extra or misplaced call fails them.
    QStringList Journal;
    // The service's refusals, raised with their reason when set.
    QString RefusCreation, RefusSuppression;

private:
    // Held by reference: the base must outlive the service. The fixture declares its base before
    // the world that keeps this service.
    B& FBase;
};

// The grid controller's world, its requests answered by the recording service.
class TMondeGrilleEssai : public test::TMondeActionneurGrilleEssai
{
public:
    explicit TMondeGrilleEssai(B& ABase) : TMondeActionneurGrilleEssai(ABase)
    {
        // The service has to exist before the access function below can hand it out. That function
        // captures this, so the world must stay at the address where it was built.
        Service = CreerPartage<TServiceDemandesGrilleEssai>(ABase);
        Acces.Service = [this] { return IPtr<IServiceDemandeReservation>(Service); };
        Acces.DemandeExiste = [](uint32_t n) { return n == 500; };
    }
    // Lets the ordinary test world create the course, then passes its number to ApresCreation
    // before the caller sees it. A test can thus prepare the placement world for a number nobody
    // could know in advance.
    TStatutOu<uint32_t> CreerCours(uint32_t AMatiere, uint32_t ADuree, const std::vector<uint32_t>& ARessources,
                                   const TypeDomaine& ASemaines) override
    {
        TStatutOu<uint32_t> r = TMondeActionneurGrilleEssai::CreerCours(AMatiere, ADuree, ARessources, ASemaines);
        // A refusal carries no number, so the hook is skipped and the status goes back as it came.
        if (r && ApresCreation)
            ApresCreation(r.Valeur());
        return r;
    }

    // Kept under its concrete type so that the tests can read Journal and set the refusals; the
    // controller sees it through the interface.
    IPtr<TServiceDemandesGrilleEssai> Service;
    // Told the number of each course the course service made.
    std::function<void(uint32_t)> ApresCreation;
};

// Ties one test base to the two worlds the controller needs, one for the placement operations and
// one for its own questions, and builds a grid on demand. A test sets the worlds' answers, calls
// Creer, drives the controller, then reads what the worlds and the dialogue recorder noted.
class ActionneurGrilleCoursTest : public ::testing::Test
{
protected:
    // The transactions are registered in the body, when the base and the transaction object, both
    // members, are already built. The local courses are made and deleted under them.
    ActionneurGrilleCoursTest() { TSetupBaseXi::SetBaseTrans(f.Base, IPtr<IBaseTrans>(Transactions.get())); }
    ~ActionneurGrilleCoursTest() override
    {
        // The controller goes with the model, and its destructor leaves diagnosis, which may
        // delete temporary courses in a transaction. The model must therefore go while the
        // transactions are still registered; they are withdrawn last.
        Actionneur = nullptr;
        Modele.reset();
        TSetupBaseXi::SetBaseTrans(f.Base, {});
    }

    // The grid of the resource over the days Monday to Saturday, with its controller.
    void Creer(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines)
    {
        // The pointer does not own the controller and would dangle once the model is reset. Creer
        // may be called several times in a test; what Info returned for the previous grid must
        // then be asked for again.
        Actionneur = nullptr;
        Modele.reset();
        Modele = FairePossede<TInfoGrilleCoursEmploiJourNormal>(&Commune);
        Modele->Dimensionner({0}, {0}, {0, 1, 2, 3, 4, 5}, Commune.FNbHorairesMaster, 0);
        // The resource and its weeks come before the blocks are computed: a course or relation
        // added to the base after this point has no block, and Info would not find it.
        Modele->SetRessourceGrille({ARessource}, ASemaines);
        Modele->RecalculerBlocs(false, false);
        // Installed last, on a model that already has its size, resource and blocks. The
        // controller keeps references to both worlds, which is why they are members declared
        // before the model.
        Actionneur = InstallerActionneur<TActionneurGrilleCours>(*Modele, TypeModeSelection::cSelecCours, Traitement, Monde);
    }
    // Finds a course through the blocks on display and returns the first match, or nullptr when
    // the grid does not show it. The tests assert the result before using it.
    TInfoCours* Info(uint32_t ACours) const
    {
        for (TInfoBloc* b : Modele->Blocs())
            if (b->InfoCours->NumeroRef == ACours)
                return b->InfoCours;
        return nullptr;
    }
    // The placement operations' world knows the course as the base does.
    void Connaitre(uint32_t ACours) { Traitement.Cours[ACours] = f.Base->XiCours()->Get(ACours); }
    // A cell in column ATranche at row AHoraire, always in range 0. Cellule(2, 4) to Cellule(2, 5)
    // therefore covers two rows of one column.
    TypeCelluleMaster Cellule(int32_t ATranche, int32_t AHoraire) const
    {
        TypeCelluleMaster c;
        c.Plage = 0;
        c.Tranche = ATranche;
        c.Horaire = AHoraire;
        return c;
    }

    test::TDialoguesEssai Dialogues;
    // Declared before the transactions, the world and the common grid data, which are all built
    // from it. Members are destroyed in reverse order, so the base outlives them too.
    B f;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(f.Base);
    // Keeps its own table of courses, apart from the base. A course that a test wants placed,
    // resized or given back is first copied there with Connaitre.
    test::TMondeEssai Traitement;
    TMondeGrilleEssai Monde{f};
    TInfoCommuneGrilleCoursEmploiJour Commune{f.Base, {}, nullptr};
    // Comes after Commune and both worlds because it points to the first and its controller refers
    // to the others.
    Possede<TInfoGrilleCoursEmploiJourNormal> Modele;
    TActionneurGrilleCours* Actionneur = nullptr;
};

// Either cause is enough to hold a block: the missing right in an open session, or a read-only
// session despite the right.
TEST_F(ActionneurGrilleCoursTest, SansDroitOuEnConsultationAucunBlocNEstPris)
{
    // The grid is built once, before the rights change, so the controller has to ask its world at
    // each call; an answer remembered at construction would fail the later cases.
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    struct Cas
    {
        const char* Nom;
        bool Droit, Consultation, Immobile;
    };
    for (const Cas& c : {Cas{"sans le droit", false, false, true}, Cas{"en consultation", true, true, true},
                         Cas{"avec le droit", true, false, false}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Droit = c.Droit;
        Monde.AccesSession = c.Consultation ? TypeAcces::Consultation : TypeAcces::Modification;
        EXPECT_EQ(Actionneur->EstBlocImmobile(maths), c.Immobile);
        // The block is picked up as the grid does: selected, then diagnosed.
        (void)Actionneur->SelectionnerBloc(maths->Blocs().front(), false);
        (void)Actionneur->Diagnostiquer(maths);
        // The marker is what the planner would drag: it must exist exactly when the block may
        // move. Diagnosis is left after each turn so that no marker is carried into the next one.
        EXPECT_EQ(Commune.MarqueurDeplacement() != nullptr, !c.Immobile);
        (void)Actionneur->QuitterModeDiagnostic();
    }
}

// The refusal comes when the zone is asked for, before any drawing, so neither a drawn block nor a
// local course may exist afterwards.
TEST_F(ActionneurGrilleCoursTest, UneZoneRefuseeDitPourquoiEtNeCreeRien)
{
    struct Cas
    {
        const char* Nom;
        bool Eleve;
        // The weeks the placement world reports as locked: empty for the student's case, so that
        // the student alone causes the refusal, and full for the other.
        TypeDomaine Verrouillage;
        QString Hint;
    };
    const std::vector<Cas> cas{
        {"colonne d'un élève", true, {}, QStringLiteral("Création impossible à partir de l'emploi du temps d'un élève.")},
        {"semaines verrouillées", false, DomainePlein,
         QStringLiteral("Création impossible (période ou ressource)\r\nLa période est clôturée.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Traitement.Verrouillage = c.Verrouillage;
        // A new grid for each case: the first shows a student created on the spot, the second the
        // teacher, for whom drawing is allowed when no week is locked.
        Creer(c.Eleve ? CreerRessourceEx(TypeGenreRessourceEx::EleveEx, f.Eleve(QStringLiteral("Zoé")))
                      : test::Prof(f.Durand),
              B::Semaines(1, 5));
        TypeCurseur curseur{};
        int32_t seuil = 0;
        QString hint;
        EXPECT_EQ(Actionneur->DemandeSelectionZone(ssGauche, Cellule(2, 4), nullptr, curseur, seuil, hint),
                  TypeModeSelectionZone::cZoneInactive);
        // The whole text is compared. For locked weeks it has two lines, the general refusal and
        // then the reason, separated by \r\n.
        EXPECT_EQ(hint, c.Hint);
        EXPECT_EQ(Commune.CoursManuel(), nullptr);
        EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);
    }
}

// Follows the local course through both ways of ending: leaving diagnosis explicitly, then
// destroying the grid while a block is still drawn.
TEST_F(ActionneurGrilleCoursTest, UnBlocDessineEstUnCoursLocalQuiPartAvecLui)
{
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TypeCurseur curseur{};
    int32_t seuil = 0;
    QString hint;
    ASSERT_EQ(Actionneur->DemandeSelectionZone(ssGauche, Cellule(2, 4), nullptr, curseur, seuil, hint),
              TypeModeSelectionZone::cZoneActive);
    (void)Actionneur->SelectionZone(true, Cellule(2, 4), Cellule(2, 5), 0);
    ASSERT_NE(Commune.CoursManuel(), nullptr);
    // The number is taken from the drawn block, then read back in the base: a local course is an
    // article there like the others, told apart by its persistence.
    const uint32_t local = Commune.CoursManuel()->NumeroRef;
    const TypeCours c = f.Base->XiCours()->Get(local);
    EXPECT_EQ(c.Persistance, TypePersistance::epLocale);
    // Rows 4 and 5 are both included: 5 - 4 + 1 = 2.
    EXPECT_EQ(c.Duree, 2u);
    EXPECT_EQ(c.NumeroMatiere, 7u); // the teacher's first subject
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 1);
    (void)Actionneur->QuitterModeDiagnostic();
    // Leaving diagnosis releases the block, and the local course must go at the same moment;
    // otherwise each abandoned drawing would leave one behind.
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);

    // Drawn again, then the grid and its controller go: nothing is left either.
    ASSERT_EQ(Actionneur->DemandeSelectionZone(ssGauche, Cellule(3, 4), nullptr, curseur, seuil, hint),
              TypeModeSelectionZone::cZoneActive);
    (void)Actionneur->SelectionZone(true, Cellule(3, 4), Cellule(3, 4), 0);
    // The same cell at both ends still makes a block, one row long, with its own local course.
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 1);
    Actionneur = nullptr;
    Modele.reset();
    // Nobody called QuitterModeDiagnostic this time: the controller's destructor has to do it.
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);
}

// Source and target are the same position and the grid covers weeks 1 to 5, so there is nothing to
// change. The result is still the course number, since 0 would mean a refusal.
TEST_F(ActionneurGrilleCoursTest, UnDepotSurSaPlaceEtSesSemainesRendLeCoursSansQuestion)
{
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    Connaitre(f.MathsA);
    EXPECT_EQ(Actionneur->PlacerCoursSurCible(f.MathsA, maths->Position, TypePlacabiliteInfoCours::cInfoCoursPlace,
                                              maths->Position),
              f.MathsA);
    // Three separate silences: no question asked, no placement attempted, no box shown.
    EXPECT_EQ(Traitement.NbConfirmations, 0);
    EXPECT_EQ(Traitement.NbPlacements, 0);
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

// A resize is recognised by comparing the two positions. When the start moves and the end stays,
// the new duration goes with a flag saying the start moved; when both ends move, the request is
// dropped.
TEST_F(ActionneurGrilleCoursTest, UnRetaillageParLeHautGardeLaFin)
{
    // A course of Durand's two rows after the first of the day.
    const uint32_t tard = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                  f.Base->XiCours()->Get(f.MathsA).Place + 2, 1, B::Semaines(1, 5));
    // Without this relation the course would not belong to Durand's grid and would have no block;
    // it must precede Creer, which computes the blocks.
    f.RelationCours(tard, f.Durand, B::Semaines(1, 5));
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TInfoCours* maths = Info(tard);
    ASSERT_NE(maths, nullptr);
    // The start is about to go up one row, so the course must not begin on row 0.
    ASSERT_GT(maths->Position.HoraireDebut, 0);
    Connaitre(tard);
    const uint32_t duree = 1;
    TypePosition haut = maths->Position;
    // One row earlier and one row longer, so the end holds: a block at row 2 of length 1 ends at
    // 3, and becomes row 1 of length 2, which also ends at 3.
    haut.HoraireDebut -= 1;
    haut.Duree += 1;
    EXPECT_EQ(Actionneur->PlacerCoursSurCible(tard, maths->Position, TypePlacabiliteInfoCours::cInfoCoursPlace, haut),
              tard);
    // The recorded form is course:duration:flag, here a duration of 1 + 1 = 2, and "debut" because
    // the top edge moved.
    EXPECT_EQ(Traitement.Durees, QStringList{QStringLiteral("%1:%2:debut").arg(tard).arg(duree + 1)});

    // Both ends moved: refused without a word.
    Traitement.Durees.clear();
    // Start up by one and duration up by two: a block covering 2 to 3 would now cover 1 to 4.
    // Neither end is kept, so this is no resize from one edge.
    TypePosition deuxBouts = haut;
    deuxBouts.Duree += 1;
    EXPECT_EQ(Actionneur->PlacerCoursSurCible(tard, maths->Position, TypePlacabiliteInfoCours::cInfoCoursPlace,
                                              deuxBouts),
              0u);
    EXPECT_TRUE(Traitement.Durees.isEmpty());
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

// The controller compares the simulated copy with the real course. It refuses when the place
// changed too, or when a diagnosis says the new room is taken; a mere wish of the resource does
// not stop it.
TEST_F(ActionneurGrilleCoursTest, LaSalleDUnBlocEstRemplaceeSeulementSansChangementDePlace)
{
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    // The simulated copy of the course, its room 101 replaced by room 102.
    uint32_t copie = 0;
    // The change is simulated on a local copy. The real course keeps room 101, which leaves the
    // old and new rooms to be told apart later.
    ASSERT_TRUE(CopierCoursLocal(*f.Base, f.MathsA, B::Semaines(1, 5), true, copie));
    TXiRelationCours* relations = f.Base->XiRelationCours();
    for (uint32_t n : relations->NumerosArticlesDeCoursEtRessource(copie, f.Salle101)) {
        TypeRelationCours r = relations->Get(n);
        // The relation is read, altered and written back under its own number, so the copy holds
        // room 102 in place of 101 and not both.
        r.NumeroRessource = f.Salle102;
        ASSERT_TRUE(relations->ModifierArticle(n, r));
    }
    // The place flag alone is enough to refuse: the list of diagnostics is empty here.
    EXPECT_EQ(Actionneur->ChangerRessourceCours(copie, f.MathsA, true, {}), 0u);
    EXPECT_EQ(Actionneur->ChangerRessourceCours(copie, f.MathsA, false, {TypeDiagnostic::DOccupe}), 0u);
    ASSERT_EQ(Dialogues.Titres.size(), 2);
    EXPECT_EQ(Dialogues.Titres[0], QStringLiteral("Changement de ressource impossible"));
    EXPECT_TRUE(Dialogues.Textes[0].startsWith(QStringLiteral("On peut diagnostiquer le changement simultané")));
    // Two refusals, two boxes, and no replacement sent to the placement operations.
    EXPECT_TRUE(Traitement.Remplacements.isEmpty());

    // The real course comes back, not the simulated one: the copy only served to describe the
    // change.
    EXPECT_EQ(Actionneur->ChangerRessourceCours(copie, f.MathsA, false, {TypeDiagnostic::DVoeuRessource}), f.MathsA);
    // Recorded as course:old>new. The call named neither room, so the pair is drawn from the
    // relations of the copy and of the course.
    EXPECT_EQ(Traitement.Remplacements,
              QStringList{QStringLiteral("%1:%2>%3").arg(f.MathsA).arg(f.Salle101).arg(f.Salle102)});
    // The copy was made by the test itself, so it is removed explicitly, with its local relations.
    Actionneur->SupprimerCoursTemporaire(copie);
    EXPECT_EQ(test::NombreCoursLocaux(*f.Base), 0);
}

// The same request is tried three times with one thing changed each time: no right, then the right
// to use an occupied room, then no right but a free hour.
TEST_F(ActionneurGrilleCoursTest, UneDemandeSurUneSalleOccupeeEstRefuseeSaufAvecLeDroit)
{
    const TypeCours maths = f.Base->XiCours()->Get(f.MathsA);
    // A separate course, still unplaced, so that the occupation of the room comes from another
    // course and not from the one being checked.
    const uint32_t autre = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 5));
    Creer(test::Salle(f.Salle101), B::Semaines(1, 5));
    EXPECT_FALSE(Actionneur->VerifierDemandesReservation(autre, {f.Salle101}, TypeOperationGrille::ogCreationDemande,
                                                         B::Semaines(1, 5), 1, maths.Place));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Cette salle a déjà des cours sur tout ou partie de la période active.")});
    EXPECT_EQ(Dialogues.Titres, QStringList{QStringLiteral("Demande de réservation impossible")});
    Monde.SalleOccupeePermise = true;
    EXPECT_TRUE(Actionneur->VerifierDemandesReservation(autre, {f.Salle101}, TypeOperationGrille::ogCreationDemande,
                                                        B::Semaines(1, 5), 1, maths.Place));
    // A free hour of the room is accepted.
    Monde.SalleOccupeePermise = false;
    // Clear of the maths course: placed at 10 for 2 units it would fill 10 and 11, and the request
    // would start at 10 + 2 + 3 = 15.
    EXPECT_TRUE(Actionneur->VerifierDemandesReservation(autre, {f.Salle101}, TypeOperationGrille::ogCreationDemande,
                                                        B::Semaines(1, 5), 1, maths.Place + maths.Duree + 3));
}

// The request has to be created before its course can be placed. When the placing then fails, the
// controller removes what it created and returns 0, leaving no unplaced request behind.
TEST_F(ActionneurGrilleCoursTest, UneDemandeCreeePuisRefuseeEstDefaite)
{
    // Makes the placing fail after the creation has succeeded, which is the only way to reach the
    // undoing.
    Traitement.SalleProtegee = f.Salle101;
    Creer(test::Salle(f.Salle101), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    // A block drawn on the room at the hour of the course already there.
    uint32_t local = 0;
    ASSERT_TRUE(CreerCoursLocal(*f.Base, 8, maths->Position.Duree, B::Semaines(1, 5), local, {f.Salle101}));
    // The manual kind tells the controller that the block was drawn. On a room's grid the drop
    // becomes a booking request, where a teacher's grid leads to a real course.
    const uint32_t r = Actionneur->PlacerCoursSurCible(local, maths->Position, TypePlacabiliteInfoCours::cInfoCoursManuel,
                                                       maths->Position);
    EXPECT_EQ(r, 0u);
    // The order matters: one creation, then the removal of the number that very creation returned.
    EXPECT_EQ(Monde.Service->Journal, (QStringList{QStringLiteral("Creer"), QStringLiteral("Supprimer 500")}));
    EXPECT_EQ(Monde.MesDemandes, std::vector<uint32_t>{500});
    EXPECT_EQ(Dialogues.Textes.size(), 1);
    (void)SupprimerCoursLocal(*f.Base, local);
}

// The service refuses by raising an exception. The controller has to stop it, return 0 and show
// its reason under a sentence telling which step failed, the creation or the removal.
TEST_F(ActionneurGrilleCoursTest, UnRefusDuServiceDesDemandesEstDitAvecSaRaison)
{
    struct Cas
    {
        const char* Nom;
        QString RefusCreation, RefusSuppression;
        QStringList Journal;
        QString Dit;
    };
    // The journals differ with the moment of the refusal: a refused creation notes nothing, while
    // a refused removal notes both calls, the attempt being recorded before the exception.
    const std::vector<Cas> cas{
        {"création refusée", QStringLiteral("Les demandes sont fermées."), QString(), {},
         MsgDemandeNonCreee() + QStringLiteral("\r\nLes demandes sont fermées.")},
        {"retrait refusé", QString(), QStringLiteral("Base en lecture seule."),
         {QStringLiteral("Creer"), QStringLiteral("Supprimer 500")},
         MsgDemandeNonRetiree() + QStringLiteral("\r\nBase en lecture seule.")},
    };
    // Serves the second case, where the placing must fail for a removal to be tried; the first
    // case stops at the creation.
    Traitement.SalleProtegee = f.Salle101;
    Creer(test::Salle(f.Salle101), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The service and the dialogue recorder live through both cases, so their traces are
        // emptied; otherwise the first refusal would be counted again in the second.
        Monde.Service->Journal.clear();
        Monde.Service->RefusCreation = c.RefusCreation;
        Monde.Service->RefusSuppression = c.RefusSuppression;
        Dialogues.Textes.clear();
        Dialogues.Types.clear();
        uint32_t local = 0;
        ASSERT_TRUE(CreerCoursLocal(*f.Base, 8, maths->Position.Duree, B::Semaines(1, 5), local, {f.Salle101}));
        EXPECT_EQ(Actionneur->PlacerCoursSurCible(local, maths->Position, TypePlacabiliteInfoCours::cInfoCoursManuel,
                                                  maths->Position),
                  0u);
        EXPECT_EQ(Monde.Service->Journal, c.Journal);
        // The refusal is the last box shown, once, as an alert.
        ASSERT_FALSE(Dialogues.Textes.isEmpty());
        // Compared with the last box rather than the whole list, because the failed placing may
        // have shown its own message before the failed removal.
        EXPECT_EQ(Dialogues.Textes.last(), c.Dit);
        EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTAlerte);
        EXPECT_EQ(Dialogues.Textes.count(c.Dit), 1);
        (void)SupprimerCoursLocal(*f.Base, local);
    }
}

// A drawn block dropped as a real course the course service refuses: nothing is made, and the
// user reads why, once, as an alert.
TEST_F(ActionneurGrilleCoursTest, UnRefusDuServiceDesCoursEstDitAvecSaRaison)
{
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    // The grid is a teacher's, so the drop asks for a real course and the refusal comes from the
    // course service, not from the request service.
    Monde.RefusCreationCours = QStringLiteral("Vous n'avez pas le droit de créer des cours.");
    uint32_t local = 0;
    ASSERT_TRUE(CreerCoursLocal(*f.Base, 8, maths->Position.Duree, B::Semaines(1, 5), local, {f.Durand}));
    EXPECT_EQ(Actionneur->PlacerCoursSurCible(local, maths->Position, TypePlacabiliteInfoCours::cInfoCoursManuel,
                                              maths->Position),
              0u);
    // The attempt is counted even though it was refused, which proves the message comes from the
    // service's answer and not from an earlier check.
    EXPECT_EQ(Monde.NbCreations, 1);
    const QString dit = QStringLiteral("Le cours n'a pas été créé.\r\nVous n'avez pas le droit de créer des cours.");
    EXPECT_EQ(Dialogues.Textes, QStringList{dit});
    ASSERT_EQ(Dialogues.Types.size(), 1);
    EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTAlerte);
    (void)SupprimerCoursLocal(*f.Base, local);
}

// Checks three small helpers of the standard grid that need neither base nor controller: the tab
// key of a resource, the two ghost colours, and the ghost's change of colour over a control.
TEST(GrilleStd, OngletsEtFantomes)
{
    QString cle = QStringLiteral("avant");
    const std::vector<std::pair<TypeGenreRessourceEx, QString>> cas{
        {TypeGenreRessourceEx::ProfesseurEx, QStringLiteral("PROFESSEURS")},
        {TypeGenreRessourceEx::PartieEx, QStringLiteral("CLASSES")},
        {TypeGenreRessourceEx::SalleEx, QStringLiteral("SALLES")},
        {TypeGenreRessourceEx::EleveEx, QStringLiteral("ETUDIANTS")},
    };
    for (const auto& [genre, attendu] : cas) {
        EXPECT_TRUE(CleOngletRessource(CreerRessourceEx(genre, 1), cle));
        EXPECT_EQ(cle, attendu);
    }
    // A resource kind without a tab returns false and must leave the key alone: it still holds the
    // value of the last case in the loop.
    EXPECT_FALSE(CleOngletRessource(CreerRessourceEx(TypeGenreRessourceEx::PersonnelEx, 1), cle));
    EXPECT_EQ(cle, QStringLiteral("ETUDIANTS"));
    uint32_t fond = 0, texte = 0;
    CouleursFantome(GenreCouleurFantome(true), fond, texte);
    // The high byte is blue: 0x800000 is navy and, below, 0x0000FF is red.
    EXPECT_EQ(fond, 0x800000u);
    EXPECT_EQ(texte, 0xFFFFFFu);
    CouleursFantome(GenreCouleurFantome(false), fond, texte);
    EXPECT_EQ(fond, 0x0000FFu);
    // Over a control the ghost is navy; outside it the colours stay.
    QWidget controle;
    controle.setGeometry(100, 100, 50, 40);
    // The widget is 50 by 40 and the point is given in global coordinates: (10, 10) falls inside
    // it, (60, 10) is past its right edge.
    EXPECT_TRUE(CouleurFantomeSurControle(&controle, controle.mapToGlobal(QPoint(10, 10)), fond, texte));
    EXPECT_EQ(fond, 0x800000u);
    // A value neither ghost colour uses, so an unwanted write outside the control would show.
    fond = 1;
    EXPECT_FALSE(CouleurFantomeSurControle(&controle, controle.mapToGlobal(QPoint(60, 10)), fond, texte));
    EXPECT_EQ(fond, 1u);
}

// A drawn block dropped as a real course, confirmed, whose placing the course service refuses:
// the course made for it is taken away again, the marker is diagnosed afresh, and the planner
// reads why, once.
TEST_F(ActionneurGrilleCoursTest, UnCoursCreeDontLePlacementEstRefuseEstDefait)
{
    Creer(test::Prof(f.Durand), B::Semaines(1, 5));
    TInfoCours* maths = Info(f.MathsA);
    ASSERT_NE(maths, nullptr);
    uint32_t cree = 0;
    // The number exists only once the service has answered. The hook notes it and registers the
    // course with the placement world before the controller tries to place it; cree is captured by
    // reference and read after the drop.
    Monde.ApresCreation = [&](uint32_t ACours) {
        cree = ACours;
        Connaitre(ACours);
    };
    // The search must grant some weeks, or the operation would stop before reaching the placement
    // that is meant to be refused.
    Traitement.Reponse.Domaine = B::Semaines(1, 5);
    const QString raison = QStringLiteral("Le cours est protégé.");
    Traitement.RefusPlacement = TStatut::Echec(raison);
    uint32_t local = 0;
    ASSERT_TRUE(CreerCoursLocal(*f.Base, 8, maths->Position.Duree, B::Semaines(1, 5), local, {f.Durand}));
    EXPECT_EQ(Actionneur->PlacerCoursSurCible(local, maths->Position, TypePlacabiliteInfoCours::cInfoCoursManuel,
                                              maths->Position),
              0u);
    ASSERT_NE(cree, 0u);
    // One attempt, counted although refused: the course was created, submitted, then removed, and
    // the next check expects that single number among the removals.
    EXPECT_EQ(Traitement.NbPlacements, 1);
    EXPECT_EQ(Monde.Supprimes, std::vector<uint32_t>{cree});
    const QString dit = QStringLiteral("Impossible de placer le cours à la place choisie.\r\n") + raison;
    EXPECT_EQ(Dialogues.Textes.count(dit), 1);
    (void)SupprimerCoursLocal(*f.Base, local);
}

// On a grid view the planner clicks a block, clicks it again to move it, drags its template one
// row down and double-clicks it. Confirmed, the course is placed one place later over the weeks
// of the grid; a place the search refuses, or a question answered no, leaves the course where
// it was, the refusal told once.
TEST_F(ActionneurGrilleCoursTest, UnBlocGlisseEtDoubleCliqueSePlaceSousSonGabarit)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Code;
        bool Oui;
        // Counts the calls that reach the placement, refused ones included: the last case expects
        // 1 although the course does not move.
        int Placements;
        QStringList Dit;
        // Has a default so that the cases where the service accepts, or is never reached, can
        // leave it out.
        QString RefusService = QString();
    };
    const std::vector<Cas> cas{
        {"placé", 0, true, 1, {}},
        {"refusé par la recherche", 3, true, 0,
         {QStringLiteral("La période du cours n'est pas comprise dans le filtre de travail.")}},
        {"non à la question", 0, false, 0, {}},
        {"refusé par le service", 0, true, 1,
         {QStringLiteral("Impossible de placer le cours à la place choisie.\r\nLe cours est protégé.")},
         QStringLiteral("Le cours est protégé.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Built here rather than with Creer because the view takes ownership of the model; the
        // fixture's own model stays empty.
        auto m = FairePossede<TInfoGrilleCoursEmploiJourNormal>(&Commune);
        m->Dimensionner({0}, {0}, {0, 1, 2, 3, 4, 5}, Commune.FNbHorairesMaster, 0);
        m->SetRessourceGrille({test::Prof(f.Durand)}, B::Semaines(1, 5));
        // Taken before the move below. Moving the owner leaves the model where it is, so the
        // reference remains good.
        TInfoGrilleCoursEmploiJourNormal& modele = *m;
        (void)InstallerActionneur<TActionneurGrilleCours>(modele, TypeModeSelection::cSelecCours, Traitement, Monde);
        // Created anew for each case. The view is its child and is destroyed with it at the end of
        // the turn, along with the model and controller.
        QWidget parent;
        parent.resize(720, 600);
        auto* vue = test::CreerEnfant<TSXGrille>(&parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                 FairePossede<TOptionsGrille>(), nullptr, std::move(m));
        vue->resize(720, 600);
        parent.show();
        vue->Reconstruire();
        QCoreApplication::processEvents();

        // Searches the view's controls each time, since a click may rebuild them: the pointer is
        // used at once and never kept across an event.
        const auto bloc = [&]() -> TSXBloc* {
            for (const auto& x : vue->Controles())
                if (auto* b = dynamic_cast<TSXBloc*>(x.get()); b && b->InfoBloc()->InfoCours->NumeroRef == f.MathsA)
                    return b;
            return nullptr;
        };
        const auto clic = [&](QPoint APoint) {
            QTest::mouseClick(vue, Qt::LeftButton, {}, APoint);
            QCoreApplication::processEvents();
        };
        ASSERT_NE(bloc(), nullptr);
        const TypeCours avant = f.Base->XiCours()->Get(f.MathsA);
        // Copies the course from the base again, which puts it back at its first place in the
        // placement world after the case that moved it.
        Connaitre(f.MathsA);
        Traitement.Reponse = TypeReponseDomainePlacement{};
        Traitement.Reponse.Domaine = B::Semaines(1, 5);
        Traitement.Reponse.Code = c.Code;
        Traitement.Reponses = c.Oui;
        Traitement.RefusPlacement = c.RefusService.isEmpty() ? TStatut::Succes() : TStatut::Echec(c.RefusService);
        Traitement.NbPlacements = 0;
        Dialogues.Textes.clear();
        clic(bloc()->Rect().center());
        ASSERT_NE(bloc(), nullptr);
        // The first click selected the block; this second one, on the block looked up afresh, puts
        // the grid on the move and brings up the template.
        clic(bloc()->Rect().center());
        ASSERT_TRUE(vue->EstEnDeplacement());
        ASSERT_FALSE(vue->GabaritsDeplacement().empty());

        // The template dragged one row down, the button held.
        const QPoint depart = vue->GabaritsDeplacement().front()->Rect().center();
        // One row's height in pixels, hence one place later in the day.
        const QPoint arrivee = depart + QPoint(0, vue->Geometrie().PixelsParHoraire());
        QMouseEvent presse(QEvent::MouseButtonPress, depart, vue->mapToGlobal(depart), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(vue, &presse);
        // On a move, the changed button is none while the held buttons still include the left one;
        // without that state the gesture would be a hover, not a drag. The release then carries no
        // held button.
        QMouseEvent glisse(QEvent::MouseMove, arrivee, vue->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(vue, &glisse);
        QMouseEvent relache(QEvent::MouseButtonRelease, arrivee, vue->mapToGlobal(arrivee), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &relache);
        QCoreApplication::processEvents();
        EXPECT_EQ(Traitement.NbPlacements, 0) << "a drag alone places nothing";

        ASSERT_FALSE(vue->GabaritsDeplacement().empty());
        // The template is fetched again, so the double click lands where the drag left it and not
        // on its starting point.
        QTest::mouseDClick(vue, Qt::LeftButton, {}, vue->GabaritsDeplacement().front()->Rect().center());
        QCoreApplication::processEvents();
        ASSERT_EQ(Traitement.NbPlacements, c.Placements);
        // True for the first case alone: the placement was called and the service did not refuse
        // it.
        const bool place = c.Placements == 1 && c.RefusService.isEmpty();
        // Read in the placement world, which holds the result; the place of departure comes from
        // the base, read before the gestures.
        EXPECT_EQ(Traitement.Cours[f.MathsA].Place, avant.Place + (place ? 1 : 0));
        if (c.Placements) {
            // Holds for the refused service call too: the weeks were handed over before the
            // refusal came back.
            EXPECT_EQ(Traitement.SemainesPlacees, B::Semaines(1, 5));
        }
        // A refused place keeps the grid on the move, the template ready to be placed elsewhere.
        EXPECT_EQ(vue->EstEnDeplacement(), !place);
        EXPECT_EQ(Dialogues.Textes, c.Dit);
    }
    Traitement.RefusPlacement = TStatut::Succes();
}

} // namespace
} // namespace orv
