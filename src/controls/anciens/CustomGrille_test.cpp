/*
 * Drives a TCustomGrille, its title band and its hints through Qt events and direct calls, then
 * checks positions, selections, pixels, cursors and recorded callbacks. The fixture shows a grid
 * of known size, so expected numbers follow from cells of 100 × 30, or 50 × 20 once it is made
 * scrollable. Input goes to the viewport for the cells, to the column panel for the titles and to
 * the grid itself for keys, focus and hints. Owner callbacks and small recording objects capture
 * what the grid reports. Cells count from 0 while selections and labels count from 1, so the same
 * column appears as 2 in one check and 3 in another.
 */
#include "controls/anciens/AffichageBulles.h"
#include "controls/anciens/CadreLibelles.h"
#include "controls/anciens/CustomGrille.h"
#include "controls/anciens/OzMPanel.h"
#include "controls/listes/CurseursPartages.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <map>

namespace orv {
namespace {

// A grid whose view offers 600 × 240 pixels to its cells: one raised bevel of 1 and two bands
// of 30 around it, and the 4 pixels the layout keeps.
class GrilleAncienne : public ::testing::Test
{
protected:
    // Sets six columns and eight rows, all visible, so the 600 × 240 zone divides into cells of
    // 100 × 30. Many pixel positions in the tests rest on those two sizes. The window must be
    // exposed before a test reads visibility or paints.
    void SetUp() override
    {
        Grille.SetColCount(6);
        Grille.SetRowCount(8);
        Grille.SetVisibleCol(6);
        Grille.SetVisibleRow(8);
        Grille.resize(600 + 30 + 2 + 4, 240 + 30 + 2 + 4);
        Grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grille));
    }
    // Asks the grid's own style for the scroll bar thickness, so that expected sizes hold under
    // whichever style the tests run.
    int Barre() const { return Grille.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Grille); }
    // A grid of 20 columns of 50 and 30 rows of 20, scrollable both ways.
    void GrilleDefilante()
    {
        // With 4 of 20 columns and 4 of 30 rows visible, the area left for cells is 200 × 80,
        // which gives 200 / 4 = 50 and 80 / 4 = 20. The bar thickness is added to both dimensions
        // because both bars show.
        Grille.SetColCount(20);
        Grille.SetRowCount(30);
        Grille.SetVisibleCol(4);
        Grille.SetVisibleRow(4);
        Grille.resize(30 + 2 + 4 + 200 + Barre(), 30 + 2 + 4 + 80 + Barre());
        // Lets queued events run before the cell sizes are read. The assertions below end this
        // helper when they fail, not the test that called it.
        QCoreApplication::processEvents();
        ASSERT_EQ(Grille.ColWidth(), 50);
        ASSERT_EQ(Grille.RowHeight(), 20);
    }
    // GoogleTest builds a new fixture for each test, so options, handlers and scroll positions set
    // in one test do not reach the next.
    TCustomGrille Grille;
};

// Checks how a minimum column width overrides the requested number of visible columns, and what
// that does to the bar, the row height and the view's size.
TEST_F(GrilleAncienne, DispositionDesCellules)
{
    struct Cas
    {
        int MinColWidth;
        int VisibleCol;
        int ColWidth;
        bool BarreH;
    };
    // With no minimum, 600 / 6 gives 100 and everything fits. With a minimum of 120, 600 / 120
    // leaves 5 visible columns, and the sixth makes the horizontal bar necessary. The second case
    // runs on the grid as the first left it.
    for (const Cas& c : {Cas{0, 6, 100, false}, Cas{120, 5, 120, true}}) {
        SCOPED_TRACE(c.MinColWidth);
        Grille.SetMinColWidth(c.MinColWidth);
        EXPECT_EQ(Grille.VisibleCol(), c.VisibleCol);
        EXPECT_EQ(Grille.ColWidth(), c.ColWidth);
        EXPECT_EQ(Grille.GetVisibiliteScrollBar(true), c.BarreH);
        EXPECT_FALSE(Grille.GetVisibiliteScrollBar(false));
        // The row height comes from the height left above the bar.
        EXPECT_EQ(Grille.RowHeight(), (240 - (c.BarreH ? Barre() : 0)) / 8);
        // The view hugs the visible cells.
        EXPECT_EQ(Grille.viewport()->width(), c.ColWidth * c.VisibleCol + 2);
        // 31 is the title band of 30 plus the bevel of 1.
        EXPECT_EQ(Grille.viewport()->geometry().topLeft(), QPoint(31, 31));
        EXPECT_EQ(Grille.horizontalScrollBar()->isVisible(), c.BarreH);
    }
}

TEST_F(GrilleAncienne, SansColonneLaVueDisparaitPuisRevientAuCoin)
{
    GrilleDefilante();
    // Starts from a scrolled position, so that the 0 expected at the end proves a reset and not
    // just an untouched initial value.
    Grille.SetPositionScrollBar(true, 150);
    Grille.SetColCount(0);
    EXPECT_FALSE(Grille.viewport()->isVisible());
    Grille.SetColCount(20);
    EXPECT_TRUE(Grille.viewport()->isVisible());
    EXPECT_EQ(Grille.GetPositionScrollBar(true), 0);
}

