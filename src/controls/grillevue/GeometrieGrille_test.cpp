/*
 * Checks the grid geometry against pixel values worked out by hand. Most tests get a laid-out grid
 * from Disposee, which fixes the client and legend sizes so that only dimensions, orientation and
 * size options vary, then compare rectangles, cells or scroll positions. Tables of cases carry a
 * name or their inputs into the failure message. The expected numbers also depend on the default
 * size options, so changing a default can shift them.
 */
#include "controls/grillevue/GeometrieGrille.h"

#include "controls/grillemodele/OptionsGrille.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// A client of 400 x 300 with a slice legend 20 high and an hour legend 50 wide: the hour legend
// leaves 261 pixels of rows (300 - 19 for the scroll bar - 20), the slice legend 331 of slices.
TGeometrieGrille Disposee(TypeDimensionsGrille ADim, bool AVerticales = true, TypeOptionsGrilleTaille ATaille = {},
                          bool* AScrollHoraires = nullptr)
{
    TGeometrieGrille g;
    g.SetTranchesVerticales(AVerticales);
    TypeEntreesDisposition e;
    // The client is given in screen terms, so it is swapped when slices are rows; both
    // orientations then lay out the same oriented 400 by 300.
    e.Client = AVerticales ? QSize(400, 300) : QSize(300, 400);
    // The legends are already oriented and are not swapped. Disposer reads just the height of this
    // one and the width of the other, so the zeros have no effect.
    e.oLegendeTranche = QSize(0, 20);
    e.oLegendeHoraire = QSize(50, 0);
    e.Dimensions = ADim;
    // Disposer answers through both references; the answer for slices is not passed on.
    bool st = false, sh = false;
    g.Disposer(e, ATaille, st, sh);
    if (AScrollHoraires)
        *AScrollHoraires = sh;
    return g;
}

TEST(AjusterAxe, Cas)
{
    struct Cas
    {
        const char* nom;
        int32_t pixels, mini, maxi, premier, total;
        TypeAjustementAxe attendu;
    };
    // In order: 261 / 4 = 65 is cut to 20; 100 / 8 = 12 lies between the bounds; 100 / 20 = 5 is
    // under 11, so 100 / 11 = 9 rows show; a first row of 18 falls back to 20 - 9 = 11; the
    // minimum drops to 8 and 261 / 8 = 32 rows show; no items take the maximum size.
    const std::vector<Cas> cas = {
        {"tout tient, étiré jusqu'au maximum", 261, 11, 20, 5, 4, {20, 4, 0, false}},
        {"tout tient sans atteindre le maximum", 100, 11, 20, 0, 8, {12, 8, 0, false}},
        {"trop de lignes: défilement, premier gardé", 100, 11, 20, 3, 20, {11, 9, 3, true}},
        {"premier ramené pour remplir la fin", 100, 11, 20, 18, 20, {11, 9, 11, true}},
        {"maximum sous le minimum: lignes au maximum", 261, 11, 8, 0, 50, {8, 32, 0, true}},
        {"aucun élément", 100, 11, 20, 0, 0, {20, 0, 0, false}},
    };
    for (const Cas& c : cas) {
        const TypeAjustementAxe r = AjusterAxe(c.pixels, c.mini, c.maxi, c.premier, c.total);
        EXPECT_EQ(r.Taille, c.attendu.Taille) << c.nom;
        EXPECT_EQ(r.NbVisibles, c.attendu.NbVisibles) << c.nom;
        EXPECT_EQ(r.Premier, c.attendu.Premier) << c.nom;
        EXPECT_EQ(r.ScrollNecessaire, c.attendu.ScrollNecessaire) << c.nom;
    }
}

