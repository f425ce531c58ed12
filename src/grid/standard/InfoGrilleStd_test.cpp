// The standard grid models: which resources a grid shows per slice, the courses it declares and
// where, the detail of a selection, the place arithmetic, the break lines and the expanded tab
// group's model.
#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/InfoCommuneGrillePlace.h"
#include "grid/standard/InfoGrilleStd.h"
#include "grid/standard/InfoGrilleVueOngletsStd.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "grid/testing/GrilleStdEssai.h"

#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace orv {
namespace {

using test::PositionEssai;
using test::GenreEssai;
using test::Prof;
using test::Salle;
using test::Semaines;
using test::TInfoGrilleStdEssai;
using test::TInfoGrilleRessourceEssai;



// Two days of eight rows, the slices given.
struct GrilleStd
{
    // The default single slice 1 serves tests where the number of slices does not matter; the
    // others pass their own list, whose order is kept (see PositionParDefaut).
    explicit GrilleStd(GenreEssai AGenre, std::vector<int32_t> ATranches = {1})
        : Grille(&Commune)
    {
        Commune.FNbHorairesMaster = 8;
        Commune.FNbPlagesMaster = 2;
        Commune.FNbJoursMaster = 2;
        Grille.Genre = AGenre;
        Grille.Dimensionner({0, 1}, {0}, ATranches, 8, 0);
    }
    // Declared before Grille because Grille is built with its address: members are constructed in
    // this order and destroyed in the reverse one, so the common information is there for the
    // grid's whole life.
    TInfoCommuneGrillePlace Commune;
    TInfoGrilleRessourceEssai Grille;
};

// A list of resources answers alike for every slice, so slice 9, which the grid does not show, is
// asked as well as 1 and 2.
TEST(RessourcesGrilleStd, RessourceDeChaqueTranche)
{
    // Two teachers share a kind, so the answer keeps that kind with number 0, Prof(0); a teacher
    // and a room have no common kind, which gives the empty resource.
    const struct { const char* Nom; std::vector<TypeRessourceEx> Ressources; TypeRessourceEx Attendue; } cas[] = {
        {"aucune", {}, RessourceVide()},
        {"une salle", {Salle(4)}, Salle(4)},
        {"deux professeurs", {Prof(1), Prof(2)}, Prof(0)},
        {"un professeur et une salle", {Prof(1), Salle(2)}, RessourceVide()},
    };
    for (const auto& c : cas) {
        GrilleStd g(GenreEssai::Multi, {1, 2});
        g.Grille.SetRessourceGrille(c.Ressources, Semaines({1, 2}));
        for (int32_t t : {1, 2, 9})
            EXPECT_EQ(g.Grille.GetRessourceTranche(t), c.Attendue) << c.Nom << " tranche " << t;
        EXPECT_EQ(g.Grille.GetRessources(), c.Ressources) << c.Nom;
        EXPECT_EQ(g.Grille.EstVide(), c.Ressources.empty()) << c.Nom;
    }
}

// A planning takes its resources from the table by slice, not from the list handed to
// SetRessourceGrille, which is empty here although the grid does show something.
TEST(RessourcesGrilleStd, PlanningSansEntreePourUneTranche)
{
    GrilleStd g(GenreEssai::Planning, {10, 20, 30});
    // The grid shows 10, 20 and 30: slice 20 has no entry, 10 and 30 share a teacher, and 40 has
    // an entry but is not shown.
    g.Grille.ParTranche = {{10, Prof(1)}, {30, Prof(1)}, {40, Salle(5)}};
    g.Grille.SetRessourceGrille({}, Semaines({3}));
    EXPECT_EQ(g.Grille.GetRessourceTranche(20), RessourceVide());
    EXPECT_EQ(g.Grille.GetRessourceTranche(30), Prof(1));
    // This empty global list is what makes GetRessources below collect the resources slice by
    // slice.
    EXPECT_TRUE(g.Grille.RessourceGrille()->Toutes().empty());
    // Collected from the slices shown, in their order; the resource of two slices twice, the
    // entry of a slice not shown not at all.
    EXPECT_EQ(g.Grille.GetRessources(), (std::vector<TypeRessourceEx>{Prof(1), Prof(1)}));
    // Starts from a real resource so that the last check proves a failed call still overwrites the
    // argument with the empty resource.
    TypeRessourceEx r = Prof(9);
    EXPECT_FALSE(g.Grille.GetRessourceUnique(r));
    EXPECT_EQ(r, RessourceVide());
}

TEST(RessourcesGrilleStd, RessourceUnique)
{
    // What counts is how many resources are shown, not the kind of resource object: a list holding
    // one teacher is as unique as the single-resource form.
    const struct { GenreEssai Genre; std::vector<TypeRessourceEx> Ressources; bool Unique; TypeRessourceEx Attendue; } cas[] = {
        {GenreEssai::Unique, {Prof(3)}, true, Prof(3)},
        {GenreEssai::Multi, {Prof(3)}, true, Prof(3)},
        {GenreEssai::Multi, {Prof(3), Prof(4)}, false, RessourceVide()},
        {GenreEssai::Unique, {}, false, RessourceVide()}, // no resource object at all
    };
    for (const auto& c : cas) {
        GrilleStd g(c.Genre);
        g.Grille.SetRessourceGrille(c.Ressources, Semaines({1}));
        // A resource that no case expects, so a call that left its argument untouched would be
        // noticed, in the failing cases too.
        TypeRessourceEx r = Salle(99);
        EXPECT_EQ(g.Grille.RessourceUnique(r), c.Unique) << c.Ressources.size();
        EXPECT_EQ(r, c.Attendue);
    }
    // Without resources there are no weeks either.
    GrilleStd g(GenreEssai::Unique);
    EXPECT_EQ(g.Grille.GetDomaineGrille(), DomaineVide);
    EXPECT_TRUE(g.Grille.EstVide());
}

// Merging works course by course: 7 is in both objects, 8 only in the target and 9 only in the
// source, which covers the three ways a course can meet the merge.
TEST(DetailSelectionGrille, CumulerUnitRessourcesEtSemaines)
{
    TDetailSelectionGrille cible;
    cible.Ajouter(7, Prof(2), Semaines({1, 2}));
    cible.Ajouter(8, Salle(1), Semaines({5}));
    auto source = FairePossede<TDetailSelectionGrille>();
    source->Ajouter(7, Prof(1), Semaines({3}));
    source->Ajouter(7, Prof(2), Semaines({4}));
    source->Ajouter(9, Salle(3), Semaines({6}));

    // The source is consumed: the caller's owning pointer is null afterwards and must not be read
    // again.
    cible.CumulerEtDetruire(source);
    EXPECT_EQ(source, nullptr);
    // Prof(2) comes from both sides but is listed once, and Prof(1) comes first although it was
    // added last. The weeks of course 7 are the union over its resources: {1, 2} with {3} and {4}.
    EXPECT_EQ(cible.GetRessources(7), (std::vector<TypeRessourceEx>{Prof(1), Prof(2)}));
    EXPECT_EQ(cible.GetDomaine(7), Semaines({1, 2, 3, 4}));
    EXPECT_EQ(cible.GetDomaine(8), Semaines({5}));
    EXPECT_EQ(cible.GetRessources(9), (std::vector<TypeRessourceEx>{Salle(3)}));
    EXPECT_EQ(cible.Numeros(), (std::vector<uint32_t>{7, 8, 9}));
    // A course not recorded; merging nothing.
    EXPECT_EQ(cible.GetDomaine(70), DomaineVide);
    EXPECT_TRUE(cible.GetRessources(70).empty());
    // An owning pointer that holds nothing is accepted as a source and leaves the three courses as
    // they were.
    Possede<TDetailSelectionGrille> rien;
    cible.CumulerEtDetruire(rien);
    EXPECT_EQ(cible.Numeros().size(), 3u);
}

// Places count row by row, then day by day: with 8 rows, place 9 is day 1, row 1 (1 x 8 + 1), and
// 39 is the last place of five days (4 x 8 + 7).
TEST(InfoCommuneGrillePlace, PlaceEnJourHoraire)
{
    TInfoCommuneGrillePlace c;
    c.FNbHorairesMaster = 8;
    c.FNbJoursMaster = 5;
    const struct { int32_t Place; bool Dedans; int32_t Jour, Horaire; } cas[] = {
        {0, true, 0, 0}, {9, true, 1, 1}, {39, true, 4, 7}, {40, false, 5, 0},
    };
    // Place 40 falls on day 5, one past the last. The call returns false but still writes day and
    // row, so callers must test the result before using them.
    for (const auto& k : cas) {
        int32_t j = -1, h = -1;
        EXPECT_EQ(c.PlaceEnJourHoraire(k.Place, j, h), k.Dedans) << k.Place;
        EXPECT_EQ(j, k.Jour);
        EXPECT_EQ(h, k.Horaire);
        // The way back is checked only for places inside the grid, where the two conversions must
        // undo each other.
        if (k.Dedans) {
            EXPECT_EQ(c.JourHoraireEnPlace(j, h), k.Place);
        }
    }
}

// For each slice the day is cut either by a half-board line (row 5) or by a half-day line (row 4),
// never by both.
TEST(InfoGrilleLignesStd, LignesDeDemiJourneeEtDeDemiPension)
{
    using C = TypeCodeligneHoraire;
    struct Ligne { C Code; int32_t Tranche; TypeHoraire Horaire; };
    // Slice -1 means a line across all slices. When only slice 3 has half-board, slices 2 and 4
    // each get their own half-day line, and these come before the half-board line; when no slice
    // differs, a single line with -1 is enough.
    const struct { const char* Nom; std::vector<int32_t> TranchesDP; std::vector<Ligne> Attendues; } cas[] = {
        {"toutes les tranches ont la demi-pension", {-1}, {{C::cLigneDemiPension, -1, 5}}},
        {"la tranche 3 seule", {3}, {{C::cLigneDemiJournee, 2, 4}, {C::cLigneDemiJournee, 4, 4}, {C::cLigneDemiPension, 3, 5}}},
        {"aucune demi-pension", {}, {{C::cLigneDemiJournee, -1, 4}}},
    };
    for (const auto& c : cas) {
        TInfoCommuneGrillePlace commune;
        commune.FNbHorairesMaster = 8;
        TInfoGrilleRessourceEssai g(&commune);
        g.Dimensionner({2}, {0}, {2, 3, 4}, 8, 0);
        g.Recreations = {1};
        g.TranchesDP = c.TranchesDP;
        g.HorairesDJ = {4};
        g.HorairesDP = {5};
        const TInfosLignesHoraires lignes = g.GetLignesHoraires();
        // The extra line is the recreation. This check must stop the test on a wrong count, since
        // the lines are indexed right after it.
        ASSERT_EQ(lignes.size(), c.Attendues.size() + 1) << c.Nom;
        // The recreation first, across every slice of the day.
        EXPECT_EQ(lignes[0].CodeLigne, C::cLigneRecreation);
        EXPECT_EQ(lignes[0].Cellule.Tranche, -1);
        EXPECT_EQ(lignes[0].Cellule.Horaire, 1);
        for (size_t i = 0; i < c.Attendues.size(); ++i) {
            const TypeLigneHoraire& l = lignes[i + 1];
            EXPECT_EQ(l.CodeLigne, c.Attendues[i].Code) << c.Nom << " " << i;
            EXPECT_EQ(l.Cellule.Tranche, c.Attendues[i].Tranche) << c.Nom << " " << i;
            EXPECT_EQ(l.Cellule.Horaire, c.Attendues[i].Horaire) << c.Nom << " " << i;
            EXPECT_EQ(l.Cellule.Plage, 2);
            EXPECT_EQ(l.Cellule.Couloir, CouloirIndifferent);
        }
    }
}

TEST(InfoGrilleStd, DeclareLesCoursPlacesDeSesSemaines)
{
    GrilleStd g(GenreEssai::Unique, {1, 2});
    // The list is read when the blocks are recomputed, so it is filled before RecalculerBlocs. The
    // last value, false on course 7, marks a course without a place.
    g.Grille.Liste = {{5, Semaines({1}), 0, 2, 2}, {6, Semaines({9}), 1, 0, 1}, {7, Semaines({1, 2}), 1, 3, 1, false}};
    g.Grille.SetRessourceGrille({Prof(1)}, Semaines({1, 2}));
    g.Grille.RecalculerBlocs(false, false);
    // Course 6 is outside the weeks, course 7 has no place: one course, a block per slice.
    ASSERT_EQ(g.Grille.Blocs().size(), 2u);
    for (const TInfoBloc* b : g.Grille.Blocs()) {
        EXPECT_EQ(b->InfoCours->NumeroRef, 5u);
        EXPECT_EQ(b->Marque(), TypeMarqueBloc::cBlocNormal);
    }
    EXPECT_EQ(g.Grille.GetDomaineConcerne(PositionEssai(0, 0, 1, {1, 2})), Semaines({1, 2}));

    // The selection's detail: the resource and weeks of each selected block's slice.
    g.Grille.Blocs().front()->Marquer(TypeMarqueBloc::cBlocSelectionne);
    // The weeks recorded are those of the block's slice, not of the course: course 5 is there in
    // week 1 only, yet its detail gives weeks 1 and 2.
    auto detail = g.Grille.CreerDetailSelection({TypeMarqueBloc::cBlocSelectionne});
    EXPECT_EQ(detail->Numeros(), (std::vector<uint32_t>{5}));
    EXPECT_EQ(detail->GetRessources(5), (std::vector<TypeRessourceEx>{Prof(1)}));
    EXPECT_EQ(detail->GetDomaine(5), Semaines({1, 2}));
    // With no block carrying the mark, the detail is an empty object rather than a null pointer,
    // so it can be read at once.
    EXPECT_TRUE(g.Grille.CreerDetailSelection({TypeMarqueBloc::cBlocGenant})->Numeros().empty());
}

TEST(InfoGrilleStd, GrilleVideNeDeclareRien)
{
    GrilleStd g(GenreEssai::Multi, {1});
    g.Grille.Liste = {{5, Semaines({1})}};
    g.Grille.SetRessourceGrille({}, Semaines({1}));
    g.Grille.RecalculerBlocs(false, false);
    EXPECT_TRUE(g.Grille.Blocs().empty());
    // A grid without resources does not even ask the derived model for its courses, although the
    // list holds one for week 1.
    EXPECT_EQ(g.Grille.AppelsDeterminerCours, 0);
    EXPECT_FALSE(g.Grille.ConcerneeParCoursNumero(5, Semaines({1})));
}

TEST(InfoGrilleStd, ConcerneeParCoursNumero)
{
    // Course 5 is there in weeks 2 and 3, so asking about week 3 is enough for a match; course 8
    // is not listed and fails even over all the grid's weeks.
    GrilleStd g(GenreEssai::Unique, {1});
    g.Grille.Liste = {{5, Semaines({2, 3})}, {6, Semaines({1}), 0, 0, 1, false}};
    g.Grille.SetRessourceGrille({Prof(1)}, Semaines({1, 2, 3}));
    g.Grille.RecalculerBlocs(false, false);
    const struct { uint32_t Numero; TypeDomaine Domaine; bool Attendu; } cas[] = {
        {5, Semaines({3}), true},
        {5, Semaines({1}), false}, // the course is not there in week 1
        {6, Semaines({1}), true},  // listed, though without a block
        {8, Semaines({1, 2, 3}), false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(g.Grille.ConcerneeParCoursNumero(c.Numero, c.Domaine), c.Attendu) << c.Numero;
}

TEST(InfoGrilleStd, PositionParDefaut)
{
    // The slices are given out of order on purpose: the default takes the first one given, 4, not
    // the smallest.
    GrilleStd g(GenreEssai::Unique, {4, 2});
    g.Grille.Liste = {{5, Semaines({1}), 1, 6, 2}};
    g.Grille.SetRessourceGrille({Prof(1)}, Semaines({1}));
    // An unknown course keeps the default: first day, first row, the grid's lanes, the first slice.
    const TypePosition p = g.Grille.GetPositionParDefaut(99);
    EXPECT_EQ(p.Plage, 0);
    EXPECT_EQ(p.HoraireDebut, 0);
    EXPECT_EQ(p.Couloirs, Couloir(0));
    EXPECT_EQ(p.Tranches.CopierVersTableau(), (std::vector<int32_t>{4}));
    // A course that has a block answers with the block's place, here day 1, row 6, instead of the
    // default.
    const TypePosition q = g.Grille.GetPositionParDefaut(5);
    EXPECT_EQ(q.Plage, 1);
    EXPECT_EQ(q.HoraireDebut, 6);
}

TEST(InfoGrilleVueOngletsStd, DemandeALaGrilleSource)
{
    GrilleStd g(GenreEssai::Planning, {10, 20});
    g.Grille.ParTranche = {{10, Prof(1)}, {20, Salle(2)}};
    g.Grille.Liste = {{5, Semaines({2})}};
    g.Grille.SetRessourceGrille({}, Semaines({2, 3}));
    g.Grille.RecalculerBlocs(false, false);

    // The view stands for slice 20 of the source. The slice numbers passed below (0 and 7) are
    // unknown to the source and must have no effect on the answers.
    TInfoGrilleVueOngletsStd vue(&g.Commune, &g.Grille, 20, 0);
    EXPECT_EQ(vue.GetRessourceTranche(0), Salle(2));
    EXPECT_EQ(vue.GetDomaineGrille(), Semaines({2, 3}));
    EXPECT_EQ(vue.GetDomaineTranche(7), Semaines({2, 3}));
    EXPECT_EQ(vue.GetTranchesDomaine(Semaines({3, 9})), (std::vector<int32_t>{-1}));
    EXPECT_TRUE(vue.GetTranchesDomaine(Semaines({9})).empty());
    // The resource list is not narrowed to the view's slice: it holds the resources of both source
    // slices.
    EXPECT_EQ(vue.GetRessources(), (std::vector<TypeRessourceEx>{Prof(1), Salle(2)}));
    EXPECT_TRUE(vue.ConcerneeParCoursNumero(5, Semaines({2})));
    EXPECT_FALSE(vue.ConcerneeParCoursNumero(5, Semaines({3})));
    // Its resources are the source's to change.
    vue.SetRessourceGrille({Prof(7)}, Semaines({9}));
    EXPECT_EQ(g.Grille.GetDomaineGrille(), Semaines({2, 3}));
}

// An interface counts as answered only when the class lists it in ORV_INTERFACES. TInfoGrilleStd
// inherits the resource context without listing it, so the plain model answers false there and the
// model for resources true.
TEST(InfoGrilleStd, ContextesRepondus)
{
    TInfoCommuneGrillePlace commune;
    TInfoGrilleStdEssai sansRessource(&commune);
    TInfoGrilleRessourceEssai avecRessource(&commune);
    TInfoGrilleVueOngletsStd vue(&commune, &avecRessource, 1, 0);
    const struct { const char* Nom; IInterface* Modele; bool Cours, Domaine, Ressource, Bloc; } cas[] = {
        {"standard", static_cast<IContexteGrille*>(&sansRessource), true, true, false, false},
        {"ressources", static_cast<IContexteGrille*>(&avecRessource), true, true, true, false},
        {"vue d'onglets", static_cast<IContexteGrille*>(&vue), false, true, true, true},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(bool(Supports<IContexteGrilleCoursStd>(c.Modele)), c.Cours) << c.Nom;
        EXPECT_EQ(bool(Supports<IContexteGrilleDomaineStd>(c.Modele)), c.Domaine) << c.Nom;
        EXPECT_EQ(bool(Supports<IContexteGrilleRessourceStd>(c.Modele)), c.Ressource) << c.Nom;
        EXPECT_EQ(bool(Supports<IContexteGrilleBlocStd>(c.Modele)), c.Bloc) << c.Nom;
    }
}

} // namespace
} // namespace orv