TEST_F(GrilleAncienne, CoinSuperieurGaucheEtDeplacement)
{
    GrilleDefilante();
    // 74 pixels is past the first column of 50 but short of the second boundary at 100, so the
    // corner is column 1, partly scrolled off.
    Grille.SetPositionScrollBar(true, 74);
    EXPECT_EQ(Grille.TopLeftCoord().X, 1);
    QList<std::pair<TGrilleCoord, TGrilleCoord>> mouvements;
    Grille.OnTopLeftMoved = [&](TCustomGrille&, const TGrilleCoord& a, const TGrilleCoord& n) { mouvements.append({a, n}); };
    // Goes to a cell on both axes: 2 × 50 = 100 across and 3 × 20 = 60 down.
    Grille.MoveTopLeft(2, 3);
    EXPECT_EQ(Grille.GetPositionScrollBar(true), 100);
    EXPECT_EQ(Grille.GetPositionScrollBar(false), 60);
    // The two axes may be reported as separate moves, so the test requires at least one and
    // compares the last one's new corner.
    ASSERT_FALSE(mouvements.isEmpty());
    EXPECT_EQ(mouvements.back().second, (TGrilleCoord{2, 3}));

    // Column 10 lies to the right of the view, so the grid scrolls just far enough to make it the
    // last of the 4 visible columns: the first is then 7, at 350 pixels.
    Grille.ClampInView({10, 0});
    EXPECT_EQ(Grille.GetPositionScrollBar(true), (10 - 4 + 1) * 50);
    // Column 1 lies to the left of the view that starts at 7, so it becomes the first visible
    // column, at 1 × 50.
    Grille.ClampInView({1, 0});
    EXPECT_EQ(Grille.GetPositionScrollBar(true), 50);
}

// Compares the two scrolling modes: by increments the bar settles on multiples of the column
// width, while in continuous mode it keeps the exact pixel.
TEST_F(GrilleAncienne, LePouceAvanceParCellesEntieres)
{
    GrilleDefilante();
    Grille.ScrollingOption = TScrollingOption::so_Increments;
    ASSERT_EQ(Grille.GetIncrementScrollBar(true), 50);
    QScrollBar& barre = *Grille.horizontalScrollBar();
    // With tracking on, setSliderPosition raises Qt's SliderMove action, the same route as
    // dragging the thumb. 49 falls short of one column and gives 0; 120 gives 100, the last whole
    // column reached.
    barre.setSliderPosition(49);
    EXPECT_EQ(barre.value(), 0);
    barre.setSliderPosition(120);
    EXPECT_EQ(barre.value(), 100);
    // In increment mode the jump to the end leaves the value at 100, whereas a single step still
    // advances by one column of 50.
    barre.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(barre.value(), 100);
    barre.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(barre.value(), 150);

    Grille.ScrollingOption = TScrollingOption::so_Continu;
    barre.setSliderPosition(170);
    EXPECT_EQ(barre.value(), 170);
}

// Checks that the option decides which axis can be selected. A refused selection stays at 0, the
// value for nothing selected, and raises no event.
TEST_F(GrilleAncienne, SelectionSelonLOption)
{
    int changements = 0;
    Grille.SurRowSelectionChange = [&](TCustomGrille&, const TCoordonneeGrille&) { ++changements; };
    Grille.SetGrilleOption(TGrilleOption::go_ColSelection);
    Grille.SetRowSelection(3);
    EXPECT_EQ(Grille.RowSelection(), 0);
    EXPECT_EQ(changements, 0);
    Grille.SetColSelection(2);
    EXPECT_EQ(Grille.ColSelection(), 2);

    Grille.SetGrilleOption(TGrilleOption::go_Selection);
    Grille.SetRowSelection(3);
    EXPECT_EQ(changements, 1);
    // Moving to row selection drops the column chosen under the former option and keeps the row,
    // which is still allowed.
    Grille.SetGrilleOption(TGrilleOption::go_RowSelection);
    EXPECT_EQ(Grille.ColSelection(), 0);
    EXPECT_EQ(Grille.RowSelection(), 3);
}

