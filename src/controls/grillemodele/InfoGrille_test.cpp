// The grid model: coordinates, where a block falls, row roles, dimensions, and the course
// informations the grids of one view share.
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/ActionneurGrilleDiagnoPlus.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <utility>

namespace orv {
namespace {

using test::PositionEssai;
using test::TInfoGrilleEssai;

// A grid of days 0 and 1, rows 0 to 9, the slices and lanes given, over its own common
// information (10 rows a day).
struct GrilleSimple
{
    // ADebut is the first master row shown, and the last is ADebut + ANbHoraires - 1: 6 rows from
    // row 2 show rows 2 to 7.
    explicit GrilleSimple(std::vector<int32_t> ATranches = {1}, TypeListeCouloirs ACouloirs = {0}, int32_t ANbHoraires = 10,
                          TypeHoraire ADebut = 0)
        : Grille(&Commune)
    {
        // The base has 5 days of 10 rows while the grid shows days 0 and 1, so a position on day 3
        // is valid in the base yet has no place on this grid.
        Commune.FNbHorairesMaster = 10;
        Commune.FNbPlagesMaster = 5;
        Commune.FTailleSequenceMaster = 2;
        Grille.Dimensionner({0, 1}, ACouloirs, ATranches, ANbHoraires, ADebut);
    }
    // Must stay declared before Grille: members are built in this order and destroyed in reverse,
    // so the common information exists when the grid takes its address and is still there when the
    // grid lets its courses go.
    TInfoCommuneGrille Commune;
    TInfoGrilleEssai Grille;
};

TEST(CoordonneesGrille, TranchesDansLOrdreAffiche)
{
    // Slices are deliberately out of numeric order: a rank is the place in the list given to
    // Dimensionner, so slice 9 has rank 2 and slice 5 rank 0. Slice 4 is not shown and gives -1.
    GrilleSimple g({5, 2, 9});
    const struct { int32_t Tranche, Rang; } cas[] = {{9, 2}, {2, 1}, {5, 0}, {4, -1}};
    for (const auto& c : cas) {
        EXPECT_EQ(g.Grille.TrancheMasterEnGrille(c.Tranche), c.Rang) << c.Tranche;
        int32_t rang;
        // The rank is written on refusal too: rang starts uninitialised, and the next check
        // expects -1 in it for slice 4.
        EXPECT_EQ(g.Grille.TrancheEnGrille(c.Tranche, rang), c.Rang >= 0);
        EXPECT_EQ(rang, c.Rang);
    }
}

TEST(CoordonneesGrille, IntervalleDeCouloirsDansLOrdreAffiche)
{
    // With lanes shown as 3, 0, 1, an interval follows the screen and not the lane numbers. From 1
    // to 3 it takes in lane 0, which stands between them, and the two ends may come in either
    // order.
    GrilleSimple g({1}, {3, 0, 1});
    const struct { TypeCouloir A, B; TypeCouloirs Attendu; } cas[] = {
        {1, 3, CouloirsDe({0, 1, 3})},
        {3, 1, CouloirsDe({0, 1, 3})},
        {3, 0, CouloirsDe({3, 0})},
        {0, 0, CouloirsDe({0})},
        {2, 2, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(g.Grille.IntervalleCouloirs(c.A, c.B), c.Attendu) << int(c.A) << "-" << int(c.B);
    // An end lane the grid does not show: from the lane met to the last lane shown.
    EXPECT_EQ(g.Grille.IntervalleCouloirs(40, 0), CouloirsDe({0, 1}));
    // Lane 0 is second in the list 3, 0, 1, hence rank 1; lane 2 is not shown, hence -1.
    EXPECT_EQ(g.Grille.CouloirMasterEnGrille(0), 1);
    EXPECT_EQ(g.Grille.CouloirMasterEnGrille(2), -1);
}

TEST(CoordonneesGrille, CouloirsDUnBloc)
{
    // Partial means that the course leaves out a lane shown; invalid means that its lanes do not
    // touch on screen. In the order 3, 0, 1, lanes 3 and 1 are split by lane 0 and so invalid,
    // while 3 and 0 are neighbours although their numbers are not.
    const struct { TypeListeCouloirs Grille; TypeCouloirs Cours; bool Invalide, Partiel; } cas[] = {
        {{3, 0, 1}, CouloirsDe({3, 1}), true, true},
        {{3, 0, 1}, CouloirsDe({3, 0}), false, true},
        {{0, 1, 2, 3}, CouloirsDe({0, 2}), true, true},
        {{0, 1, 2, 3}, CouloirsDe({1, 2}), false, true},
        {{0, 1, 2, 3}, CouloirsDe({0, 1, 2, 3}), false, false},
    };
    for (const auto& c : cas) {
        GrilleSimple g({1}, c.Grille);
        TypeRectGrille r;
        const TypePresenceBlocGrille p = g.Grille.ConcerneRect(PositionEssai(0, 0, 1, {1}, c.Cours), 1, r, true);
        EXPECT_EQ(p.Contient(TypePresence::cBlocInvalideCouloir), c.Invalide) << c.Cours;
        EXPECT_EQ(p.Contient(TypePresence::cBlocPartielCouloir), c.Partiel) << c.Cours;
        // A block with split or missing lanes is still on the grid: these flags qualify its
        // presence and do not exclude it.
        EXPECT_FALSE(p.Contient(TypePresence::cBlocExclu));
    }
}

TEST(CoordonneesGrille, OuTombeUnBloc)
{
    // Rows 2 to 7 shown.
    GrilleSimple g({1, 2}, {0}, 6, 2);
    TypeRectGrille r;
    // Two rows above the first row shown, with reduction.
    TypePresenceBlocGrille p = g.Grille.ConcerneRect(PositionEssai(1, 0, 5, {1}), 1, r, true);
    // The whole set is compared, so a stray flag, such as one for lanes, would fail here as well.
    EXPECT_EQ(p, (TypePresenceBlocGrille{TypePresence::cBlocPartielHoraireHaut}));
    // The block covers master rows 0 to 4 and the grid starts at row 2. Rows 2, 3 and 4 remain,
    // which gives grid row 0 and a duration of 3.
    EXPECT_EQ(r.HoraireDebutGrille, 0);
    EXPECT_EQ(r.Duree, 3);
    EXPECT_EQ(r.PlageGrille, 1);
    EXPECT_EQ(r.TrancheGrille, 0);
    // Without reduction the block keeps its place and duration.
    g.Grille.ConcerneRect(PositionEssai(1, 0, 5, {1}), 1, r, false);
    // Master row 0 less the first row shown, 2, gives -2: without reduction a caller must expect a
    // start outside the grid.
    EXPECT_EQ(r.HoraireDebutGrille, -2);
    EXPECT_EQ(r.Duree, 5);

    // Rows 6 to 9 run past the last row shown, 7, and give a partial block. Rows 0 to 1 and 8 to 9
    // miss the grid altogether: they are excluded, but keep the flag that tells on which side they
    // lie. A day or slice not shown gives the exclusion alone.
    const struct { TypePosition Position; int32_t Tranche; TypePresenceBlocGrille Attendu; } cas[] = {
        {PositionEssai(0, 6, 4, {1}), 1, {TypePresence::cBlocPartielHoraireBas}},
        {PositionEssai(0, 0, 2, {1}), 1, {TypePresence::cBlocExclu, TypePresence::cBlocPartielHoraireHaut}}, // ends before the first row
        {PositionEssai(0, 8, 2, {1}), 1, {TypePresence::cBlocExclu, TypePresence::cBlocPartielHoraireBas}},
        {PositionEssai(3, 2, 2, {1}), 1, {TypePresence::cBlocExclu}},      // a day not shown
        {PositionEssai(0, 2, 2, {1}), 7, {TypePresence::cBlocExclu}},      // a slice not shown
        {PositionEssai(0, 2, 2, {1}, CouloirsDe({4})), 1, {TypePresence::cBlocExclu, TypePresence::cBlocPartielCouloir}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(g.Grille.ConcerneRect(c.Position, c.Tranche, r, true), c.Attendu) << c.Position.HoraireDebut;
    // One slice shown is enough: slice 7 is unknown to the grid, but slice 2 is there.
    EXPECT_TRUE(g.Grille.PeutAfficherPos(PositionEssai(0, 2, 2, {7, 2})));
    EXPECT_FALSE(g.Grille.PeutAfficherPos(PositionEssai(0, 2, 2, {7})));
}

TEST(CoordonneesGrille, CellulesMasterEtGrille)
{
    GrilleSimple g({5, 2}, {3, 0}, 6, 2);
    TypeCelluleMaster m;
    // The arguments are slice, day, lane and row, all as grid ranks. Slice rank 1 is slice 2, lane
    // rank 0 is lane 3, and grid row 3 plus the first row shown, 2, is master row 5.
    g.Grille.CelluleGrilleEnCelluleMaster(CelluleGrille(1, 1, 0, 3), m);
    EXPECT_TRUE(CellulesMasterEgales(m, CelluleMaster(2, 1, 3, 5)));

    TypeCelluleGrille c;
    // A slice of -1 does not make the conversion fail: it is passed through as -1, and row 4
    // becomes grid row 2. The lane answered is 31, the number SontTousCouloirs takes for the full
    // width, and not rank 1 where lane 0 stands.
    EXPECT_TRUE(g.Grille.CelluleMasterEnCelluleGrille(CelluleMaster(-1, 1, 0, 4), c));
    EXPECT_EQ(c.TrancheGrille, -1);
    EXPECT_EQ(c.HoraireGrille, 2);
    EXPECT_EQ(c.CouloirGrille, 31);
    // A real slice number must be one the grid shows, and 4 is not. The next call has a known
    // slice, 5, but row 9 lies below the last row shown, 7.
    EXPECT_FALSE(g.Grille.CelluleMasterEnCelluleGrille(CelluleMaster(4, 1, 0, 4), c));
    EXPECT_FALSE(g.Grille.CelluleMasterEnCelluleGrille(CelluleMaster(5, 1, 0, 9), c));

    EXPECT_TRUE(EstCelluleMasterVide(CelluleMasterVide()));
    EXPECT_TRUE(EstCelluleGrilleVide(CelluleGrilleVide()));
    EXPECT_EQ(CelluleMasterEnTexte(CelluleMaster(2, 1, 3, 5)), QStringLiteral("T 2, P 1 H 5, C 3"));
    // The slice weighs more than the day, so slice 1 on day 4 comes before slice 2 on day 0.
    // Below, the lane weighs more than the row: lane 0 at row 9 comes before lane 1 at row 0.
    EXPECT_TRUE(CelluleMasterAvant(CelluleMaster(1, 4, 0, 0), CelluleMaster(2, 0, 0, 0)));
    EXPECT_TRUE(CelluleMasterAvant(CelluleMaster(1, 1, 0, 9), CelluleMaster(1, 1, 1, 0)));
}

TEST(CoordonneesGrille, DeplacerRectResteDansLesHorairesAffiches)
{
    // Rows 2 to 9 shown: grid rows 0 to 7.
    GrilleSimple g({1}, {0, 1}, 8, 2);
    // Grid row 6 is master row 8, where 4 rows would end at row 11; the start moves up to 6 so
    // that the block ends at row 9. For 12 rows the same shift would give -2, so the limit at the
    // first row shown, 2, must win over the one at the bottom.
    const struct { int32_t HoraireGrille, Duree; TypeHoraire Debut; } cas[] = {
        {6, 4, 6}, // dropped on the second-to-last row: ends on the last row shown
        {0, 4, 2},
        {3, 12, 2}, // too long: never above the first row shown
    };
    for (const auto& c : cas) {
        // The lanes go in and come out through the same variable: the call reads those the block
        // covers and replaces them. They are therefore set afresh for each case.
        TypeCouloirs couloirs = CouloirsDe({0});
        int32_t tranche;
        TypeHoraire debut;
        TypePlage plage;
        g.Grille.DeplacerRect(CelluleGrille(0, 1, 1, c.HoraireGrille), c.Duree, couloirs, tranche, debut, plage);
        EXPECT_EQ(debut, c.Debut) << c.HoraireGrille;
        EXPECT_EQ(plage, 1);
        EXPECT_EQ(tranche, 1);
        EXPECT_EQ(couloirs, CouloirsDe({1})); // dropped on a lane the block did not cover
    }
}

TEST(CoordonneesGrille, SontTousCouloirs)
{
    GrilleSimple g({1}, {0, 1});
    // Lane 31 alone stands for the full width. Otherwise the set must contain each lane shown, and
    // further lanes such as 5 do no harm.
    EXPECT_TRUE(g.Grille.SontTousCouloirs(CouloirsDe({31})));
    EXPECT_TRUE(g.Grille.SontTousCouloirs(CouloirsDe({0, 1, 5})));
    EXPECT_FALSE(g.Grille.SontTousCouloirs(CouloirsDe({0})));
    // One lane in common is enough here: lane 1 is shown, and lane 7 is ignored.
    EXPECT_TRUE(g.Grille.ConcerneCouloirs(CouloirsDe({1, 7})));
}

TEST(CoordonneesGrille, RolesDesHoraires)
{
    GrilleSimple g;
    // With 2 rows in a sequence, odd rows are halves and even rows are starts, row 0 being marked
    // as the start of the day. With 4 rows, row 2 is the half, rows 1 and 3 have no special role,
    // and row 4 starts the next sequence.
    const struct { int32_t Taille; TypeHoraire Horaire; TypeRoleSequence Role; } cas[] = {
        {2, 0, TypeRoleSequence::cSequenceDebutPlage}, {2, 1, TypeRoleSequence::cSequenceMoitie},
        {2, 2, TypeRoleSequence::cSequenceDebut},      {2, 3, TypeRoleSequence::cSequenceMoitie},
        {4, 1, TypeRoleSequence::cSequenceAutre},      {4, 2, TypeRoleSequence::cSequenceMoitie},
        {4, 3, TypeRoleSequence::cSequenceAutre},      {4, 4, TypeRoleSequence::cSequenceDebut},
    };
    for (const auto& c : cas) {
        g.Commune.FTailleSequenceMaster = c.Taille;
        // The second argument is the last row, 9: a row up to it is stored under its own number as
        // a start.
        const TypeInfoHoraire info = g.Commune.GetInfoHoraire(c.Horaire, 9);
        EXPECT_EQ(info.RoleSequence, c.Role) << c.Taille << "/" << c.Horaire;
        EXPECT_FALSE(info.StockageCommeFin);
        EXPECT_EQ(info.StockageHoraire, c.Horaire);
    }
    // The row after the last one: stored as the end of the last row.
    const TypeInfoHoraire apres = g.Commune.GetInfoHoraire(10, 9);
    EXPECT_EQ(apres.RoleSequence, TypeRoleSequence::cSequenceDebut);
    EXPECT_TRUE(apres.StockageCommeFin);
    EXPECT_EQ(apres.StockageHoraire, 9);
    // The sequence restarting at row 3 with 2 rows an hour.
    g.Commune.FTailleSequenceMaster = 2;
    g.Commune.FRepriseSequence = 3;
    // Counted from row 0, row 3 would be a half and row 4 a start; counting again from row 3 swaps
    // the two roles.
    EXPECT_EQ(g.Commune.GetInfoHoraire(3, 9).RoleSequence, TypeRoleSequence::cSequenceDebut);
    EXPECT_EQ(g.Commune.GetInfoHoraire(4, 9).RoleSequence, TypeRoleSequence::cSequenceMoitie);
}

TEST(CoordonneesGrille, TextesParDefaut)
{
    GrilleSimple g({4});
    // The argument is a rank: rank 0 is slice 4 here, and the texts carry the slice number.
    const TypeInfoTranche t = g.Grille.GetInfoTrancheGrille(0);
    EXPECT_EQ(t.TexteCourt, QStringLiteral("4"));
    EXPECT_EQ(t.TexteLong, QStringLiteral("Tranche 4"));
    EXPECT_EQ(g.Grille.GetInfoPlageGrille(1), QStringLiteral("Plage 1"));
    // Tabs are numbered from 0 in the code and from 1 on screen.
    EXPECT_EQ(g.Grille.GetTexteOnglet(0, {}), QStringLiteral("1"));
    const TypePosition defaut = g.Grille.GetPositionParDefaut(3);
    EXPECT_EQ(defaut.Plage, 0);
    EXPECT_EQ(defaut.Couloirs, CouloirsDe({0}));
}

TEST(DimensionsGrille, RefuseeTantQueDesBlocsSontDeclares)
{
    GrilleSimple g({1, 2});
    g.Grille.Cours = {{10, PositionEssai(0, 0, 2, {1})}};
    g.Grille.RecalculerBlocs(false, false);
    // The grid shows two slices but the course is in slice 1 alone, so a single block is declared.
    ASSERT_EQ(g.Grille.Blocs().size(), 1u);
    // Emptied so that the refused call can be seen to recompute no cache.
    g.Grille.RaisonsCaches.clear();

    // Each dimension differs from the current one, so a refusal that had already changed part of
    // the grid would show in the checks below.
    EXPECT_FALSE(g.Grille.Dimensionner({3}, {5}, {7}, 2, 1));
    EXPECT_EQ(g.Grille.Tranches(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(g.Grille.Plages(), (TypePlages{0, 1}));
    EXPECT_EQ(g.Grille.GetNbHoraires(), 10);
    EXPECT_TRUE(g.Grille.RaisonsCaches.empty());

    // Letting the blocks go lifts the refusal, and the very same call then succeeds.
    g.Grille.Vider();
    EXPECT_TRUE(g.Grille.Dimensionner({3}, {5}, {7}, 2, 1));
    EXPECT_EQ(g.Grille.Tranches(), (std::vector<int32_t>{7}));
    // The exact list also shows that Vider recorded no reason of its own.
    EXPECT_EQ(g.Grille.RaisonsCaches, (std::vector<int32_t>{cCachesDimensionnes}));
    bool haut, bas;
    // Rows 1 and 2 of the base's 10 are shown, so rows are hidden both above and below.
    g.Grille.HorairesSontPartiels(haut, bas);
    EXPECT_TRUE(haut);
    EXPECT_TRUE(bas);
}

TEST(DimensionsGrille, CachesInhibes)
{
    GrilleSimple g;
    g.Grille.RaisonsCaches.clear();
    // Inhibitions are counted, so each call needs its own DesinhiberCaches.
    g.Grille.InhiberCaches();
    g.Grille.RecalculerBlocs(false, false);
    EXPECT_TRUE(g.Grille.RaisonsCaches.empty());
    // The recomputation held back is made up for once, with the reason cCachesLiberes and not the
    // one that was suppressed.
    g.Grille.DesinhiberCaches();
    EXPECT_EQ(g.Grille.RaisonsCaches, (std::vector<int32_t>{cCachesLiberes}));
    g.Grille.RecalculerBlocs(false, false);
    EXPECT_EQ(g.Grille.RaisonsCaches.back(), cCachesBlocsRecalcules);
}

// ---- course informations shared by the grids of one view

TEST(CoursPartages, UneInformationPourDeuxGrilles)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 10;
    TInfoGrilleEssai g1(&commune), g2(&commune);
    g1.Dimensionner({0}, {0}, {1, 2}, 10, 0);
    g2.Dimensionner({0}, {0}, {2, 3}, 10, 0);
    // Both grids declare the same course and overlap in slice 2: g1 shows slices 1 and 2, g2
    // slices 2 and 3.
    g1.Cours = g2.Cours = {{10, PositionEssai(0, 0, 2, {1, 2, 3})}};
    g2.MarqueDeclaration = TypeMarqueBloc::cBlocSelectionne;
    g1.RecalculerBlocs(false, false);
    g2.RecalculerBlocs(false, false);

    ASSERT_EQ(commune.InfosCours().size(), 1u);
    TInfoCours* cours = commune.InfosCours().front();
    // The count is one per grid, not one per block. There are 3 blocks and not 4, because the
    // block of slice 2 is shared by both grids.
    EXPECT_EQ(cours->RefCount(), 2);
    EXPECT_EQ(cours->NbBlocs(), 3);
    ASSERT_EQ(g2.Blocs().size(), 2u);
    EXPECT_EQ(g2.Blocs()[0]->InfoCours, cours);
    EXPECT_EQ(g2.Blocs()[0]->Marque(), TypeMarqueBloc::cBlocSelectionne);
    // This is the block of slice 1, which g2 does not show, so the mark g2 declares with never
    // reaches it.
    EXPECT_EQ(g1.Blocs()[0]->Marque(), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(g1.GetNumerosRef().CopierVersTableau(), (std::vector<uint32_t>{10}));

    g1.Vider();
    EXPECT_EQ(cours->RefCount(), 1);
    // The last grid to let go frees the course, so `cours` must not be read after this line.
    g2.Vider();
    EXPECT_TRUE(commune.InfosCours().empty());
}

TEST(CoursPartages, RecalculerBlocsDonneAuFilsLaMarqueDuPere)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 10;
    TInfoGrilleEssai g(&commune);
    g.Dimensionner({0}, {0}, {1, 2}, 10, 0);
    g.Cours = {{10, PositionEssai(0, 0, 2, {1, 2})}, {20, PositionEssai(0, 4, 2, {1})}};
    g.RecalculerBlocs(true, true);
    // Blocks follow the order of declaration, course by course and slice by slice: index 0 is
    // course 10 in slice 1, index 1 the same course in slice 2, index 2 course 20.
    g.Blocs()[1]->Marquer(TypeMarqueBloc::cBlocGenant); // course 10, slice 2

    // Course 10 is split: its child 11 takes its place; course 20 stays.
    g.Cours = {{11, PositionEssai(0, 0, 2, {1, 2}), 10}, {20, PositionEssai(0, 4, 2, {1})}};
    g.RecalculerBlocs(true, true);
    ASSERT_EQ(g.Blocs().size(), 3u);
    EXPECT_EQ(g.Blocs()[0]->Marque(), TypeMarqueBloc::cBlocNormal);
    // Marks pass from parent to child slice by slice: the mark of course 10 in slice 2 lands on
    // course 11 in slice 2, and slice 1 stays unmarked.
    EXPECT_EQ(g.Blocs()[1]->Marque(), TypeMarqueBloc::cBlocGenant);
    EXPECT_EQ(g.Blocs()[2]->Marque(), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(commune.InfosCours().size(), 2u); // course 10 was freed

    // Without keeping marks, every block comes back unmarked.
    g.RecalculerBlocs(false, true);
    EXPECT_EQ(commune.GetBlocsMarques({}).size(), 0u);
}

TEST(CoursPartages, RecalculerBlocsGardeLeMarqueurEnDeplacement)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 10;
    TInfoGrilleEssai g(&commune);
    g.Dimensionner({0}, {0}, {1, 2}, 10, 0);
    g.Cours = {{10, PositionEssai(0, 0, 2, {1, 2})}};
    g.RecalculerBlocs(true, true);
    TInfoCours* cours = g.Blocs()[0]->InfoCours;
    cours->InstancierInfoBloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    commune.SetMarqueurDeplacement(FairePossede<TMarqueur>(cours, std::vector<int32_t>{}, std::vector<int32_t>{}, true));
    // This gives a second marker beside the moving one; both depend on the life of the same
    // course.
    commune.SetMeilleurePosition(PositionEssai(0, 4, 2, {2}));

    // The grid here is the sole holder of the course. Were the course freed between letting the
    // old blocks go and declaring the new ones, both markers would vanish with it.
    g.RecalculerBlocs(true, true);
    ASSERT_NE(commune.MarqueurDeplacement(), nullptr);
    ASSERT_NE(commune.MarqueurMeilleurePlace(), nullptr);
    EXPECT_EQ(commune.MarqueurDeplacement()->InfoCours, cours);
    // Still one count for one grid: the redeclaration must balance whatever it took to keep the
    // course alive.
    EXPECT_EQ(cours->RefCount(), 1);
    EXPECT_EQ(g.InfoCoursEnDeplacement(), cours);
    EXPECT_EQ(cours->InstancierInfoBloc(2)->Marque(), TypeMarqueBloc::cBlocSelectionne);

    // The course disappears from the data: its markers go with it.
    g.Cours.clear();
    g.RecalculerBlocs(true, true);
    EXPECT_EQ(commune.MarqueurDeplacement(), nullptr);
    EXPECT_EQ(commune.MarqueurMeilleurePlace(), nullptr);
    EXPECT_TRUE(commune.InfosCours().empty());
}

TEST(CoursPartages, LibererInfoCoursLibereLesMarqueursQuiLeSuivent)
{
    TInfoCommuneGrille commune;
    // The block is marked while `a` still owns the course; after the move below, the pointer
    // answered by the registration is the one to use.
    auto a = FairePossede<test::TInfoCoursEssai>(1, PositionEssai(0, 0, 1, {1}));
    a->InstancierInfoBloc(1)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    TInfoCours* cours = commune.EnregistrerInfoCours(std::move(a));
    TInfoCours* autre = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(2, TypePosition()));
    commune.SetMarqueurDeplacement(FairePossede<TMarqueur>(cours, std::vector<int32_t>{}, std::vector<int32_t>{}, true));
    commune.SetMeilleurePosition(PositionEssai(0, 2, 1, {1}));
    ASSERT_NE(commune.MarqueurMeilleurePlace(), nullptr);

    // The pointer is passed by reference and comes back null. No marker follows course 2, so those
    // of course 1 must survive.
    commune.LibererInfoCours(autre);
    EXPECT_EQ(autre, nullptr);
    EXPECT_NE(commune.MarqueurDeplacement(), nullptr);

    // Freeing the followed course takes along the moving marker and the best-place marker, neither
    // of which may point at a freed course.
    commune.LibererInfoCours(cours);
    EXPECT_EQ(cours, nullptr);
    EXPECT_EQ(commune.MarqueurDeplacement(), nullptr);
    EXPECT_EQ(commune.MarqueurMeilleurePlace(), nullptr);
    EXPECT_TRUE(commune.InfosCours().empty());
}

TEST(CoursPartages, EnsembleParClassePuisNumero)
{
    TInfoCommuneGrille commune;
    for (uint32_t n : {30u, 10u, 20u})
        commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(n, TypePosition()));
    // Number 10 is already taken, but by another class. Class and number together identify a
    // course, so this one is added as a fourth entry instead of being merged.
    commune.EnregistrerInfoCours(FairePossede<TInfoCours>(10, TypePosition()));
    ASSERT_EQ(commune.InfosCours().size(), 4u);
    // The order between classes is fixed only within a run, so the numbers are checked inside one
    // class and nothing is assumed about where the other class falls.
    std::vector<uint32_t> essai;
    for (TInfoCours* c : commune.InfosCours())
        if (dynamic_cast<test::TInfoCoursEssai*>(c))
            essai.push_back(c->NumeroRef);
    EXPECT_EQ(essai, (std::vector<uint32_t>{10, 20, 30}));

    // The same course again: the information already there takes the new position.
    TInfoCours* r = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(20, PositionEssai(1, 3, 1, {4})));
    EXPECT_EQ(r->Position.Plage, 1);
    // A second registration adds a holder and no entry: the count goes to 2 while the set keeps
    // its 4 courses.
    EXPECT_EQ(r->RefCount(), 2);
    EXPECT_EQ(commune.InfosCours().size(), 4u);
}

TEST(CoursPartages, CoursSimuleRendSesBlocsAuCoursReel)
{
    TInfoCommuneGrille commune;
    auto abonne = CreerPartage<test::TAbonneEssai>();
    commune.Abonner({IPtr<IInterface>(abonne.get())});
    TInfoCours* reel = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(5, TypePosition()));
    std::vector<uint32_t> retires;
    // The callback receives the temporary number, 500, when the simulated course is withdrawn;
    // `retires` keeps a trace of it.
    reel->DeclarerSimule(500, [&](uint32_t n) { retires.push_back(n); });
    reel->InstancierInfoBloc(3);
    commune.SetCoursSimule(reel);
    EXPECT_EQ(abonne->Journal, QStringList{"tmp 500 3"});

    // A grid declares the real course while the simulation runs: the simulated one answers.
    EXPECT_EQ(commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(5, TypePosition())), reel);

    // Ending the simulation reports 500 to the callback once and leaves the course in the set
    // under its real number, with no simulated course any more.
    commune.SetCoursSimule(nullptr);
    EXPECT_EQ(retires, (std::vector<uint32_t>{500}));
    ASSERT_EQ(commune.InfosCours().size(), 1u);
    EXPECT_EQ(commune.InfosCours().front()->NumeroRef, 5u);
    EXPECT_EQ(commune.CoursSimule(), nullptr);
}

TEST(CoursPartages, SauvegardeEtSelectionPartielle)
{
    TInfoCommuneGrille commune;
    TInfoCours* a = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(1, TypePosition()));
    TInfoCours* b = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(2, TypePosition()));
    a->InstancierInfoBloc(1)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    a->InstancierInfoBloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    // This block is created but left unmarked, so that course 2 can later be marked in part.
    b->InstancierInfoBloc(1);
    // Courses are counted, not blocks: course 1 has two marked blocks and counts once.
    EXPECT_EQ(commune.NbInfoCoursMarques(), 1);
    // Course 1 is marked in both its slices, and course 2 has no marked block, so nothing is
    // partly selected yet.
    EXPECT_FALSE(commune.SelectionMultiplePartielle({TypeMarqueBloc::cBlocSelectionne}));
    b->InstancierInfoBloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    // Course 2 now has one marked block out of two, which makes the selection partial.
    EXPECT_TRUE(commune.SelectionMultiplePartielle({TypeMarqueBloc::cBlocSelectionne}));
    EXPECT_TRUE(commune.EstCoursMarque(2));