TEST(GeometrieGrille, LignesQuiTiennentEtireesAuMaximumSansDefilement)
{
    // Starts at the opposite of the expected answer, so the check fails if the helper leaves it
    // untouched.
    bool scroll = true;
    const TGeometrieGrille g = Disposee({1, 4, 3, 1}, true, {}, &scroll);
    EXPECT_FALSE(scroll);
    EXPECT_EQ(g.PlageScroll(), 0);
    EXPECT_EQ(g.HoraireScroll(), 0);
    // 261 / 4 = 65 pixels would be free for each row, cut to the maximum of 20.
    EXPECT_EQ(g.PixelsParHoraire(), 20);
    EXPECT_EQ(g.PixelsParTranche(), 60);
    // A single day has no boundary between its rows: (4 - 1) / 4 = 0.
    EXPECT_EQ(g.MargeScrollSeparateurs(), 0);
    // Three slices of 60 from x = 50 end at 230 and four rows of 20 from y = 20 end at 100, well
    // short of the client's edges.
    EXPECT_EQ(g.oRectGrille(), (TypeRectPixels{50, 20, 230, 100}));
    // The left edge of 1 is the cell margin, and the bottom follows the cells instead of the
    // client.
    EXPECT_EQ(g.oRectLegendeHoraire(), (TypeRectPixels{1, 20, 50, 100}));
    EXPECT_EQ(g.oRectLegendeTranche(), (TypeRectPixels{50, 0, 230, 20}));
}

TEST(GeometrieGrille, MaximumSousLeMinimumLignesAuMaximumEtDefilement)
{
    TypeOptionsGrilleTaille t;
    // Fifty rows in 261 pixels leave 5 each, under the lowered minimum of 8, so the rows take 8
    // and the axis scrolls.
    t.MAX_TAILLE_HORAIRE = 8;
    bool scroll = false;
    const TGeometrieGrille g = Disposee({1, 50, 3, 1}, true, t, &scroll);
    EXPECT_TRUE(scroll);
    EXPECT_EQ(g.PixelsParHoraire(), 8);
    // 261 / 8 = 32. One day of 50 rows has no separator in view, so no allowance is mixed into
    // this count.
    EXPECT_EQ(g.NbHorairesEtendusVisiblesScroll(), 32);
}

TEST(GeometrieGrille, LesSeparateursDesJoursAjoutentDesLignes)
{
    // 3 days of 4 rows: 12 rows of 20 pixels leave two separators of 6 pixels: one row more.
    const TGeometrieGrille g = Disposee({3, 4, 3, 1});
    EXPECT_EQ(g.MargeScrollSeparateurs(), 1);
    // The second fit shares 261 pixels among 13 rows, still 20 each, so the row height does not
    // change.
    EXPECT_EQ(g.NbHorairesEtendusVisiblesScroll(), 13);
    EXPECT_EQ(g.NbHorairesVisibles(), 12);
    EXPECT_EQ(g.PixelsParPlage(), 4 * 20 + 6);
    // Day 2 row 3 ends at 20 + 2 * 86 + 4 * 20 = 272, inside the bottom of 20 + 13 * 20 = 280.
    const int32_t basDerniereLigne = g.HoraireEnPixels(2, 3) + g.PixelsParHoraire();
    EXPECT_LE(basDerniereLigne, g.oRectGrille().Bottom);
    // From the last row of a day to the first of the next is one row plus the separator.
    EXPECT_EQ(g.HoraireEnPixels(1, 0) - g.HoraireEnPixels(0, 3), 20 + 6);
}