TEST_F(GrilleAncienne, SourisAvecLaCelluleSousLePointeur)
{
    Grille.SetGrilleOption(TGrilleOption::go_Selection);
    QList<TCoordonneeGrille> appuis;
    int clicsDroits = 0;
    // The handler also checks the button it receives: the right press made while the left is held
    // must arrive here as a left one.
    Grille.SurGrilleMouseDown = [&](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint&,
                                    const TCoordonneeGrille& c) {
        EXPECT_EQ(b, Qt::LeftButton);
        appuis.append(c);
    };
    Grille.SurGrilleRightClick = [&](TCustomGrille&, const TCoordonneeGrille&) { ++clicsDroits; };
    QWidget& vue = *Grille.viewport();
    // 250 / 100 and 70 / 30 both give 2, counted from 0. The selection checked at the end is the
    // same cell counted from 1, hence 3 and 3.
    const QPointF point(250, 70); // column 2, row 2
    // A QMouseEvent carries the button that caused it and the set of buttons held down. The events
    // are built by hand because the second press needs those two to differ.
    QMouseEvent gauche(QEvent::MouseButtonPress, point, vue.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&vue, &gauche);
    // A right press while the left is held counts as a left press.
    QMouseEvent droite(QEvent::MouseButtonPress, point, vue.mapToGlobal(point), Qt::RightButton,
                       Qt::LeftButton | Qt::RightButton, {});
    QCoreApplication::sendEvent(&vue, &droite);
    QMouseEvent seulDroit(QEvent::MouseButtonPress, point, vue.mapToGlobal(point), Qt::RightButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(&vue, &seulDroit);
    // Two presses arrive, from the left button and from the right one with the left held. The
    // right button alone goes to the right-click event instead.
    ASSERT_EQ(appuis.size(), 2);
    EXPECT_EQ(appuis[0], (TCoordonneeGrille{2, 2}));
    EXPECT_EQ(clicsDroits, 1);
    EXPECT_EQ(Grille.ColSelection(), 3);
    EXPECT_EQ(Grille.RowSelection(), 3);
}

TEST_F(GrilleAncienne, EchappementSeulementAvecUnGestionnaire)
{
    Grille.EscapeOptions = es_Clavier;
    QTest::keyClick(&Grille, Qt::Key_Escape); // nothing listens: nothing happens
    QList<TEscapeOption> actions;
    Grille.SurEscape = [&](TCustomGrille&, TEscapeOption a) { actions.append(a); };
    QTest::keyClick(&Grille, Qt::Key_Escape);
    EXPECT_EQ(actions, QList<TEscapeOption>{es_Clavier});
    // Needs both conditions: with the handler still connected but no option set, the key reports
    // nothing and the list stays at one entry.
    Grille.EscapeOptions = 0;
    QTest::keyClick(&Grille, Qt::Key_Escape);
    EXPECT_EQ(actions.size(), 1);
}

// Checks that the owner's data pointers are moved through the whole grid even when one cell needs
// painting. An owner that keeps a cursor in its data stays in step with the cell being drawn
// because no advance is skipped.
TEST_F(GrilleAncienne, MarcheDuProprietairePourChaqueCelluleMemeSiUneSeuleEstRepeinte)
{
    std::map<QString, int> appels;
    QList<TCoordonneeGrille> dessinees;
    Grille.SurSauverPointeursLigne = [&](TCustomGrille&) { ++appels["sauverL"]; };
    Grille.SurSauverPointeursColonne = [&](TCustomGrille&) { ++appels["sauverC"]; };
    Grille.SurAccederAuPremierLigne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++appels["premierL"]; };
    Grille.SurAccederAuPremierColonne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++appels["premierC"]; };
    Grille.SurAvancerLigne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++appels["avancerL"]; };
    Grille.SurAvancerColonne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++appels["avancerC"]; };
    Grille.SurRestaurerPointeursLigne = [&](TCustomGrille&) { ++appels["restaurerL"]; };
    Grille.SurRestaurerPointeursColonne = [&](TCustomGrille&) { ++appels["restaurerC"]; };
    Grille.OnDrawCell = [&](TCustomGrille&, QPainter&, int c, int r, const QRect&) { dessinees.append({c, r}); };
    // Lets pending paints happen first, then clears the records, so the counts come from the
    // single repaint below.
    QCoreApplication::processEvents();
    appels.clear();
    dessinees.clear();

    // Cell (2, 1) only.
    Grille.viewport()->repaint(QRect(2 * 100 + 2, 30 + 2, 100 - 2, 30 - 2));
    EXPECT_EQ(dessinees, QList<TCoordonneeGrille>{(TCoordonneeGrille{2, 1})});
    // For 8 rows there are 7 line advances. The 48 cells need 47 column advances, because the
    // column walk is saved, started and restored once for the whole grid and not for each row.
    const std::map<QString, int> attendus{{"sauverL", 1},   {"premierL", 1},   {"avancerL", 7},   {"sauverC", 1},
                                          {"premierC", 1},  {"avancerC", 47},  {"restaurerL", 1}, {"restaurerC", 1}};
    EXPECT_EQ(appels, attendus);
}

// The colour of the cell-zone pixel (x, y), the view at its origin.
QColor Pixel(const QImage& AImage, int AX, int AY)
{
    return AImage.pixelColor(AX, AY);
}

