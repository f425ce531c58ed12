// The week panel of the grids over the small test base and a grid context that answers the
// place and weeks the test sets: the marks of a drag (one-week position, a child beside its
// brother, several courses on the sheet), the rows rebuilt for mobile courses, the hover rows of
// a group and of a part, and the panel's calendar following the sheet.

#include "screens/cours/domaine/CalendrierFicheCours.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "editing/semaines/CalendriersObjetDomaine.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "screens/cours/testing/ContexteGrilleCoursEssai.h"
#include "solver/diagnostic/Diagnostics.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "domain/referentiel/Calendrier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// The course grid context of the tests that also shows the resources the test lists; its
// selection is the weeks of its positions.
class TContexteGrillePanneau : public test::TContexteGrilleCoursEssai, public virtual IContexteGrilleRessourceStd
{
public:
    // NotifierSurvol reaches the resources through Supports, so the resource interface has to be
    // listed beside the course context.
    ORV_INTERFACES(test::TContexteGrilleCoursEssai, IContexteGrilleRessourceStd)

    TypeDomaine GetDomaineSelection() const override { return Semaines; }
    TypeRessourceEx GetRessourceTranche(int32_t) const override
    {
        return Ressources.empty() ? RessourceVide() : Ressources.front();
    }
    std::vector<TypeRessourceEx> GetRessources() const override { return Ressources; }
    // Answers true for exactly one resource. An empty list and a list of two both answer false,
    // which is the case where hovering must leave the row alone.
    bool GetRessourceUnique(TypeRessourceEx& ARessource) const override
    {
        ARessource = Ressources.size() == 1 ? Ressources.front() : RessourceVide();
        return Ressources.size() == 1;
    }
    void SetRessourceGrille(const std::vector<TypeRessourceEx>&, const TypeDomaine&) override {}
};

// Wires a TObjetDomaineOV to a real panel, sheet and diagnosis, with only the grid context and the
// sheet context replaced by test ones. The context's functions capture the fixture, so a value
// changed by a test, such as RessourceCourante, is seen at the next notification. ModeCFA is left
// empty, so the rows are free to be rebuilt.
class ObjetDomaineOV : public ::testing::Test
{
protected:
    ObjetDomaineOV()
    {
        // Same order as in ReconstruireSiBesoin, rank table then rows, on a panel already handed
        // over. The start is the layout without potential, three rows, from which the mobile
        // course test departs.
        Principal.DefinirPanneau(&Panneau);
        Principal.InitialiserRangDomaine(false);
        Principal.InitialiserObjetDomaine(nullptr, false, true, false, 0xFFFFFF, false);
        Contexte.Base = F.Base;
        TContexteObjetDomaineOV c;
        c.ObjetPrincipal = [this] { return &Principal; };
        c.Fiche = [this] { return &Modele; };
        c.Diagnostics = [this] { return &Diagnostics; };
        c.RubriqueCourante = [this](uint32_t& ARessource, uint32_t& ARelation) {
            ARessource = RessourceCourante;
            ARelation = RelationCourante;
            // With the default number 0 there is no current line, and a drag then clears the
            // crosses of the resource row.
            return RessourceCourante != 0;
        };
        c.DemanderRafraichissement = [this] { ++Rafraichissements; };
        Objet = FairePossede<TObjetDomaineOV>(std::move(c));
    }
    // Released before the panel, sheet and diagnosis that its context functions point to.
    ~ObjetDomaineOV() override { Objet.reset(); }

    // Loads the sheet and brings the diagnosis to the same state. The diagnosis is initialised
    // here, so a test adds its own entries after this call and before Glisser. With no course or
    // several there is no single course whose weeks could be copied.
    void Charger(std::initializer_list<uint32_t> ACours)
    {
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
        Diagnostics.Initialiser(false);
        if (ACours.size() == 1) {
            const TypeCours c = F.Base->XiCours()->Get(*ACours.begin());
            Diagnostics.FDomaineCours = c.DomaineCours;
            Diagnostics.FDomainePotentiel = c.DomainePotentiel;
        }
    }

    // The grid drags the course over the place and weeks given.
    void Glisser(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines)
    {
        // Held by the fixture because the marker receives a plain pointer to it, which the
        // diagnosis follows during the call below.
        Info = FairePossede<TInfoCours>(ACours, TypePosition{});
        auto marqueur = FairePossede<TMarqueur>(TypePosition{});
        marqueur->InfoCours = Info.get();
        Fournisseur.SetMarqueurDeplacement(std::move(marqueur));
        Contexte.Place = APlace;
        Contexte.Semaines = ASemaines;
        // The answer is true on the drag path and on the clearing path alike, so the check holds
        // for sheets of any size.
        EXPECT_TRUE(Objet->ApresDiagnostic(&Fournisseur, TypeEnDiagnostic::cEnDiagModifie, &Contexte));
    }