    const auto sauvegarde = commune.CreerSauvegardeBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    // The backup holds course numbers and slices, not pointers to blocks, so reading it does not
    // depend on the blocks themselves.
    EXPECT_EQ(sauvegarde->Tranches.at(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(sauvegarde->Tranches.at(2), (std::vector<int32_t>{2}));
    EXPECT_EQ(sauvegarde->CoursNonPlace, 0u);

    // The answer is the blocks that lost their mark: two of course 1 and one of course 2.
    EXPECT_EQ(commune.DeselectionnerTousBlocs().size(), 3u);
    EXPECT_EQ(commune.NbInfoCoursMarques(), 0);
}

TEST(CoursPartages, LeCoursNonPlaceDeclareParUneGrilleRejointLeCoursConnu)
{
    TInfoCommuneGrille commune;
    TInfoCours* connu = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(77, TypePosition()));
    auto nonPlace = FairePossede<test::TInfoCoursEssai>(77, PositionEssai(2, 1, 2, {3}));
    // The raw address is given here while `nonPlace` goes on holding the object until the
    // registration below takes it.
    commune.SetCoursNonPlace(nonPlace.get());
    commune.SetMarqueurDeplacement(FairePossede<TMarqueur>(PositionEssai(2, 1, 2, {3})));
    commune.MarqueurDeplacement()->InfoCours = nonPlace.get();

    // Course 77 is already in the set, so the unplaced one is merged into it. What pointed at the
    // unplaced course must be settled at the same time: the reference to it is cleared, the marker
    // moves to the known course, and the position is taken over.
    EXPECT_EQ(commune.EnregistrerInfoCours(std::move(nonPlace)), connu);
    EXPECT_EQ(commune.CoursNonPlace(), nullptr);
    EXPECT_EQ(commune.MarqueurDeplacement()->InfoCours, connu);
    EXPECT_EQ(connu->Position.Plage, 2);
    EXPECT_EQ(connu->RefCount(), 2);
}

TEST(CoursPartages, LesAutresCoursSortentDuDiagnostic)
{
    TInfoCommuneGrille commune;
    TInfoCours* diag = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(10, PositionEssai(0, 0, 1, {1, 2})));
    TInfoCours* autre = commune.EnregistrerInfoCours(FairePossede<test::TInfoCoursEssai>(20, PositionEssai(0, 3, 1, {1})));
    for (TInfoBloc* b : {diag->InstancierInfoBloc(1), diag->InstancierInfoBloc(2), autre->InstancierInfoBloc(1)})
        b->Marquer(TypeMarqueBloc::cBlocSelectionne);