// Samples pixels to tell the line styles apart. With groups of 4 rows of 30 pixels, the group ends
// at y = 120, its middle is at 60 and its quarters at 30 and 90. In a column of 100, x = 50 falls
// inside a dash and x = 10 outside.
TEST_F(GrilleAncienne, StylesDesLignesSelonLesGroupes)
{
    Grille.SetGrilleColor(Qt::white);
    Grille.SetLinesColor(Qt::red);
    Grille.SetGrilleBevelWidth(0);
    Grille.SetCellulesParLigne(4);
    const QColor blanc(Qt::white), rouge(Qt::red), noir(Qt::black);

    QImage image = Grille.viewport()->grab().toImage();
    // Row 4: full line and its black second line.
    EXPECT_EQ(Pixel(image, 10, 120), rouge);
    EXPECT_EQ(Pixel(image, 10, 121), noir);
    // Row 2: half dashes centred on each column (x from 26 to 75 in the first).
    EXPECT_EQ(Pixel(image, 50, 60), rouge);
    EXPECT_EQ(Pixel(image, 50, 61), noir);
    EXPECT_EQ(Pixel(image, 10, 60), blanc);
    // Rows 1 and 3: quarter dashes, black only, one pixel down.
    EXPECT_EQ(Pixel(image, 50, 30), blanc);
    EXPECT_EQ(Pixel(image, 50, 31), noir);
    EXPECT_EQ(Pixel(image, 10, 31), blanc);
    EXPECT_EQ(Pixel(image, 50, 91), noir);
    // The top line is full here: not drawn.
    EXPECT_EQ(Pixel(image, 50, 1), blanc);

    // Without the 3D look the black line below the coloured one disappears, at rows 2 and 4 alike.
    // The quarter dashes stay, since black is the only colour they have.
    Grille.SetCell3D(false);
    image = Grille.viewport()->grab().toImage();
    EXPECT_EQ(Pixel(image, 50, 60), rouge);
    EXPECT_EQ(Pixel(image, 50, 61), blanc);
    EXPECT_EQ(Pixel(image, 50, 31), noir);
    EXPECT_EQ(Pixel(image, 10, 121), blanc);

    // A dashed top line is drawn; a thick line takes the grid's colour, 3 pixels wide.
    Grille.SetCell3D(true);
    Grille.SetColor(Qt::blue);
    // The owner can replace the style of one line at a time; ssDefaut leaves the choice to the
    // grid. Row 0 becomes dashed and row 2 a thick separator.
    Grille.SurRequeteSeparateurGrille = [](TCustomGrille&, TDirectionStyle d, const TCoordonneeGrille& c) {
        if (d == TDirectionStyle::dsHorizontal && c.Ligne == 0)
            return TSeparateurGrille::ssDemi;
        if (d == TDirectionStyle::dsHorizontal && c.Ligne == 2)
            return TSeparateurGrille::ssSeparateur;
        return TSeparateurGrille::ssDefaut;
    };
    image = Grille.viewport()->grab().toImage();
    EXPECT_EQ(Pixel(image, 50, 1), noir);
    // Tests x = 10, which the half dash left white, so blue there shows an unbroken line. The
    // pixels at 59 and 61 are the two edges around y = 60.
    EXPECT_EQ(Pixel(image, 10, 59), QColor(Qt::blue));
    EXPECT_EQ(Pixel(image, 10, 61), QColor(Qt::blue));
}

// Adds the shift between the two coordinate systems: the band starts further left than the cells,
// so an x taken from the cell zone must be moved by OrigineZone before it is used in the band.
class TitresGrille : public GrilleAncienne
{
protected:
    // The x of a cell-zone column boundary in the column band.
    int XBande(int AX) const { return Grille.PanelColonnes().OrigineZone() + AX; }
};