    // The relation number is what ties a diagnosis entry to one resource of the course; 0 means
    // that the course does not use the resource.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource) const
    {
        const std::vector<uint32_t> r = F.Base->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
        return r.empty() ? 0 : r.front();
    }

    TSXSkinCustomDomaine& Rang(int32_t AGenre)
    {
        TSXSkinCustomDomaine* e = Objet->EditeurDuRang(AGenre);
        EXPECT_NE(e, nullptr) << "row kind " << AGenre;
        return *e;
    }

    // Declared ahead of the sheet and the diagnosis, whose initialisers bind its base; the sheet
    // context precedes the sheet for the same reason.
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai ContexteFiche;
    TypeFicheCours Modele{*F.Base, ContexteFiche};
    TDiagnostics Diagnostics{*F.Base, 120};
    TSXSkinObjetDomaine Panneau;
    TObjetDomainePrincipal Principal;
    TContexteGrillePanneau Contexte;
    TFournisseurMarqueursGrille Fournisseur;
    Possede<TInfoCours> Info;
    Possede<TObjetDomaineOV> Objet;
    uint32_t RessourceCourante = 0, RelationCourante = 0;
    // Counts the refresh requests; a drag of a one-course sheet that is followed to the end makes
    // none.
    int32_t Rafraichissements = 0;
};

// The first drag must leave marks, otherwise the empty rows after the second would prove nothing
// about clearing.
TEST_F(ObjetDomaineOV, DeuxCoursEffacentToutesLesMarques)
{
    Charger({F.MathsA});
    const uint32_t place = F.Base->XiCours()->Get(F.MathsA).Place;
    // Blocks weeks 3 to 6 for a resource of the course at the very place it is dragged over, which
    // gives the course row its hard crosses.
    Diagnostics.Ajouter(place, B::Semaines(3, 6), TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourRessource,
                        F.Durand, Relation(F.MathsA, F.Durand));
    Glisser(F.MathsA, place, B::Semaines(1, 10));
    EXPECT_EQ(Objet->PlaceDrag(), place);
    EXPECT_FALSE(Rang(RD_Cours).DomaineCroixDures().EstVide()) << "one course: its blocked weeks are marked";

    // Same marker, place and weeks as before: only the number of courses on the sheet differs, so
    // that alone sends the diagnosis to the clearing path.
    Charger({F.MathsA, F.FrancaisB});
    Glisser(F.MathsA, place, B::Semaines(1, 10));
    EXPECT_EQ(Objet->PlaceDrag(), F.Base->ParametresTemps()->NONPLACE()) << "two courses: no drag place";
    for (int32_t genre : {RD_Cours, RD_Ressource}) {
        EXPECT_TRUE(Rang(genre).DomaineCroixDures().EstVide()) << genre;
        EXPECT_TRUE(Rang(genre).DomaineCroixSouples().EstVide()) << genre;
    }
    EXPECT_TRUE(Rang(RD_Cours).DomaineFerie().EstVide());
    EXPECT_TRUE(Rang(RD_Cours).DomaineUnePlaceLibreDansSemaineHorsDomaine().EstVide());
    EXPECT_GT(Rafraichissements, 0) << "outside a one-course drag the panel is refreshed";
}

TEST_F(ObjetDomaineOV, AvantToutDiagnosticPuisApresDeselection)
{
    EXPECT_FALSE(Objet->PlaceDragInitialisee());
    Charger({F.MathsA});
    // The sheet has a base with time parameters, so the place becomes the base's no-place value
    // and not the initial one, although nothing was dragged.
    Objet->ApresDeselectionComplete(&Fournisseur, {}, &Contexte);
    EXPECT_TRUE(Objet->PlaceDragInitialisee());
    EXPECT_EQ(Objet->PlaceDrag(), F.Base->ParametresTemps()->NONPLACE());
}

TEST_F(ObjetDomaineOV, CoursMobileReconstruitLesRangsEtMarqueLaSemaineUnique)
{
    Charger({F.Mobile});
    ASSERT_NE(Modele.EditabiliteFiche.NombreAvecPotentiel, 0u);
    // Loading a sheet does not touch the panel; the rows wait for the next notification.
    EXPECT_EQ(Panneau.NombreDomaines(), 3);
    // The cache holds no best week: a one-week position still gets its week.
    Glisser(F.Mobile, 25, B::SemainesDe({7}));
    EXPECT_EQ(Panneau.NombreDomaines(), 4) << "a mobile course brings the potential row";
    EXPECT_EQ(Rang(RD_Potentiel).DomaineRonds(), B::SemainesDe({7}));
    EXPECT_EQ(Rang(RD_Potentiel).Domaine(), F.Base->XiCours()->Get(F.Mobile).DomainePotentiel);

    // Two weeks are cut down to the best ones, and the cache has none: {7, 9} with the empty
    // domain gives no circle.
    Glisser(F.Mobile, 25, B::SemainesDe({7, 9}));
    EXPECT_TRUE(Rang(RD_Potentiel).DomaineRonds().EstVide()) << "several weeks: only the best ones";

    Charger({F.MathsA});
    // A one-week position again, but a sheet without potential weeks: the layout returns to three
    // rows and the potential kind no longer has a rank on the panel.
    Glisser(F.MathsA, 25, B::SemainesDe({7}));
    EXPECT_EQ(Panneau.NombreDomaines(), 3) << "no potential weeks: the row goes";
    EXPECT_EQ(Objet->EditeurDuRang(RD_Potentiel), nullptr);
}

