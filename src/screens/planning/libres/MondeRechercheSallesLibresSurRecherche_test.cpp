// The free-room screen over the real free-room search of the small base of the business rules
// (6 days of 20 places, rooms 101 and 102, the room group "Labo"): a course of the sheet is
// searched for, placed at a Tuesday place in two ticked rooms, and a refused placement leaves it
// where it was.
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/MondeRechercheSallesLibresEssai.h"
#include "screens/planning/libres/MondeRechercheSallesLibresSurRecherche.h"
#include "screens/planning/libres/ResultatSallesLibres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/testing/ClicsEssai.h"
#include "business/testing/ServicesEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/libres/RechercheSallesLibres.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// An environment of constants around the search: every room is visible, no course or resource is
// protected, and there is no site, family filter or list selection. The rooms offered and the
// outcome of a placement then depend on the test base and the course service, not on settings.
struct TEnvironnementEcranEssai : IMondeSallesLibres
{
    TypeDomaine PeriodeActive() const override { return DomainePlein; }
    TypePonderationsCalculateur Ponderations() const override { return {}; }
    TypeEtatCours EtatPourCoursPoseManuellement() const override { return TypeEtatCours::Pose; }
    bool TestsAleatoiresEnCours() const override { return false; }
    bool CoursProtege(uint32_t) const override { return false; }
    bool RessourceProtegee(uint32_t) const override { return false; }
    bool SalleVisible(uint32_t) const override { return true; }
    uint32_t SiteDeSalle(uint32_t) const override { return 0; }
    std::vector<uint32_t> RubriquesDeSalle(uint32_t) const override { return {}; }
    bool FiltreFamillesActif() const override { return false; }
    std::vector<uint32_t> SelectionListeSalles() const override { return {}; }
    void MarquerSalleExtraite(uint32_t) override {}
    Possede<IEditeurSemainesSalle> CreerEditeur() override
    {
        // Each call makes a new editor that the caller owns, so no state passes from one to the
        // next.
        return FairePossede<test::TEditeurSemainesSalleEssai>();
    }
    void MontrerPatience(const QString&) override {}
    void MasquerPatience() override {}
    uint32_t PremiereDemandeSelectionnee() const override { return 0; }
    uint32_t MatiereReservation() override { return 0; }
    // Reports success with the number 1 and creates nothing. The tests here place an existing
    // course and do not rely on this answer.
    TStatutOu<uint32_t> CreerCoursSelonFiche(uint32_t) override { return 1u; }
    void VerifierLiensSalles(uint32_t) override {}
};

// Writes the places it is given; with Refuser no course comes back from a placement.
class TServiceCoursEcranEssai : public test::TServiceCoursEssai
{
public:
    // The base is borrowed, and must outlive the service, which reads and writes it at each
    // placement.
    explicit TServiceCoursEcranEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    void ModifierPlaceSurDomaine(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, uint32_t APlace, TypeEtatCours AEtat,
                                 const TypeDomaine& ADomaine, bool ABleu, bool ARouge, bool AFerie,
                                 TypeEnsembleEtatCours AEtats, const TypeDomaine& ATraitement, bool AHorsFraction) override
    {
        // The parent's version runs first, and ADest is overwritten after it, so the result that
        // the caller sees is decided by the lines below.
        test::TServiceCoursEssai::ModifierPlaceSurDomaine(ACours, ADest, AHors, APlace, AEtat, ADomaine, ABleu, ARouge,
                                                          AFerie, AEtats, ATraitement, AHorsFraction);
        ADest = 0;
        // The refusal concerns real places only. With Refuser set, a call for place 32 returns
        // with ADest at 0 and the course record unchanged, whereas a call for NONPLACE still goes
        // on to write.
        if (APlace != FBase->ParametresTemps()->NONPLACE() && Refuser)
            return;
        // Works on a local copy, then stores it once, so that place and state change together in
        // the base.
        TypeCours c = FBase->XiCours()->Get(ACours);
        c.Place = APlace;
        c.Etat = AEtat;
        FBase->XiCours()->ModifierCS(ACours, c);
        // Giving back the same course number says that the whole course took the place. ADomaine
        // is not used to split it.
        ADest = ACours;
    }
    bool Refuser = false;

private:
    TBaseXiOV* FBase;
};