TEST_F(TitresGrille, UnLibelleVideNeDessineRienNiSeparateur)
{
    Grille.PanelColonnes().SetColor(Qt::white);
    Grille.SetSeparateurTitreColonne(TypeSeparateur::sp_SimpleTrait);
    // For C and D, labels 3 and 4, the same rule gives (3 + 4 − 1) div 2 = 3 columns, so x = 300.
    // The start of C at 200 has no separator because its neighbour is empty.
    Grille.SetTitreColonnes({"A", "", "C", "D"});
    const QImage image = Grille.PanelColonnes().grab().toImage();
    // Between label 1 and label 3 the separator falls at ((1 + 3 − 1) div 2) columns; none
    // stands where the empty label begins or ends, one between C and D.
    EXPECT_EQ(image.pixelColor(XBande(100), 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(XBande(200), 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(XBande(300), 2), QColor(Qt::black));
}

// Seven labels are given for six visible columns. The first count is therefore 6, and caBarre
// brings it to 7.
TEST_F(TitresGrille, CaBarreMontreUnLibelleDePlusEtLeSoulignementResteAuProprietaire)
{
    Grille.SetTitreColonnes({"1", "2", "3", "4", "5", "6", "7"});
    QList<std::pair<int, bool>> appels;
    bool souligne = false;
    // Takes over the drawing of the labels. The painter must come with a font that is not
    // underlined even for the selected column: marking the selection is then up to this handler.
    Grille.OnDrawLabelTitreColonne = [&](TCustomGrille&, QPainter& p, QRect&, int i, bool selection, bool&) {
        appels.append({i, selection});
        souligne = souligne || p.font().underline();
    };
    Grille.SetGrilleOption(TGrilleOption::go_ColSelection);
    Grille.SetColSelection(2);
    (void)Grille.PanelColonnes().grab();
    EXPECT_EQ(appels.size(), 6);
    EXPECT_TRUE(appels.contains({2, true}));
    EXPECT_FALSE(souligne);

    appels.clear();
    Grille.SetHorzCadreAdjust(TCadreAdjust::caBarre);
    (void)Grille.PanelColonnes().grab();
    EXPECT_EQ(appels.size(), 7);
    EXPECT_EQ(Grille.PanelColonnes().OrigineZone(), XBande(0));
}

// x = 250 in the cell zone belongs to the third column, so the selection, counted from 1, becomes
// 3.
TEST_F(TitresGrille, UnClicSurLeTitreChoisitLaColonne)
{
    Grille.SetGrilleOption(TGrilleOption::go_ColSelection);
    TCadreLibelles& bande = Grille.PanelColonnes();
    QTest::mouseClick(&bande, Qt::LeftButton, {}, QPoint(XBande(250), 10));
    EXPECT_EQ(Grille.ColSelection(), 3);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(TitresGrille, DoubleClicSurUnLibelle)
{
    Grille.SetTitreColonnes({"Lundi", "Mardi"});
    QList<int> indices;
    QRect recu;
    // Receives the label's rectangle in the grid's coordinates, while the panel stores it in its
    // own, which is why the expected corner goes through mapTo.
    Grille.SurTitreColonneDblClickOnLibelle = [&](TCustomGrille&, const QRect& r, int i, bool& invalider) {
        indices.append(i);
        recu = r;
        invalider = true;
    };
    (void)Grille.PanelColonnes().grab();
    // The panel records label rectangles while it paints with a double-click handler set, so the
    // grab just above must come before this call.
    const QRect mardi = Grille.PanelColonnes().RectangleLibelle(2);
    ASSERT_TRUE(mardi.isValid());
    QTest::mouseDClick(&Grille.PanelColonnes(), Qt::LeftButton, {}, mardi.center());
    EXPECT_EQ(indices, QList<int>{2});
    EXPECT_EQ(recu.topLeft(), Grille.PanelColonnes().mapTo(&Grille, mardi.topLeft()));
    // Past the last label nothing answers.
    QTest::mouseDClick(&Grille.PanelColonnes(), Qt::LeftButton, {}, QPoint(XBande(550), mardi.center().y()));
    EXPECT_EQ(indices.size(), 1);
}

TEST_F(GrilleAncienne, DefilementPourMontrerUnRectangle)
{
    GrilleDefilante();
    // Brings the far corner (7, 11) to the last visible cell: 7 − 4 + 1 = 4 and 11 − 4 + 1 = 8.
    Grille.ScrollInView({{6, 10}, {7, 11}});
    EXPECT_EQ(Grille.TopLeftCoord(), (TGrilleCoord{4, 8}));
    // This rectangle lies above and to the left of the view, so its own first cell becomes the
    // corner.
    Grille.ScrollInView({{1, 2}, {2, 3}});
    EXPECT_EQ(Grille.TopLeftCoord(), (TGrilleCoord{1, 2}));
    // The pixels run from 120 to 179 across and 45 to 74 down, so the last cell is 179 / 50 = 3
    // and 74 / 20 = 3. The result counts from the view's edge: the scroll to (1, 2) is not added.
    EXPECT_EQ(Grille.RectToGrilleRect(QRect(120, 45, 60, 30)).BasDroite, (TCoordonneeGrille{3, 3}));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Without a drawing handler the grid marks the chosen column's title itself. The test compares the
// band before and after the selection instead of looking for an exact line position.
TEST_F(TitresGrille, LaGrilleSouligneLeTitreDeLaColonneChoisie)
{
    Grille.PanelColonnes().SetColor(Qt::white);
    Grille.SetTitreColonnes({"Lundi", "Mardi"});
    Grille.SetGrilleOption(TGrilleOption::go_ColSelection);
    const QImage avant = Grille.PanelColonnes().grab().toImage();
    Grille.SetColSelection(2);
    const QImage apres = Grille.PanelColonnes().grab().toImage();
    // Only the second label changes: a line appears under it.
    const auto difference = [&](int ADebut, int AFin) {
        for (int x = ADebut; x < AFin; ++x)
            for (int y = 0; y < avant.height(); ++y)
                if (avant.pixel(x, y) != apres.pixel(x, y))
                    return true;
        return false;
    };
    // The ranges stop one pixel short of the column boundaries, so the comparison covers the
    // inside of each label.
    EXPECT_FALSE(difference(XBande(1), XBande(99)));
    EXPECT_TRUE(difference(XBande(101), XBande(199)));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Records what the grid tells it, answering as told.
class TCreationBlocEssai : public ICreationBlocManuelle
{
public:
    // Starting sets Actif, which EnCours then returns to the grid. Only Arreter clears it, so
    // after a release the block still counts as under way unless it was stopped.
    void SourisAppuyee(Qt::KeyboardModifiers, Qt::MouseButton, int c, int r, int, int) override
    {
        Journal << QStringLiteral("appui %1,%2").arg(c).arg(r);
        Actif = true;
    }
    void SourisDeplacee(Qt::KeyboardModifiers, int c, int r, int, int) override
    {
        Journal << QStringLiteral("deplacement %1,%2").arg(c).arg(r);
    }
    // Answers as the test chose and writes nothing to the journal.
    bool PrendreRelachement(int, int) override { return PrendRelachement; }
    void SourisRelachee(Qt::KeyboardModifiers, Qt::MouseButton, int c, int r, int, int) override
    {
        Journal << QStringLiteral("relachement %1,%2").arg(c).arg(r);
    }
    bool EnCours() const override { return Actif; }
    void Arreter() override
    {
        Journal << "arret";
        Actif = false;
    }
    QStringList Journal;
    bool Actif = false;
    bool PrendRelachement = false;
};

// Follows one block from press to release. (150, 40) is cell (1, 1) and (250, 40) is cell (2, 1),
// the numbers found in the journal.
TEST_F(GrilleAncienne, CreationDeBlocALaSouris)
{
    auto creation = std::make_shared<TCreationBlocEssai>();
    Grille.SetCreationBlocManuelle(creation);
    EXPECT_EQ(Grille.EtatCreationBlocManuelle(), TypeModeCreationBlocManuelle::MCBM_Indetermine);
    QWidget& vue = *Grille.viewport();
    QTest::mousePress(&vue, Qt::LeftButton, {}, QPoint(150, 40));
    EXPECT_EQ(Grille.EtatCreationBlocManuelle(), TypeModeCreationBlocManuelle::MCBM_Actif);
    // A move with the left button held: no button caused it, but the left one is in the set of
    // buttons down.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(250, 40), vue.mapToGlobal(QPointF(250, 40)), Qt::NoButton,
                            Qt::LeftButton, {});
    QCoreApplication::sendEvent(&vue, &deplacement);
    // Escape stops the drawing only when the owner listens to escapes.
    Grille.EscapeOptions = es_Clavier;
    QTest::keyClick(&Grille, Qt::Key_Escape);
    EXPECT_FALSE(creation->Journal.contains("arret"));
    Grille.SurEscape = [](TCustomGrille&, TEscapeOption) {};
    QTest::keyClick(&Grille, Qt::Key_Escape);
    QTest::mouseRelease(&vue, Qt::LeftButton, {}, QPoint(250, 40));
    // The release is still passed on after the stop, and the first Escape left no trace.
    EXPECT_EQ(creation->Journal, (QStringList{"appui 1,1", "deplacement 2,1", "arret", "relachement 2,1"}));

    // A release the object takes does not reach the cells.
    int relachements = 0;
    Grille.SurGrilleMouseUp = [&](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                  const TCoordonneeGrille&) { ++relachements; };
    creation->PrendRelachement = true;
    QTest::mousePress(&vue, Qt::LeftButton, {}, QPoint(150, 40));
    QTest::mouseRelease(&vue, Qt::LeftButton, {}, QPoint(150, 40));
    EXPECT_EQ(relachements, 0);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(GrilleAncienne, ArretDuBlocQuandLaGrillePerdLePointeur)
{
    // How the cells lose the pointer while the left button is down.
    struct Cas
    {
        const char* Nom;
        std::function<void(TCustomGrille&)> Perte;
    };
    // Each entry sends the event to the widget that receives it in practice: focus and activation
    // to the grid, capture and moves to the viewport. The last is a move with no button down,
    // which shows that the release happened elsewhere.
    const Cas cas[] = {
        {"fenetre surgissante",
         [](TCustomGrille& g) {
             QFocusEvent e(QEvent::FocusOut, Qt::PopupFocusReason);
             QCoreApplication::sendEvent(&g, &e);
         }},
        {"autre fenetre",
         [](TCustomGrille& g) {
             QEvent e(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(&g, &e);
         }},
        {"capture rendue",
         [](TCustomGrille& g) {
             QEvent e(QEvent::UngrabMouse);
             QCoreApplication::sendEvent(g.viewport(), &e);
         }},
        {"relachement perdu",
         [](TCustomGrille& g) {
             QWidget& vue = *g.viewport();
             QMouseEvent e(QEvent::MouseMove, QPointF(60, 20), vue.mapToGlobal(QPointF(60, 20)), Qt::NoButton,
                           Qt::NoButton, {});
             QCoreApplication::sendEvent(&vue, &e);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new object per case gives each one an empty journal. The test keeps its own shared
        // pointer so that it can read the journal afterwards.
        auto creation = std::make_shared<TCreationBlocEssai>();
        Grille.SetCreationBlocManuelle(creation);
        QTest::mousePress(Grille.viewport(), Qt::LeftButton, {}, QPoint(150, 40));
        ASSERT_TRUE(Grille.EnGlissement());
        c.Perte(Grille);
        // The stop must come without a move or a release beside it, even in the case where the
        // loss is noticed through a mouse move.
        EXPECT_EQ(creation->Journal, (QStringList{"appui 1,1", "arret"}));
        EXPECT_FALSE(Grille.EnGlissement());
        // Nothing to stop once the drag is over.
        c.Perte(Grille);
        EXPECT_EQ(creation->Journal.size(), 2);
        // Matches the press above, so that the next case starts with the button up.
        QTest::mouseRelease(Grille.viewport(), Qt::LeftButton, {}, QPoint(150, 40));
    }
}

// Separates the end of the drag from the stop of the block: the grid leaves its drag state on any
// such loss, but calls Arreter only while EnCours is true.
TEST_F(GrilleAncienne, PerteDuPointeurSansBlocEnCoursOuSansAppui)
{
    auto creation = std::make_shared<TCreationBlocEssai>();
    Grille.SetCreationBlocManuelle(creation);
    QFocusEvent ailleurs(QEvent::FocusOut, Qt::PopupFocusReason);
    // No button down: nothing stops.
    QCoreApplication::sendEvent(&Grille, &ailleurs);
    // A block that is not being drawn is not stopped; the drag still ends.
    QTest::mousePress(Grille.viewport(), Qt::LeftButton, {}, QPoint(150, 40));
    // Simulates a block that finished by itself while the button is still down. The next press
    // sets Actif again.
    creation->Actif = false;
    QCoreApplication::sendEvent(&Grille, &ailleurs);
    EXPECT_FALSE(Grille.EnGlissement());
    // The focus going to another control of the same window is no loss of the pointer.
    QTest::mousePress(Grille.viewport(), Qt::LeftButton, {}, QPoint(150, 40));
    QFocusEvent tabulation(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&Grille, &tabulation);
    EXPECT_TRUE(Grille.EnGlissement());
    QTest::mouseRelease(Grille.viewport(), Qt::LeftButton, {}, QPoint(150, 40));
    // Two presses and one release, with no stop recorded: neither the loss without a button, nor
    // the one with an inactive block, nor the change of focus by Tab called Arreter.
    EXPECT_EQ(creation->Journal, (QStringList{"appui 1,1", "appui 1,1", "relachement 1,1"}));
}

// Each grid holds one registration from construction to destruction. Counts are compared with the
// starting value, since other objects may already hold some.
TEST(CurseursGrille, ChargesTantQuUneGrilleVit)
{
    const int avant = NombreEnregistrementsCurseurs();
    {
        TCustomGrille grille;
        EXPECT_EQ(NombreEnregistrementsCurseurs(), avant + 1);
        EXPECT_GE(NombreChargementsCurseurs(), 1);
        TCustomGrille autre;
        EXPECT_EQ(NombreEnregistrementsCurseurs(), avant + 2);
    }
    EXPECT_EQ(NombreEnregistrementsCurseurs(), avant);
}

TEST_F(TitresGrille, CurseurDoubleClicSurUnLibelleQuiRepond)
{
    TCadreLibelles& bande = Grille.PanelColonnes();
    Grille.SetTitreColonnes({"Lundi", "Mardi"});
    (void)bande.grab();
    // Without a handler this rectangle may be invalid, so the move below falls back to x = 150,
    // the middle of the second column.
    const QRect mardi = bande.RectangleLibelle(2);
    // No rectangle is kept without a double-click event: the pointer stays the default one.
    QTest::mouseMove(&bande, mardi.isValid() ? mardi.center() : QPoint(XBande(150), bande.height() / 2));
    // Qt sets WA_SetCursor when a widget is given its own cursor and clears it on unsetCursor, so
    // the flag tells a default cursor from a chosen one.
    EXPECT_FALSE(bande.testAttribute(Qt::WA_SetCursor));

    Grille.SurTitreColonneDblClickOnLibelle = [](TCustomGrille&, const QRect&, int, bool&) {};
    (void)bande.grab();
    const QRect libelle = bande.RectangleLibelle(2);
    ASSERT_TRUE(libelle.isValid());
    QMouseEvent dessus(QEvent::MouseMove, QPointF(libelle.center()), bande.mapToGlobal(QPointF(libelle.center())),
                       Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&bande, &dessus);
    const QCursor attendu = CurseurPartage(CurseurDoubleClic);
    ASSERT_EQ(attendu.shape(), Qt::BitmapCursor);
    EXPECT_TRUE(bande.testAttribute(Qt::WA_SetCursor));
    // Compares image and hot spot, because every bitmap cursor has the same shape value.
    EXPECT_EQ(bande.cursor().pixmap().toImage(), attendu.pixmap().toImage());
    EXPECT_EQ(bande.cursor().hotSpot(), attendu.hotSpot());
    // Past the labels, the default cursor again.
    const QPointF ailleurs(XBande(550), libelle.center().y());
    QMouseEvent aCote(QEvent::MouseMove, ailleurs, bande.mapToGlobal(ailleurs), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&bande, &aCote);
    EXPECT_FALSE(bande.testAttribute(Qt::WA_SetCursor));
}

// Counts the hints the grid asks to show, with the point where they show.
class TEspionBulles : public QObject
{
public:
    QList<QPoint> Bulles;

protected:
    // Sees a hint request before its target handles it, so a request the grid then refuses is
    // recorded too. Returning false lets the event continue to the target.
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::ToolTip)
            Bulles.append(static_cast<QHelpEvent*>(AEvent)->globalPos());
        return false;
    }
};

class BullesGrille : public GrilleAncienne
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, as it sizes and shows the grid. Hints are not switched
        // on here: each test decides that itself.
        GrilleAncienne::SetUp();
        Grille.installEventFilter(&Espion);
        Grille.setToolTip(QStringLiteral("bulle"));
    }
    // Hides a tool tip that may still be on screen, so it does not carry over into the next test.
    void TearDown() override { QToolTip::hideText(); }
    // A move of the pointer over the cells, at a point of the cell zone (cells of 100 × 30).
    void Deplacer(int AX, int AY)
    {
        QWidget& vue = *Grille.viewport();
        QMouseEvent e(QEvent::MouseMove, QPointF(AX, AY), vue.mapToGlobal(QPointF(AX, AY)), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&vue, &e);
    }
    void Entrer()
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), Grille.viewport()->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(Grille.viewport(), &e);
    }
    TEspionBulles Espion;
};

// Checks that a hint is asked for when the pointer reaches another cell, at the point where it
// entered. The cells visited are (0, 0), (1, 0) twice, (1, 1) and (0, 0) again, which gives 3
// hints.
TEST_F(BullesGrille, UneBulleParNouvelleCellule)
{
    DefinirShowHint(Grille, true);
    Entrer();
    Deplacer(10, 10); // cell (0, 0): the last hint's cell after entering
    EXPECT_TRUE(Espion.Bulles.isEmpty());
    Deplacer(150, 10);
    Deplacer(160, 20); // the same cell
    ASSERT_EQ(Espion.Bulles.size(), 1);
    EXPECT_EQ(Espion.Bulles[0], Grille.viewport()->mapToGlobal(QPoint(150, 10)));
    Deplacer(150, 40);
    Deplacer(10, 10);
    EXPECT_EQ(Espion.Bulles.size(), 3);
    // Entering again forgets the last cell: (0, 0) shows nothing, the cell left before does.
    Entrer();
    Deplacer(10, 10);
    Deplacer(150, 40);
    EXPECT_EQ(Espion.Bulles.size(), 4);
}

// A handler replaces the grid's own rule of a new cell: two moves inside (0, 0) both show a hint
// because it returns true.
TEST_F(BullesGrille, LeProprietaireDecideQuandUneBulleEstDue)
{
    DefinirShowHint(Grille, true);
    QList<TCoordonneeGrille> demandees;
    bool due = true;
    Grille.SurChangeDeHint = [&](TCustomGrille&, const QPoint&, const TCoordonneeGrille& c) {
        demandees.append(c);
        return due;
    };
    Deplacer(10, 10);
    Deplacer(20, 10);
    EXPECT_EQ(Espion.Bulles.size(), 2);
    due = false;
    Deplacer(250, 70);
    EXPECT_EQ(Espion.Bulles.size(), 2);
    // The owner is asked at every move, including the one it answers with false.
    EXPECT_EQ(demandees, (QList<TCoordonneeGrille>{{0, 0}, {0, 0}, {2, 2}}));
}

TEST_F(BullesGrille, SansShowHintAucuneBulle)
{
    Deplacer(150, 10);
    Deplacer(250, 40);
    EXPECT_TRUE(Espion.Bulles.isEmpty());
    // A tool tip Qt asks of the grid is refused too.
    QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), Grille.mapToGlobal(QPoint(5, 5)));
    // A true result means the grid consumed the request, so Qt does not offer it to the parent.
    EXPECT_TRUE(QCoreApplication::sendEvent(&Grille, &aide));
    // The cell was not remembered: once hints show, the cell under the pointer shows one.
    DefinirShowHint(Grille, true);
    Deplacer(250, 40);
    EXPECT_EQ(Espion.Bulles.size(), 2); // the one Qt asked, then the cell's
}