    // The set lists the slices left out of the diagnosis. The diagnosed course loses its mark in
    // slice 2 alone, while another course is unmarked even in slice 1, which is not listed.
    commune.DeselectionnerBlocsNonDiagnostiques(diag, {2});
    EXPECT_EQ(diag->InstancierInfoBloc(1)->Marque(), TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(diag->InstancierInfoBloc(2)->Marque(), TypeMarqueBloc::cBlocNormal);
    EXPECT_EQ(autre->InstancierInfoBloc(1)->Marque(), TypeMarqueBloc::cBlocNormal);

    // A hand-drawn course only loses the slices left out; the other courses keep their marks.
    autre->InstancierInfoBloc(1)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    test::TInfoCoursEssai manuel(9000, PositionEssai(0, 0, 1, {1, 2, 4}));
    manuel.DeclarerManuel([](uint32_t) {});
    commune.DeselectionnerBlocsNonDiagnostiques(&manuel, {2});
    // For a hand-drawn course the slice is removed from the position itself: 1, 2, 4 without 2
    // leaves 1 and 4.
    EXPECT_EQ(manuel.Position.Tranches.CopierVersTableau(), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(autre->InstancierInfoBloc(1)->Marque(), TypeMarqueBloc::cBlocSelectionne);
}

TEST(CoursPartages, MoteurDeDiagnosticFaitALaDemande)
{
    // Declared before the common information, whose engine factory keeps its address, and so
    // destroyed after it.
    test::TEtatDiagnosticEssai etat;
    TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
    TInfoGrilleEssai g(&commune);
    TDiagnosticGrille* d = commune.GetDiagnostic(&g);
    ASSERT_NE(d, nullptr);
    // The engine is made at the first request and the same one is answered again for the same
    // grid, hence a single creation.
    EXPECT_EQ(commune.GetDiagnostic(&g), d);
    EXPECT_EQ(etat.NbMoteursCrees, 1);
    EXPECT_EQ(d->Contexte(), static_cast<IContexteGrille*>(&g));
    EXPECT_TRUE(g.EstOrigineDiagnostic());
    // Asking with no grid answers null and also drops the current engine, as the next check shows.
    EXPECT_EQ(commune.GetDiagnostic(nullptr), nullptr);
    EXPECT_EQ(commune.Diagnostic(), nullptr);

    // Without a factory no engine can be made, so callers must be ready for a null answer.
    TInfoCommuneGrille sansMoteur;
    EXPECT_EQ(sansMoteur.GetDiagnostic(&g), nullptr);

    // A grid that goes takes the engine made for it along.
    {
        // The inner scope ends this grid while the common information lives on. The engine holds
        // the grid as its context and would be left with a dead one if it stayed.
        TInfoGrilleEssai passagere(&commune);
        ASSERT_NE(commune.GetDiagnostic(&passagere), nullptr);
    }
    EXPECT_EQ(commune.Diagnostic(), nullptr);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST(CoordonneesGrille, ParcoursDesCellulesEnOrdreDeLecture)
{
    GrilleSimple g({1}, {0}, 4, 0); // days 0 and 1, rows 0 to 3
    // Each row gives the first cell and the last, both included. From day 0 row 2, the walk
    // finishes the day at row 3 and goes on at day 1 row 0. In the last case the start comes after
    // the end, so nothing is visited.
    const struct { int32_t DebutPlage, DebutHoraire, FinPlage, FinHoraire; std::vector<std::pair<int32_t, int32_t>> Attendu; } cas[] = {
        {0, 2, 1, 1, {{0, 2}, {0, 3}, {1, 0}, {1, 1}}},
        {1, 2, 7, 0, {{1, 2}, {1, 3}}}, // an end beyond the last day stops at the grid's last cell
        {1, 2, 1, 1, {}},
    };
    for (const auto& c : cas) {
        TypeParcoursCellules p;
        // This only places the walk: the first call to CelluleSuivante answers the starting cell
        // itself.
        p.InitialiserParcours(c.DebutPlage, c.DebutHoraire, g.Grille);
        std::vector<std::pair<int32_t, int32_t>> vues;
        // The limit of 20 stops a walk that would never end; the grid has just 8 cells.
        while (p.CelluleSuivante(c.FinPlage, c.FinHoraire) && vues.size() < 20)
            vues.emplace_back(p.Plage, p.Horaire);
        EXPECT_EQ(vues, c.Attendu) << c.DebutPlage << "," << c.DebutHoraire;
    }
}

TEST(CoordonneesGrille, RetaillabiliteDUnMarqueurSurLaGrille)
{
    test::TEtatDiagnosticEssai etat;
    TInfoCommuneGrille commune(test::FabriqueDiagnosticEssai(&etat));
    commune.FNbHorairesMaster = 10;
    TInfoGrilleEssai g(&commune);
    g.Dimensionner({0}, {0, 1, 2}, {1}, 8, 1); // rows 1 to 8 shown
    // The course covers rows 1 and 2, on the top edge of the rows shown, and the middle one of
    // three lanes, so that each direction of resizing meets a different situation.
    test::TInfoCoursEssai cours(5, PositionEssai(0, 1, 2, {1}, CouloirsDe({1})));
    const TMarqueur m(cours.Position);
    TMarqueur suivi(cours.Position);
    suivi.InfoCours = &cours;

    bool ca, cp, fa, fp;
    // The four answers are written even when the marker follows no course, so the uninitialised
    // variables can be read afterwards.
    g.DeterminerRetaillabiliteHoraires(&m, ca, cp, fa, fp); // no course: nothing
    EXPECT_FALSE(ca || cp || fa || fp);
    // Without a controller the grid refuses any resizing.
    g.DeterminerRetaillabiliteHoraires(&suivi, ca, cp, fa, fp);
    EXPECT_FALSE(ca);
    // Starting later merely shortens the two-row course, and this stays possible without a
    // controller.
    EXPECT_TRUE(cp);
    EXPECT_FALSE(fp);

    InstallerActionneur<test::TActionneurGrilleEssai>(g, TypeModeSelection::cSelecBloc);
    g.DeterminerRetaillabiliteHoraires(&suivi, ca, cp, fa, fp);
    EXPECT_FALSE(ca); // already on the first row shown
    // The course ends at row 2 and the grid goes down to row 8, so with a controller there is room
    // to end later.
    EXPECT_TRUE(fp);
    etat.AccepteRetaillage = false; // the engine refuses the current place: resizing is not its business
    g.DeterminerRetaillabiliteHoraires(&suivi, ca, cp, fa, fp);
    EXPECT_TRUE(fp);

    bool pg, mg, md, pd;
    // The course has lane 1 alone, with lanes 0 and 2 free on either side: it can grow both ways,
    // but giving up a lane on either side would leave it none.
    g.DeterminerRetaillabiliteCouloirs(&suivi, pg, mg, md, pd);
    EXPECT_TRUE(pg);
    EXPECT_FALSE(mg);
    EXPECT_FALSE(md);
    EXPECT_TRUE(pd);

    EXPECT_FALSE(g.TrancheConcerneeDiagnostic(1)); // no moving marker
    EXPECT_TRUE(g.AutoriserCreationManuelle(PositionEssai(0, 1, 2, {1})));
    // Adding slice 2, which this grid does not show, is enough to have the creation refused.
    EXPECT_FALSE(g.AutoriserCreationManuelle(PositionEssai(0, 1, 2, {1, 2})));
    // The bounds are the base's 10 rows and not the rows shown: rows 8 to 9 pass although the grid
    // stops at row 8. Starting at row 9, two rows would need a row 10 that does not exist.
    EXPECT_TRUE(g.ValiderPosition(PositionEssai(0, 8, 2, {1}), nullptr));
    EXPECT_FALSE(g.ValiderPosition(PositionEssai(0, 9, 2, {1}), nullptr));
    EXPECT_FALSE(g.ValiderPosition(PositionEssai(0, -1, 2, {1}), nullptr));
}

} // namespace
} // namespace orv
