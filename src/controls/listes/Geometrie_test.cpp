// The list's geometry: counts and their guards, widths and their minimum, the layout, the cell
// under a point and the pixel scrolling of a single wide column.

#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace orv {

namespace {

// A list without frame whose client area is exactly the size asked.
struct ListeEssai : ::testing::Test
{
    ListeEssai()
    {
        Liste.SetBorderStyle(TBorderStyle::bsNone);
        Liste.SetScrollBars(TScrollStyle::ssNone);
        Liste.resize(300, 200);
        Liste.show();
    }
    TOzMStringList Liste;
};

TEST_F(ListeEssai, UneColonneUniquePlusLargeQueLeClientDefileParPixels)
{
    Liste.SetScrollBars(TScrollStyle::ssBoth);
    Liste.SetFixedCols(0);
    Liste.SetColCount(1);
    Liste.SetColWidths(0, 1000);
    const int32_t client = Liste.viewport()->width();
    struct Cas
    {
        TScrollCode Code;
        int32_t Pos;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {TScrollCode::Bottom, 0, 1000 - client},
        {TScrollCode::Top, 0, 0},
        {TScrollCode::ThumbPosition, 50, 50},
        {TScrollCode::PageDown, 0, std::min(50 + client, 1000 - client)},
        {TScrollCode::LineUp, 0, -1}, // checked below: moved left by the width of "0"
    };
    for (const Cas& c : cas) {
        const int32_t avant = Liste.ColOffset();
        Liste.ModifyScrollBar(Qt::Horizontal, c.Code, c.Pos);
        if (c.Attendu >= 0)
            EXPECT_EQ(Liste.ColOffset(), c.Attendu) << int(c.Code);
        else
            EXPECT_LT(Liste.ColOffset(), avant);
    }
    EXPECT_EQ(Liste.horizontalScrollBar()->maximum(), 1000 - client);
}

TEST_F(ListeEssai, LesColonnesFixesRestentMoinsNombreusesQueLesColonnes)
{
    Liste.SetColCount(4);
    Liste.SetFixedCols(1);
    EXPECT_THROW(Liste.SetFixedCols(4), EInvalidListOperation);
    EXPECT_THROW(Liste.SetFixedCols(-1), EInvalidListOperation);
    EXPECT_EQ(Liste.FixedCols(), 1);
    Liste.SetRightFixedCols(3);
    EXPECT_EQ(Liste.RightFixedCols(), 3);
    EXPECT_THROW(Liste.SetRightFixedCols(4), EInvalidListOperation);
    Liste.SetRowCount(3);
    Liste.SetFixedRows(3);
    EXPECT_EQ(Liste.FixedRows(), 3);
    try {
        Liste.SetFixedRows(4);
        FAIL();
    } catch (const EInvalidListOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le nombre de lignes fixes doit être inférieur au nombre de lignes"));
    }
}

TEST_F(ListeEssai, UneLargeurSousLeMinimumPrendLeMinimumMaisPasUneHauteur)
{
    Liste.SetColWidths(1, 2);
    EXPECT_EQ(Liste.ColWidths(1), 5);
    Liste.SetRowHeights(1, 2);
    EXPECT_EQ(Liste.RowHeights(1), 2);
    EXPECT_THROW(Liste.SetColWidths(5, 10), EInvalidListOperation);
    EXPECT_EQ(Liste.ColWidths(99), Liste.DefaultColWidth());
}

TEST_F(ListeEssai, Relever_le_minimum_elargit_exactement_les_colonnes_plus_etroites)
{
    const int32_t largeurs[] = {10, 40, 20, 64, 15};
    for (int32_t c = 0; c < 5; ++c)
        Liste.SetColWidths(c, largeurs[c]);
    Liste.SetDefaultMinColWidth(30);
    const int32_t attendues[] = {30, 40, 30, 64, 30};
    for (int32_t c = 0; c < 5; ++c)
        EXPECT_EQ(Liste.ColWidths(c), attendues[c]) << c;
    EXPECT_EQ(Liste.ColCount(), 5);
}

TEST_F(ListeEssai, RowCountEgalASoiMemePrevientQuandMeme)
{
    int notifications = 0;
    Liste.OnRowCountChanged = [&](TOzMCustomAbstractList*) { ++notifications; };
    Liste.SetRowCount(Liste.RowCount());
    Liste.SetRowCount(9);
    EXPECT_EQ(notifications, 2);
}

TEST_F(ListeEssai, UnPointSurUnTraitAppartientALaCelluleAGaucheOuAuDessus)
{
    // Columns of 64 and rows of 24, each followed by a line of 1.
    struct Cas
    {
        int32_t X, Y;
        TListCoord Attendu;
    };
    const Cas cas[] = {
        {0, 0, {0, 0}},   {63, 23, {0, 0}}, {64, 24, {0, 0}},  {65, 25, {1, 1}},
        {129, 0, {1, 0}}, {130, 0, {2, 0}}, {-1, 0, {-1, -1}}, {0, 500, {-1, -1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Liste.MouseCoord(c.X, c.Y), c.Attendu) << c.X << "," << c.Y;
}

TEST_F(ListeEssai, LaCreationFaitUneLigneFixe)
{
    Liste.SetFixedRows(0);
    ASSERT_EQ(Liste.FixedRows(), 0);
    Liste.SetOzMOptions(AvecCreation);
    EXPECT_EQ(Liste.FixedRows(), 1);
    Liste.SetOzMOptions(SansSelection | AvecMultiSelec);
    EXPECT_EQ(Liste.OzMOptions() & AvecMultiSelec, 0u);
}

TEST_F(ListeEssai, UneGrilleTropGrandeLaisseLesNombres)
{
    Liste.SetColWidths(0, 10);
    try {
        Liste.SetRowCount(200000000);
        FAIL();
    } catch (const EInvalidListOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Grille trop grande pour l'opération"));
    }
    EXPECT_EQ(Liste.RowCount(), 5);
    EXPECT_EQ(Liste.ColCount(), 5);
    EXPECT_EQ(Liste.ColWidths(0), 10);
}

TEST_F(ListeEssai, LaDispositionCompteLesColonnesEntierementVisibles)
{
    Liste.SetColCount(10);
    Liste.SetRowCount(20);
    TListOzMDrawInfo d;
    Liste.CalcDrawInfo(d);
    EXPECT_EQ(d.FixedBoundaryX, 65);
    EXPECT_EQ(d.FixedBoundaryY, 25);
    // 300 pixels: the fixed column, then three of 65 end at 260; the fourth would pass 300.
    EXPECT_EQ(d.LastFullVisibleCol, 3);
    EXPECT_EQ(d.ListBoundaryX, 300);
    // 200 pixels: 25 of titles, then seven rows of 25 end at 200.
    EXPECT_EQ(d.LastFullVisibleRow, 7);
    Liste.SetRightFixedCols(1);
    Liste.CalcDrawInfo(d);
    EXPECT_EQ(d.CoinFixeDroitX, 300 - 65);
    EXPECT_EQ(Liste.MouseCoord(240, 5), (TListCoord{9, 0}));
}

TEST_F(ListeEssai, LaLigneSelectionneeEstAmeneeDansLaVue)
{
    Liste.AjouterSelection(30);
    Liste.InitialiserNombreLignes(40, 2);
    TListOzMDrawInfo d;
    Liste.CalcDrawInfo(d);
    EXPECT_EQ(d.LastFullVisibleRow, 30) << "the selected row is the last one fully visible";
    // A selected row already visible leaves the top row.
    const int32_t haut = Liste.TopRow();
    Liste.AjouterSelection(uint32_t(haut));
    Liste.InitialiserNombreLignes(40, 2);
    EXPECT_EQ(Liste.TopRow(), haut);
    // The first data row shown.
    Liste.InitialiserNombreLignes(40, 0, 5);
    EXPECT_EQ(Liste.TopRow(), 5);
}

TEST_F(ListeEssai, InsererEtRetirerDesColonnesGardeLeursLargeurs)
{
    Liste.SetColWidths(2, 40);
    Liste.AjusterTaille(1, 2, false);
    EXPECT_EQ(Liste.ColCount(), 7);
    EXPECT_EQ(Liste.ColWidths(1), Liste.DefaultColWidth());
    EXPECT_EQ(Liste.ColWidths(4), 40);
    Liste.AjusterTaille(1, -2, false);
    EXPECT_EQ(Liste.ColCount(), 5);
    EXPECT_EQ(Liste.ColWidths(2), 40);
    EXPECT_THROW(Liste.AjusterTaille(9, -5, false), EInvalidListOperation);
}

TEST_F(ListeEssai, LaRouletteEtLesTouchesDefilentDansLesBornes)
{
    Liste.SetRowCount(50);
    Liste.SetTopRow(48);
    Liste.ModifyScrollBar(Qt::Vertical, TScrollCode::Bottom, 0);
    TListOzMDrawInfo d;
    Liste.CalcDrawInfo(d);
    EXPECT_EQ(d.LastFullVisibleRow, 49);
    Liste.ModifyScrollBar(Qt::Vertical, TScrollCode::Top, 0);
    EXPECT_EQ(Liste.TopRow(), 1);
    Liste.ModifyScrollBar(Qt::Vertical, TScrollCode::LineUp, 0);
    EXPECT_EQ(Liste.TopRow(), 1);
}

} // namespace

} // namespace orv
