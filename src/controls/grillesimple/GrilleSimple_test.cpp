/*
 * Drives the simple grid through its public methods and checks what its scroll bars, colours,
 * display context and painting do. The scrolling tests share a fixture that aims at 40-pixel
 * columns, so a horizontal bar value divided by 40 gives the column at the view's left edge. Drags
 * are simulated on the bar itself, which passes them through the scroll box's rule, while signal
 * spies count the moves that result. The last test counts cell and column callbacks during a
 * render.
 */
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/grillesimple/ContexteGrille.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/grillesimple/SXGrilleScrollBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace orv {
namespace {

// A grid of 20 x 30 cells of which 5 x 6 show, its columns 40 pixels wide.
struct GrilleEssai
{
    GrilleEssai()
    {
        Grille.SetColCount(20);
        Grille.SetRowCount(30);
        Grille.SetVisibleCol(5);
        Grille.SetVisibleRow(6);
        int largeur = 400;
        // The width that gives 40-pixel columns is searched for: five columns share the widget's
        // width, so each pass corrects it by five times the error of one column. If 400 pixels
        // gave columns of 76, the next try would be 400 + (40 - 76) * 5 = 220. The loop stops
        // after four passes even if 40 was not reached.
        for (int i = 0; i < 4 && Grille.ColWidth() != 40; ++i) {
            Grille.resize(largeur, 300);
            Grille.RecalculerPositions();
            largeur += (40 - Grille.ColWidth()) * 5;
        }
    }
    QScrollBar& Barre(bool AHorz) const { return Grille.ScrollBox().Barre(AHorz); }

    mutable TSXCustomGrille Grille;
};

TEST(GrilleSimple, LesBarresSontCellesDuSkin)
{
    GrilleEssai g;
    EXPECT_EQ(g.Grille.horizontalScrollBar(), &g.Grille.ScrollBox().Barre(true));
    EXPECT_EQ(g.Grille.verticalScrollBar(), &g.Grille.ScrollBox().Barre(false));
    EXPECT_NE(dynamic_cast<TSXbsSkinScrollBar*>(g.Grille.horizontalScrollBar()), nullptr);
    EXPECT_GT(g.Grille.ScrollBox().GetLargeurScrollBar(true), 0);
}

// The thumb moves the grid by whole columns and snaps back to a column when released.
TEST(GrilleSimple, DefilementParColonnesEntieres)
{
    GrilleEssai g;
    ASSERT_EQ(g.Grille.ColWidth(), 40);
    QScrollBar& barre = g.Barre(true);
    ASSERT_EQ(barre.singleStep(), 40);
    barre.setValue(80);
    EXPECT_EQ(g.Grille.TopLeftCoord().X, 2);
    // Created after the move to 80, so the spy counts only what the drag causes.
    QSignalSpy deplacements(&barre, &QAbstractSlider::valueChanged);
    // With the thumb down, setSliderPosition emits sliderMoved as a real drag does, and with
    // tracking off the value does not follow by itself. Position 100 is still in column 2 (100 /
    // 40), like 80, so nothing moves.
    barre.setSliderDown(true);
    barre.setSliderPosition(100);
    EXPECT_EQ(barre.value(), 80);
    EXPECT_EQ(g.Grille.TopLeftCoord().X, 2);
    EXPECT_EQ(deplacements.count(), 0);
    // 125 / 40 is column 3, so the value jumps to that column's start, 120, and not to 125.
    barre.setSliderPosition(125);
    EXPECT_EQ(g.Grille.TopLeftCoord().X, 3);
    EXPECT_EQ(deplacements.count(), 1);
    barre.setSliderPosition(126); // same column: nothing moves
    EXPECT_EQ(deplacements.count(), 1);
    // Position 126 and value 120 differ, so the release triggers a slider move; the scroll box
    // brings the position back to 126 - 126 % 40 = 120 and the value does not change again.
    barre.setSliderDown(false);
    EXPECT_EQ(barre.value(), 120);
    EXPECT_EQ(barre.sliderPosition(), 120);
    EXPECT_EQ(g.Grille.TopLeftCoord().X, 3);
}

TEST(GrilleSimple, RegleDuChangementDeCellule)
{
    GrilleEssai g;
    // A value set directly is not snapped, so the bar starts 10 pixels into column 2; 110 lies in
    // the same column and is refused.
    g.Barre(true).setValue(90);
    int ramenee = 0;
    EXPECT_FALSE(g.Grille.ScrollBox().Changement(true, 110, ramenee));
    EXPECT_TRUE(g.Grille.ScrollBox().Changement(true, 125, ramenee));
    // The former value 90 is brought down by 90 % 40 = 10, while the bar itself now stands at 120.
    EXPECT_EQ(ramenee, 80);
    EXPECT_TRUE(g.Grille.ScrollBox().Changement(true, 200, ramenee));
    EXPECT_EQ(ramenee, -1); // 120 was a column's start already
    EXPECT_EQ(g.Grille.ScrollBox().DernierChangement(true, 125), 120);
    EXPECT_EQ(g.Grille.ScrollBox().DernierChangement(true, 120), 120);
}

TEST(GrilleSimple, MoveTopLeftNeBougeQueCeQuiChange)
{
    GrilleEssai g;
    // The grid is placed before the spies exist, so that asking for the same cell again must give
    // no signal on either bar.
    g.Grille.MoveTopLeft(2, 3);
    QSignalSpy horizontal(&g.Barre(true), &QAbstractSlider::valueChanged);
    QSignalSpy vertical(&g.Barre(false), &QAbstractSlider::valueChanged);
    g.Grille.MoveTopLeft(2, 3);
    EXPECT_EQ(horizontal.count(), 0);
    EXPECT_EQ(vertical.count(), 0);
    g.Grille.MoveTopLeft(2, 5);
    EXPECT_EQ(horizontal.count(), 0);
    EXPECT_EQ(vertical.count(), 1);
    EXPECT_EQ(g.Grille.TopLeftCoord(), (TGrilleCoord{2, 5}));
    EXPECT_EQ(g.Barre(false).value(), 5 * g.Grille.RowHeight());
}

TEST(GrilleSimple, IncrementsDesBarres)
{
    GrilleEssai g;
    g.Grille.SetIncrementScrollBar(true, 40);
    EXPECT_EQ(g.Grille.GetIncrementScrollBar(true), 40);
    // With 5 visible columns of 40 pixels, a page is 4 * 40 = 160.
    EXPECT_EQ(g.Barre(true).pageStep(), (g.Grille.VisibleCol() - 1) * g.Grille.ColWidth());
    g.Grille.SetIncrementScrollBar(false, 7);
    EXPECT_EQ(g.Barre(false).pageStep(), (g.Grille.VisibleRow() - 1) * g.Grille.RowHeight());
}

TEST(GrilleSimple, BarresCachees)
{
    GrilleEssai g;
    // A child widget reports itself visible only once its window is shown, so the isVisible checks
    // below depend on this call.
    g.Grille.show();
    const int largeurAvecBarre = g.Grille.ColWidth();
    g.Grille.SetVisibiliteScrollBar(true, false);
    g.Grille.SetVisibiliteScrollBar(false, false);
    g.Grille.show();
    g.Grille.resize(g.Grille.width() + 10, g.Grille.height());
    g.Grille.RecalculerPositions();
    EXPECT_FALSE(g.Barre(true).isVisible());
    EXPECT_FALSE(g.Barre(false).isVisible());
    EXPECT_FALSE(g.Grille.GetVisibiliteScrollBar(false));
    // The cells take the vertical bar's room.
    EXPECT_GT(g.Grille.ColWidth(), largeurAvecBarre);
    // Each bar has its own flag: allowing the horizontal one again leaves the vertical one hidden.
    g.Grille.SetVisibiliteScrollBar(true, true);
    EXPECT_TRUE(g.Barre(true).isVisible()); // 20 columns, 5 shown: the layout wants it
    EXPECT_FALSE(g.Barre(false).isVisible());
}

TEST(GrilleSimple, CouleursDesLignesSelonLeSkinOuForceesEnNoir)
{
    // Declared before the grid, so it is destroyed after the grid that is linked to it.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXCustomGrille grille;
    EXPECT_EQ(grille.CouleurLignes(), CouleurNoire);
    EXPECT_EQ(grille.GetCouleurSeparateur(), QColor(Qt::black));
    grille.SetSXSkinData(&skin);
    EXPECT_EQ(grille.Color(), QColorDeCouleur(jeu.CouleurLight));
    EXPECT_EQ(grille.LinesColor(), QColorDeCouleur(jeu.CouleurLight));
    EXPECT_EQ(grille.GetCouleurSeparateur(), QColorDeCouleur(jeu.CouleurClaire));
    grille.SetForceLinesColor(true);
    EXPECT_EQ(grille.LinesColor(), QColor(Qt::black));
    EXPECT_EQ(grille.LinesColorCadre(), QColor(Qt::black));
    // The colour comes back from the skin, which stayed linked while black was forced.
    grille.SetForceLinesColor(false);
    EXPECT_EQ(grille.LinesColor(), QColorDeCouleur(jeu.CouleurLight));
}

class TContexteSept : public TContexteGrille
{
public:
    using TContexteGrille::TContexteGrille;
    int GetContexte() const override { return 7; }
};

class TGrilleAvecContexte : public TSXCustomGrille
{
protected:
    TClasseContexteGrille GetClasseContexteGrille() const override
    {
        return [](TSXCustomGrille& AGrille) { return FairePossede<TContexteSept>(AGrille); };
    }
};

TEST(GrilleSimple, ContexteDAffichage)
{
    TSXCustomGrille simple;
    EXPECT_EQ(simple.GetContexteGrille(), nullptr);
    EXPECT_EQ(simple.GetContexteDAffichage(), -1);
    TGrilleAvecContexte grille;
    TContexteGrille* contexte = grille.GetContexteGrille();
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(grille.GetContexteGrille(), contexte); // made once
    EXPECT_EQ(grille.GetContexteDAffichage(), 7);
    EXPECT_FALSE(grille.AgrandissementGabaritPossible(TSensGabarit::sgBas, true));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Without walking events only the cells that show are painted; with one, every cell is walked.
TEST(GrilleSimple, SeulesLesCellulesVisiblesSontPeintesSansParcours)
{
    TSXCustomGrille grille;
    grille.SetColCount(100);
    grille.SetRowCount(500);
    grille.SetVisibleCol(7);
    grille.SetVisibleRow(20);
    grille.resize(800, 600);
    int dessinees = 0;
    grille.OnDrawCell = [&](TCustomGrille&, QPainter&, int, int, const QRect&) { ++dessinees; };
    grille.show();
    QImage cible(grille.viewport()->size(), QImage::Format_RGB32);
    grille.MoveTopLeft(40, 200);
    // Showing and moving the grid may already have painted cells, so the count restarts just
    // before the render.
    dessinees = 0;
    grille.viewport()->render(&cible);
    EXPECT_GT(dessinees, 0);
    // With 7 by 20 cells visible, the margin of three each way allows 10 * 23 = 230 of the 50,000
    // cells.
    EXPECT_LE(dessinees, (grille.VisibleCol() + 3) * (grille.VisibleRow() + 3));
    int pas = 0;
    grille.SurAvancerColonne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++pas; };
    dessinees = 0;
    grille.viewport()->render(&cible);
    EXPECT_LE(dessinees, (grille.VisibleCol() + 3) * (grille.VisibleRow() + 3));
    // 49,500 is 99 column steps in each of the 500 rows.
    EXPECT_GE(pas, 100 * 500 - 500);
}

} // namespace
} // namespace orv