// The world of the screen: the search's part from the search itself, the rest as a course list
// with one selected course, without families, sites or models.
class TMondeEcranEssai : public TMondeRechercheSallesLibresSurRecherche
{
public:
    // The parent class gets just the operations' context. The full test object is kept as well,
    // because PreparerFiche needs its sheet helpers.
    TMondeEcranEssai(test::TOperationsCoursEssai& AOps, IMondeSallesLibres& AEnv, uint32_t ACours)
        : TMondeRechercheSallesLibresSurRecherche(AOps.Contexte, AEnv), FOps(AOps), FCours(ACours)
    {
    }

    uint32_t PlacesParJour() const override { return FOps.Fiche.Base().ParametresTemps()->PlacesParJour(); }
    // Must agree with the 2 passed to TempsEssai below. With the 20 places a day of this base,
    // that makes a day of 10 hours.
    uint32_t PlacesParHeure() const override { return 2; }
    QString DureeEnChaine(uint32_t APlaces) const override { return QString::number(APlaces); }
    TypeDomaine SemainesVerrouillees() const override { return DomaineVide; }
    TypeDomaine SemainesTraitement() const override { return B::Semaines(1, 7); }
    TTempsJoursHoraires TempsJoursHoraires() const override
    {
        return test::TempsEssai(PlacesParJour(), 2, JoursLundiASamedi);
    }
    TypeDomaine SemainesFeriees() const override { return DomaineVide; }
    TypeGenreListe GenreListeCourant() const override { return TypeGenreListe::GL_Cours; }
    uint32_t NombreSelectionnes() const override { return 1; }
    std::optional<TDemandeSelectionnee> DemandeSelectionnee() const override { return std::nullopt; }
    TEtatFicheCoursSalles EtatFicheCours() const override { return {1, 0, 0, false}; }
    bool DroitSallesCoursProteges() const override { return true; }
    bool ModeModification() const override { return true; }
    bool DroitVisualisationReservationSalle() const override { return false; }
    std::vector<TFamilleSalles> FamillesSalles() const override { return {}; }
    bool SitesActifs() const override { return false; }
    std::vector<TSiteSalles> Sites() const override { return {}; }
    uint32_t RangSiteCoursCourant() const override { return 0; }
    std::vector<TModeleCoursSalles> ModelesCours() const override { return {}; }
    uint32_t DureeSansTypologie() const override { return 1; }
    void OuvrirParametresModelesCours() override {}
    uint32_t NombreSallesSelection() const override { return 0; }
    uint32_t NombreSallesExtraites() const override { return 0; }
    uint32_t NombreSalles() const override { return 0; }
    TypeChampsDuTriSallesLibres ChampTri() const override { return TypeChampsDuTriSallesLibres::TriNomSL; }
    bool SemainesCalendaires() const override { return false; }
    bool PlacementSurJourFerie() const override { return false; }
    bool LibresAuMoinsUneSemaine() const override { return false; }
    void DefinirLibresAuMoinsUneSemaine(bool) override {}
    uint32_t ModeleCoursCourant() const override { return 0; }
    void DefinirModeleCoursCourant(uint32_t) override {}
    uint32_t DureeRecherche() const override { return 1; }
    void DefinirDureeRecherche(uint32_t) override {}
    TFicheRechercheSalles PreparerFiche(TypeRechercheSalle, const TypeDomaine& ASemaines, uint32_t) override
    {
        // The reset comes before the course is added, or it would take the course off the sheet
        // again. The period is then applied before the cumulated weeks are set up, in the order
        // that ChangerDomaineRecherche also follows.
        FOps.Fiche.Reinitialiser(DomainePlein);
        FOps.Fiche.AjouterLesCours({FCours});
        Recherche().AppliquerPeriodeRecherche(false, ASemaines);
        FOps.Fiche.DureeDesCours = 1;
        Recherche().InitialiserCumulSallesDuCours(false);
        TFicheRechercheSalles f;
        f.DomaineFiche = ASemaines;
        f.MasqueEditable = DomainePlein;
        f.Duree = 1;
        // The present place is read from the base's course record, so it follows whatever the
        // course service last wrote.
        f.PlaceActuelle = FOps.Fiche.Base().XiCours()->Get(FCours).Place;
        return f;
    }
    TSalleAffichee Salle(const TypeSalleLibre& ALigne) const override
    {
        TSalleAffichee a;
        // Recherche() has no const form while Salle() must be const. The cast is well defined
        // because the fixture creates the world as a non-const object.
        a.Numero = const_cast<TMondeEcranEssai*>(this)->Recherche().SalleDeLaLigne(ALigne);
        // The room's number serves as its name. Choisir looks rows up by Numero, so no test
        // depends on real room names.
        a.Nom = QString::number(a.Numero);
        return a;
    }
    // Replaces the parent's diagnosis, so this world reports no place as incompatible.
    bool DiagnosticIncompatible(uint32_t) const override { return false; }
    // Keeps the room of each request to show the placed course. The tests read the count: one
    // after a placement, none after a refusal.
    void MontrerCoursPlace(TypeGenreListe, uint32_t ASalle) override { Montres.push_back(ASalle); }
    void AfficherFicheCoursFlottante(bool) override {}