TEST_F(ObjetDomaineOV, UnFilsNeMontreRienDansLesSemainesDeSonFrere)
{
    Charger({F.EPSFils1});
    const uint32_t place = 3;
    const TypeDomaine frere = F.Base->XiRelationParenteCours()->DomaineCoursDesFreres(F.EPSFils1);
    // With no brother week the intersections checked below would be empty whatever the code does.
    ASSERT_FALSE(frere.EstVide());
    // Both entries block all weeks, the brother's included, so the brother's weeks can be missing
    // from the crosses only because they were subtracted. One entry feeds the course row, the
    // other the row of the current line.
    Diagnostics.Ajouter(place, DomainePlein, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourCours, 0, 0);
    Diagnostics.Ajouter(place, DomainePlein, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourRessource,
                        F.Petit, Relation(F.EPSFils1, F.Petit));
    // Makes the resource the current line; the relation has to be the one used in the entry above
    // for its blocked weeks to be found.
    RessourceCourante = F.Petit;
    RelationCourante = Relation(F.EPSFils1, F.Petit);
    Glisser(F.EPSFils1, place, B::Semaines(1, 26));
    const TypeDomaine croix = Rang(RD_Cours).DomaineCroixDures();
    EXPECT_FALSE(croix.EstVide());
    EXPECT_TRUE((croix & frere).EstVide()) << croix.EnChaine().toStdString() << " meets " << frere.EnChaine().toStdString();
    EXPECT_TRUE((Rang(RD_Ressource).DomaineCroixDures() & frere).EstVide());
    EXPECT_FALSE(Rang(RD_Ressource).DomaineCroixDures().EstVide()) << "the current line's blocked weeks";
    EXPECT_EQ(Rang(RD_Cours).Domaine(), F.Base->XiCours()->Get(F.EPSFils1).DomaineCours);
}

TEST_F(ObjetDomaineOV, SurvolDUnGroupeEtDUnePartie)
{
    // Each entry covers places 0 to 10, so that place 4, used for the hovering below, falls inside
    // it.
    const auto indispo = [&](uint32_t ARessource, TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines) {
        TypeDisponibiliteRessource d;
        d.Genre = AGenre;
        d.NumeroRessource = ARessource;
        d.PlaceDebut = 0;
        d.PlaceFin = 10;
        d.DomaineDisponibilite = ASemaines;
        F.Base->XiDisponibiliteRessource()->CreerCS(d);
    };
    // The group's members and the part's class have the marks; the group and the part none.
    indispo(F.TD6AG1, TypeGenreDisponibilite::GRDisponibilite, B::Semaines(1, 2));
    indispo(F.TD6BG1, TypeGenreDisponibilite::GRVoeu, B::Semaines(5, 6));
    indispo(F.Classe6B, TypeGenreDisponibilite::GRDisponibilite, B::Semaines(10, 12));

    struct TCas
    {
        const char* Nom;
        uint32_t Ressource;
        TypeGenreRessourceEx Genre;
        TypeDomaine Indispo, Voeux;
    };
    // The group collects weeks 1 and 2 from one member and the wishes of 5 and 6 from another. The
    // part takes 10 to 12 from its class. The class case comes last: it has no entry of its own,
    // and the marks of its parts must not rise to it, so the row has to become empty again.
    const TCas cas[] = {
        {"group", F.Langues, TypeGenreRessourceEx::GroupeEx, B::Semaines(1, 2), B::Semaines(5, 6)},
        {"part", F.TD6BG2, TypeGenreRessourceEx::PartieEx, B::Semaines(10, 12), DomaineVide},
        {"class", F.Classe6A, TypeGenreRessourceEx::ClasseEx, DomaineVide, DomaineVide},
    };
    for (const TCas& c : cas) {
        Contexte.Ressources = {CreerRessourceEx(c.Genre, c.Ressource)};
        Contexte.Place = 4;
        // The cell only needs to be a grid cell; the place looked up is the one set in the
        // context.
        Objet->NotifierSurvol(&Contexte, 0, CelluleMaster(0, 0, CouloirIndifferent, 4));
        EXPECT_EQ(Rang(RD_Ressource).DomaineCroixDures(), c.Indispo) << c.Nom;
        EXPECT_EQ(Rang(RD_Ressource).DomaineVoeux(), c.Voeux) << c.Nom;
        EXPECT_FALSE(Rang(RD_Ressource).Libelle().isEmpty()) << c.Nom << ": the place's text";
    }

    // A header cell clears the row; a grid of two resources is not followed.
    Objet->NotifierSurvol(&Contexte, 0, CelluleMasterVide());
    EXPECT_TRUE(Rang(RD_Ressource).DomaineCroixDures().EstVide());
    EXPECT_TRUE(Rang(RD_Ressource).Libelle().isEmpty());
    Contexte.Ressources = {CreerRessourceEx(TypeGenreRessourceEx::GroupeEx, F.Langues),
                           CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, F.Classe6B)};
    Objet->NotifierSurvol(&Contexte, 0, CelluleMaster(0, 0, CouloirIndifferent, 4));
    EXPECT_TRUE(Rang(RD_Ressource).DomaineCroixDures().EstVide());
}