TEST(ShowHintAncien, LuDepuisLesFormesEtSuiviDesAncetres)
{
    QWidget forme;
    auto* panneau = test::CreerEnfant<TOzMPanel>(&forme);
    auto* grille = test::CreerEnfant<TCustomGrille>(panneau);
    EXPECT_FALSE(ShowHintEffectif(*grille));
    struct Cas
    {
        const char* Nom;
        QVariant Valeur;
        bool Lu;
        bool ShowHint;
    };
    // Read on the form, followed by its controls.
    for (const Cas& c : {Cas{"ShowHints", true, true, true}, Cas{"SHOWHINTS", false, true, false},
                         Cas{"ShowHint", true, true, true}, Cas{"ShowHintz", false, false, true},
                         Cas{"ShowHints", QStringLiteral("False"), false, true}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(LireProprieteStockee(forme, QString::fromLatin1(c.Nom), c.Valeur), c.Lu);
        EXPECT_EQ(ShowHintEffectif(*grille), c.ShowHint);
        EXPECT_EQ(ShowHintEffectif(grille->PanelColonnes()), c.ShowHint);
    }
    // A control's own value comes first; forgotten, its ancestors' again.
    DefinirShowHint(*panneau, false);
    EXPECT_FALSE(ShowHintEffectif(*grille));
    EXPECT_TRUE(LireProprieteStockee(*grille, QStringLiteral("ShowHints"), true));
    EXPECT_TRUE(ShowHintEffectif(*grille));
    // Forgetting the grid's value alone would bring back the panel's false. Once the panel's is
    // forgotten too, the form's true applies again.
    OublierShowHint(*grille);
    OublierShowHint(*panneau);
    EXPECT_TRUE(ShowHintEffectif(*grille));
}

TEST(ShowHintAncien, LePanneauNeMontreSaBulleQuAvecShowHint)
{
    QWidget parent;
    TEspionBulles espion;
    // The filter is on the parent, so it records the requests that Qt passes up from the panel and
    // not those that stop there.
    parent.installEventFilter(&espion);
    auto* panneau = test::CreerEnfant<TOzMPanel>(&parent);
    // Without ShowHint the panel keeps the hint Qt asks of it from going up to its parent.
    QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(panneau, &aide);
    EXPECT_TRUE(espion.Bulles.isEmpty());
    // With it, a panel without a hint of its own lets its parent's show.
    DefinirShowHint(parent, true);
    QHelpEvent encore(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(panneau, &encore);
    EXPECT_EQ(espion.Bulles.size(), 1);
}

} // namespace
} // namespace orv