    std::vector<uint32_t> Montres;

private:
    test::TOperationsCoursEssai& FOps;
    uint32_t FCours;
};

// Wires a small base, its transactions and the course service together, then opens the screen on
// request. Ouvrir must run before Choisir and Placer, which look for widgets inside the screen. It
// is left out of the constructor so that a test can first change the service, as the refusal test
// does.
class SallesLibresEcranSurRecherche : public ::testing::Test
{
protected:
    SallesLibresEcranSurRecherche()
    {
        TSetupBaseXi::SetBaseTrans(Base.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceCours>(Cours.get());
        Services.Attacher(Base.Base);
        // The result is kept for the tests to assert, since GoogleTest's ASSERT macros cannot be
        // used in a constructor.
        Cles = test::ChargerClesCommeTextes(Traductions, {"SupLibreAucunePlaceTrouvee",
                                                          "SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"});
    }
    ~SallesLibresEcranSurRecherche() override
    {
        // The order matters: the screen refers to the world, and the world to the operations and
        // environment, so the widgets go first. The transactions are taken off the base last, once
        // nothing is left that could use them.
        Parent.reset();
        Monde.reset();
        TSetupBaseXi::SetBaseTrans(Base.Base, {});
    }

    void Ouvrir()
    {
        Monde = FairePossede<TMondeEcranEssai>(Ops, Environnement, Base.MathsA);
        Parent = FairePossede<QWidget>();
        Parent->resize(1000, 700);
        Fiche = TImplFrameAffichage::Construire<TFicRechercheSallesLibres>(Parent.get(), *Monde);
        Parent->show();
        Fiche->AfficherDansParent(Parent.get());
        // A fixed size gives the grid and the list real rectangles, which Choisir needs to aim its
        // clicks.
        Fiche->setGeometry(0, 0, 1000, 700);
        Fiche->Actualiser();
        // The search runs as part of opening, so the grid and the room list have results when
        // Choisir is called.
        test::CliquerBouton(*Fiche->findChild<QPushButton*>(QStringLiteral("Rechercher")));
    }
    // Chooses the place at that cell of the grid and ticks those rooms in its list.
    void Choisir(uint32_t AColonne, uint32_t ALigne, std::initializer_list<uint32_t> ASalles)
    {
        auto* grille = Fiche->findChild<TGrilleSallesLibres*>(QStringLiteral("GrilleSalles"));
        QTest::mouseClick(grille, Qt::LeftButton, {}, grille->RectangleCellule(AColonne, ALigne).center());
        auto* liste = Fiche->findChild<TListeSallesLibres*>(QStringLiteral("RechercheListeSalles"));
        // Ranks start at 1 and include NombreLignes(). A room that is not in the list is passed
        // over silently, so a test has to check the outcome itself.
        for (const uint32_t salle : ASalles)
            for (uint32_t rang = 1; rang <= liste->NombreLignes(); ++rang) {
                TResultatSallesLibres::TLigne l;
                if (!Fiche->Resultat().Ligne(rang, l) || l.Affichee.Numero != salle)
                    continue;
                // Scroll before asking for the row's rectangle: the click needs the position the
                // row has once it is in view.
                liste->DefilerVers(rang);
                // The click lands 5 pixels from the left edge, at mid-height of the row.
                QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(5, liste->RectangleLigne(rang).center().y()));
                // One click per room: going on could click a second row showing the same room.
                break;
            }
    }
    QPushButton* Placer() { return Fiche->findChild<QPushButton*>(QStringLiteral("PlacerCreerLeCours")); }