// The user's visible calendars, in the order of the list.
struct TCalendriersPanneau : ICalendriersUtilisateur
{
    // A rank past the end gives 0, the value that stands for no calendar.
    uint32_t CalendrierVisibleDeRang(uint32_t ARang) const override
    {
        return ARang < Visibles.size() ? Visibles[ARang] : 0;
    }
    void DefinirCalendrierCourant(uint32_t) override {}
    uint32_t NombreCalendriersVisibles() const override { return uint32_t(Visibles.size()); }
    uint32_t RangCalendrierVisible(uint32_t ANumero) const override
    {
        for (size_t i = 0; i < Visibles.size(); ++i)
            if (Visibles[i] == ANumero)
                return uint32_t(i);
        // An unknown number gets the same answer as the first calendar. CalendrierVisible has to
        // tell the two apart by going back from the rank to the number.
        return 0;
    }
    uint32_t CalendrierCourant() const override { return 0; }
    std::vector<uint32_t> Visibles;
};

TEST_F(ObjetDomaineOV, LeCalendrierSuitLaFiche)
{
    const auto calendrier = [&](const char* ANom) {
        TypeCalendrier c;
        F.Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QString::fromLatin1(ANom);
        return F.Base->XiCalendrier()->CreerCS(c);
    };
    const uint32_t annuel = calendrier("Annuel"), semestres = calendrier("Semestres"), cache = calendrier("Caché");
    // The resource is read as a copy, changed and written back; the synchronisation reads the
    // calendar from the base, not from the sheet.
    const auto donner = [&](uint32_t AClasse, uint32_t ACalendrier) {
        TypeRessource r = F.Base->XiRessource()->Get(AClasse);
        r.NumeroCalendrier = ACalendrier;
        F.Base->XiRessource()->ModifierCS(AClasse, r);
    };
    TCalendriersPanneau calendriers;
    calendriers.Visibles = {annuel, semestres};
    // Two entries, as many as the visible list, so that each rank of the list is an index of the
    // panel.
    Panneau.SetNombreCalendriers(2);
    Panneau.SetItemIndexCalendriers(0);

    // Class 6B uses a hidden calendar: the panel keeps its own.
    donner(F.Classe6B, cache);
    Charger({F.FrancaisB});
    // The hidden calendar gets rank 0, rank 0 gives back annuel, and the two numbers differ: no
    // candidate, index unchanged.
    SynchroniserCalendrierFicheCours(Modele, Panneau, calendriers);
    EXPECT_EQ(Panneau.ItemIndexCalendriers(), 0);

    // A visible calendar of the sheet's class is taken.
    donner(F.Classe6B, semestres);
    Charger({F.FrancaisB});
    SynchroniserCalendrierFicheCours(Modele, Panneau, calendriers);
    // semestres is second in the visible list, hence rank 1.
    EXPECT_EQ(Panneau.ItemIndexCalendriers(), 1);

    // A class already on the panel's calendar keeps it, even after another one.
    donner(F.Classe6A, annuel);
    Charger({F.MathsA, F.FrancaisB});
    SynchroniserCalendrierFicheCours(Modele, Panneau, calendriers);
    // The panel is on semestres. Class 6A offers annuel, which is visible and would move the index
    // to 0, but class 6B is already on semestres and that prevents the change.
    EXPECT_EQ(Panneau.ItemIndexCalendriers(), 1);

    // No course: nothing changes.
    Charger({});
    Panneau.SetItemIndexCalendriers(0);
    // An empty sheet returns before the panel or the calendars are read.
    SynchroniserCalendrierFicheCours(Modele, Panneau, calendriers);
    EXPECT_EQ(Panneau.ItemIndexCalendriers(), 0);
}

} // namespace
} // namespace orv