TEST(GeometrieGrille, RectangleDeBloc)
{
    // 3 lanes in slices of 60 pixels: 59 usable pixels after the left line, lanes of 19.
    const TGeometrieGrille g = Disposee({1, 4, 3, 3});
    struct Cas
    {
        const char* nom;
        TypeRectGrille rect;
        TypePresenceBlocGrille presence;
        TypeRectPixels attendu;
    };
    // Slice 1 starts at 110 and row 1 at 40, and the block begins one pixel further in. The first
    // lane ends at 111 + 19 = 130; the last starts at 111 + 2 * 19 = 149 and runs to 170, so it is
    // 21 wide. The block cut at the top keeps its full rectangle, as that flag does not affect the
    // geometry.
    const std::vector<Cas> cas = {
        {"exclu", {0, 1, 2, 1, 0, 2}, {TypePresence::cBlocExclu}, {}},
        {"couloirs invalides", {0, 1, 2, 1, 0, 2}, {TypePresence::cBlocInvalideCouloir}, {}},
        {"tous les couloirs", {0, 1, 2, 1, 0, 2}, {}, {111, 41, 170, 80}},
        {"premier couloir", {0, 1, 2, 1, 0, 0}, {TypePresence::cBlocPartielCouloir}, {111, 41, 130, 80}},
        {"dernier couloir: le reste de la largeur", {0, 1, 2, 1, 2, 2}, {TypePresence::cBlocPartielCouloir}, {149, 41, 170, 80}},
        {"coupé en haut", {0, 0, 1, 0, 0, 2}, {TypePresence::cBlocPartielHoraireHaut}, {51, 21, 110, 40}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(g.oBlocEnPixels(c.rect, c.presence), c.attendu) << c.nom;

    // Cells: the last lane takes what the division leaves.
    EXPECT_EQ(g.CelluleEnPixels(CelluleGrille(1, 0, 0, 2), true), (TypeRectPixels{110, 60, 130, 80}));
    // A cell divides the whole 60 pixels, so its lanes are 20 wide where a block's are 19: lane 2
    // starts at 110 + 40 = 150.
    EXPECT_EQ(g.CelluleEnPixels(CelluleGrille(1, 0, 2, 2), true), (TypeRectPixels{150, 60, 170, 80}));
    // Leaving the lines out moves the top and, for lane 0, the left edge by one pixel; right and
    // bottom stay.
    EXPECT_EQ(g.CelluleEnPixels(CelluleGrille(1, 0, 0, 2), false), (TypeRectPixels{111, 61, 130, 80}));
    EXPECT_EQ(g.CelluleEnPixels(CelluleGrille(1, 0, CouloirIndifferent, 2), true), (TypeRectPixels{110, 60, 170, 80}));
    // Lane 1 starts at 111 + 19 = 130, and row 1 at 41 + 20 - 1 = 60, back on the row line.
    EXPECT_EQ(g.oSousRectBloc({111, 41, 170, 80}, 1, 1), (TypeRectPixels{130, 60, 149, 80}));
}

TEST(TaillePoliceAdaptee, Cas)
{
    struct Cas
    {
        const char* nom;
        QSize rect, texte;
        int32_t taille, attendu;
    };
    // 99 / 100 falls right on the tolerance and keeps the size. The height alone can decide, as 6
    // / 12 halves 20 to 10. A ratio of 0.1 would give 1 or -1, and the minimum of 4 passed below
    // replaces it with the sign kept.
    const std::vector<Cas> cas = {
        {"le texte tient", {100, 20}, {80, 12}, 10, 10},
        {"presque", {99, 20}, {100, 12}, 10, 10},
        {"deux fois trop large", {50, 20}, {100, 12}, 10, 5},
        {"trop haut", {100, 6}, {50, 12}, 20, 10},
        {"jamais sous le minimum", {10, 20}, {100, 12}, 10, 4},
        {"hauteur en pixels: le signe reste", {10, 20}, {100, 12}, -10, -4},
        {"hauteur en pixels réduite", {50, 20}, {100, 12}, -12, -6},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TaillePoliceAdaptee(c.rect, c.texte, c.taille, 4), c.attendu) << c.nom;
}

// With slices as rows and the client transposed, every oriented rectangle is the same, so the
// screen rectangles are the transposition of those of the columns.
TEST(GeometrieGrille, TranchesEnLignesTransposeesDesColonnes)
{
    const TGeometrieGrille v = Disposee({3, 4, 3, 2}, true);
    const TGeometrieGrille h = Disposee({3, 4, 3, 2}, false);
    // For h, oToggle goes from oriented to screen; for v, oriented and screen are the same, so its
    // rectangle can be transposed directly.
    EXPECT_EQ(h.oToggle(h.oRectGrille()), v.oRectGrille().Transposer());
    EXPECT_EQ(h.oToggle(h.oRectLegendeHoraire()), v.oRectLegendeHoraire().Transposer());
    EXPECT_EQ(h.oToggle(h.oRectLegendeTranche()), v.oRectLegendeTranche().Transposer());
    for (int32_t t = 0; t < 3; ++t)
        for (int32_t p = 0; p < 3; ++p)
            for (int32_t hr = 0; hr < 4; ++hr)
                for (int32_t c : {0, 1, int32_t(CouloirIndifferent)}) {
                    const TypeCelluleGrille cel = CelluleGrille(t, p, c, hr);
                    // With the lines left out, this also shows that the one-pixel offsets change
                    // axis along with the rest.
                    EXPECT_EQ(h.oToggle(h.CelluleEnPixels(cel, false)), v.CelluleEnPixels(cel, false).Transposer());
                }
    // Day 1, row 2, two rows long, slice 1, and the second of two lanes alone, so that the lane
    // arithmetic is covered too.
    const TypeRectGrille bloc{1, 2, 2, 1, 1, 1};
    const TypePresenceBlocGrille partiel{TypePresence::cBlocPartielCouloir};
    EXPECT_EQ(h.oToggle(h.oBlocEnPixels(bloc, partiel)), v.oBlocEnPixels(bloc, partiel).Transposer());

    struct Alignement
    {
        Qt::Alignment colonnes, lignes;
    };
    // The combined flags show that each one is converted on its own. Right with bottom gives back
    // the same pair, because the two trade places.
    for (const Alignement& a : std::vector<Alignement>{{Qt::AlignLeft, Qt::AlignTop},
                                                        {Qt::AlignRight | Qt::AlignBottom, Qt::AlignBottom | Qt::AlignRight},
                                                        {Qt::AlignHCenter | Qt::AlignTop, Qt::AlignVCenter | Qt::AlignLeft}}) {
        EXPECT_EQ(v.oToggleAlignement(a.colonnes), a.colonnes);
        EXPECT_EQ(h.oToggleAlignement(a.colonnes), a.lignes);
    }
    EXPECT_EQ(h.oCote(Qt::LeftEdge), Qt::TopEdge);
    EXPECT_EQ(h.oCote(Qt::BottomEdge), Qt::RightEdge);
    EXPECT_EQ(v.oCote(Qt::BottomEdge), Qt::BottomEdge);
}

TEST(GeometrieGrille, PixelEnCelluleEtRetourDansLesDeuxSens)
{
    for (bool verticales : {true, false}) {
        const TGeometrieGrille g = Disposee({3, 4, 3, 2}, verticales);
        for (int32_t t = 0; t < 3; ++t)
            for (int32_t p = 0; p < 3; ++p)
                for (int32_t hr = 0; hr < 4; ++hr)
                    for (int32_t c = 0; c < 2; ++c) {
                        const TypeCelluleGrille cel = CelluleGrille(t, p, c, hr);
                        // The full cell is used, and every cell is in view in this layout, so none
                        // is clipped.
                        const TypeRectPixels r = g.CelluleEnPixels(cel, true);
                        // The screen point of the cell's centre, turned back into oriented terms.
                        const TypeRectPixels e = g.oToggle(r);
                        // The centre stays clear of the shared edges, where a rounding difference
                        // could land in a neighbouring cell.
                        const QPoint ecran((e.Left + e.Right) / 2, (e.Top + e.Bottom) / 2);
                        TypeCelluleGrille lue;
                        // oToggle is its own inverse, so the same call brings the screen point
                        // back. A duration of 0 means no clamping: the cell read is the one under
                        // the point itself.
                        const TypeDebordement d = g.PixelsEnCellule(g.oToggle(ecran), lue, 0);
                        EXPECT_TRUE(d.EstDedans());
                        EXPECT_TRUE(CellulesGrilleEgales(lue, cel))
                            << verticales << " " << t << " " << p << " " << hr << " " << c;
                    }
    }
}

TEST(GeometrieGrille, PixelHorsDesCellules)
{
    const TGeometrieGrille g = Disposee({3, 4, 3, 2});
    const TypeRectPixels r = g.oRectGrille();
    TypeCelluleGrille c;
    // In the separator band after day 0: that day, an hour equal to the number of hours.
    const int32_t ySeparateur = g.HoraireEnPixels(0, 3) + g.PixelsParHoraire() + 2;
    // 82 pixels below the top is still within the 86 of day 0, and 82 / 20 = 4 is one past its
    // last row. This counts as inside because day 0 is not the last visible day.
    EXPECT_TRUE(g.PixelsEnCellule({r.Left + 5, ySeparateur}, c, 0).EstDedans());
    EXPECT_EQ(c.PlageGrille, 0);
    EXPECT_EQ(c.HoraireGrille, 4);
    // Left of the cells: one slice before the first.
    EXPECT_EQ(g.PixelsEnCellule({r.Left - 5, r.Top + 5}, c, 0).DeltaTranches, -1);
    // Beyond the last slice shown.
    EXPECT_EQ(g.PixelsEnCellule({r.Right + 5, r.Top + 5}, c, 0).DeltaTranches, 1);
    // A block of 3 rows dropped on the last row sticks out by 2; the cell stays where it is.
    const TypeDebordement d = g.PixelsEnCellule({r.Left + 5, g.HoraireEnPixels(2, 3) + 5}, c, 3);
    // Row 3 plus 3 rows less 1 ends at row 5, two beyond row 3.
    EXPECT_EQ(d.DeltaHoraires, 2);
    // The point was already inside the cells, so clamping it changes nothing.
    EXPECT_TRUE(CellulesGrilleEgales(c, CelluleGrille(0, 2, 0, 3)));
    // Below the cells with a duration: clamped to the last day's last row, overflow kept.
    const TypeDebordement dessous = g.PixelsEnCellule({r.Left + 5, r.Bottom + 40}, c, 1);
    // The point is 300 pixels down, which reads as day 3; a day beyond the last one counts as 1
    // however far away it is.
    EXPECT_GT(dessous.DeltaHoraires, 0);
    // The clamped point, 259 pixels down, still reads as day 3 because the days end at 258; it is
    // then brought back to the last row of day 2.
    EXPECT_EQ(c.PlageGrille, 2);
    EXPECT_EQ(c.HoraireGrille, 3);
    // A grid without slices has no cell.
    const TGeometrieGrille vide = Disposee({3, 4, 0, 2});
    EXPECT_TRUE(vide.PixelsEnCellule({60, 30}, c, 0).AucuneCellule());
}

TEST(GeometrieGrille, DefilementBorne)
{
    TypeOptionsGrilleTaille t;
    // Equal bounds fix the row height at 8, so the 50 rows need 400 pixels and cannot fit in 261.
    t.MAX_TAILLE_HORAIRE = 8;
    t.MIN_TAILLE_HORAIRE = 8;
    TGeometrieGrille g = Disposee({5, 10, 3, 1}, true, t);
    // If every row were visible there would be nothing to scroll and the cases below would be
    // meaningless.
    ASSERT_LT(g.NbHorairesVisibles(), 50);
    struct Cas
    {
        int32_t plage, horaire;
        bool change;
        int32_t plageAttendue, horaireAttendu;
    };
    // The furthest first row. 32 rows fit, 3 of them set aside for separators, so 29 are visible
    // and this is 21: day 2 row 1.
    const int32_t dernier = 50 - g.NbHorairesVisibles();
    // The cases run in order on one grid, so the expected change depends on the position the case
    // before left. The last asks for another row than the one before but is bounded to the same
    // place, hence no change.
    const std::vector<Cas> cas = {
        {0, 0, false, 0, 0},
        {1, 2, true, 1, 2},
        {1, 2, false, 1, 2},
        {-3, 0, true, 0, 0},
        {9, 9, true, dernier / 10, dernier % 10},
        {4, 9, false, dernier / 10, dernier % 10},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(g.DefilerVers(0, c.plage, c.horaire), c.change) << c.plage << " " << c.horaire;
        EXPECT_EQ(g.PlageScroll(), c.plageAttendue);
        EXPECT_EQ(g.HoraireScroll(), c.horaireAttendu);
    }
    // One row up from the furthest position, so the move is not absorbed by either bound.
    EXPECT_TRUE(g.DefilerDe(0, -1));
    EXPECT_EQ(g.PlageScroll() * 10 + g.HoraireScroll(), dernier - 1);
}

TEST(GeometrieGrille, CadreEtMargeDeDiagnostic)
{
    // Rows are 20 and slices 60, so the row height limits both results. The ratio 60 / 20 = 3 is
    // not above 5, which is why the lower threshold applies.
    const TGeometrieGrille g = Disposee({1, 4, 3, 1});
    EXPECT_EQ(g.EpaisseurCadre({}), 2); // min(20, 60) div 7
    EXPECT_EQ(g.MargeDiagnostic(), 4);  // min(30, 20) div 5, threshold 3
}

} // namespace
} // namespace orv