    test::TTraductionsEssai Traductions;
    // Declared before the transactions, service and operations, whose initialisers read Base.Base.
    // Members are built in the order of declaration, so moving this one below them would break the
    // setup.
    test::TBaseEssaiRelations Base;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(Base.Base);
    test::TServicesEssai Services;
    IPtr<TServiceCoursEcranEssai> Cours = CreerPartage<TServiceCoursEcranEssai>(Base.Base);
    test::TOperationsCoursEssai Ops{*Base.Base};
    TEnvironnementEcranEssai Environnement;
    Possede<TMondeEcranEssai> Monde;
    Possede<QWidget> Parent;
    // Not owned by the fixture: the screen is released with Parent, and this pointer must not be
    // used after that.
    TFicRechercheSallesLibres* Fiche = nullptr;
    bool Cles = false;
};

// Follows a successful placement from click to record. Columns and rows count from 0 and column 0
// is Monday, so cell (1, 12) is Tuesday, place 1 * 20 + 12 = 32.
TEST_F(SallesLibresEcranSurRecherche, LeCoursSePlaceMardiDansLesDeuxSallesCochees)
{
    ASSERT_TRUE(Cles);
    Ouvrir();
    ASSERT_NE(Ops.Fiche.Base().ParametresTemps(), nullptr);
    Choisir(1, 12, {Base.Salle102, Base.Labo1});
    // If the button is disabled, the failure message prints the number of result rows, which shows
    // whether the search found any room.
    ASSERT_TRUE(Placer()->isEnabled()) << Fiche->Resultat().NombreLignes();
    QTest::mouseClick(Placer(), Qt::LeftButton);
    EXPECT_EQ(Base.Base->XiCours()->Get(Base.MathsA).Place, Monde->PlacesParJour() + 12);
    // Both ticked rooms must be on the sheet, not just the first one.
    EXPECT_NE(Ops.Fiche.ChercherTRubrique(Base.Salle102, TypeGenreRubrique::RubSalle), nullptr);
    EXPECT_NE(Ops.Fiche.ChercherTRubrique(Base.Labo1, TypeGenreRubrique::RubSalle), nullptr);
    // A single request to show the course is expected, although two rooms were ticked.
    EXPECT_EQ(Monde->Montres.size(), 1u);
}

TEST_F(SallesLibresEcranSurRecherche, UnPlacementRefuseLaisseLeCoursOuIlEtait)
{
    ASSERT_TRUE(Cles);
    // Set before opening, so the refusal is in force for everything the screen does in this test.
    Cours->Refuser = true;
    Ouvrir();
    // Read after opening and before the click, so the comparison below covers the placement alone.
    const uint32_t avant = Base.Base->XiCours()->Get(Base.MathsA).Place;
    Choisir(1, 12, {Base.Salle102});
    ASSERT_TRUE(Placer()->isEnabled());
    QTest::mouseClick(Placer(), Qt::LeftButton);
    EXPECT_EQ(Base.Base->XiCours()->Get(Base.MathsA).Place, avant);
    EXPECT_TRUE(Monde->Montres.empty());
    // The same button was enabled just before the click, so this checks that the refusal itself
    // disabled it.
    EXPECT_FALSE(Placer()->isEnabled());
}

} // namespace
} // namespace orv
