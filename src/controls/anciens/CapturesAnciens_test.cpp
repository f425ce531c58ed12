// A picture of the bevelled control set compared with the reference committed beside the test
// (references/anciens.png; ORV_REFERENCES=ecrire rewrites it): the cell grid with its title
// bands and line styles, a bevelled panel and speed buttons in their states.

#include "controls/anciens/CadreLibelles.h"
#include "controls/anciens/CustomGrille.h"
#include "controls/anciens/OzMPanel.h"
#include "controls/anciens/OzmSpeedButton.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

namespace orv {
namespace {

// Two 16 by 16 pictures side by side on one background: a coloured disc on the left, and a grey
// one 16 pixels further right, at 3 + 16 = 19.
QImage Glyphe(const QColor& ACouleur)
{
    QImage bande(32, 16, QImage::Format_RGB32);
    bande.fill(QColor(0x80, 0x80, 0x00));
    QPainter p(&bande);
    p.setBrush(ACouleur);
    p.setPen(Qt::black);
    p.drawEllipse(3, 3, 10, 10);
    p.setBrush(Qt::gray);
    p.drawEllipse(19, 3, 10, 10);
    return bande;
}

// Builds one window holding the controls, compares its picture with the reference, then probes
// single pixels, so that a few facts stay checked whatever the reference image holds.
TEST(CapturesAnciens, GrillePanneauEtBoutonsRapides)
{
    QWidget fenetre;
    fenetre.resize(640, 400);
    fenetre.setAutoFillBackground(true);
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(palette);

    auto* grille = test::CreerEnfant<TCustomGrille>(&fenetre);
    grille->setGeometry(10, 10, 420, 300);
    grille->SetColCount(5);
    grille->SetRowCount(16);
    // All 5 columns fit the asked count, while 12 visible rows out of 16 leave some to scroll to.
    grille->SetVisibleCol(5);
    grille->SetVisibleRow(12);
    grille->SetCellulesParLigne(4);
    grille->SetGrilleColor(QColor(250, 250, 235));
    grille->SetLinesColor(QColor(160, 160, 160));
    // The empty third title has no tab of its own: the boundary between labels 2 and 4 falls at (2
    // + 4 - 1) / 2 = 2 columns.
    grille->SetTitreColonnes({"Lundi", "Mardi", "", "Jeudi", "Vendredi"});
    // Thirteen titles serve sixteen rows; the band skips the empty and the absent ones.
    grille->SetTitreLignes({"8h", "", "", "", "9h", "", "", "", "10h", "", "", "", "11h"});
    grille->SetSeparateurTitreColonne(TypeSeparateur::sp_Onglet);
    // The option comes first, because a column selection is ignored unless the option allows it.
    grille->SetGrilleOption(TGrilleOption::go_ColSelection);
    grille->SetColSelection(2);
    grille->SurRequeteSeparateurGrille = [](TCustomGrille&, TDirectionStyle d, const TCoordonneeGrille& c) {
        return d == TDirectionStyle::dsVertical && c.Colonne == 3 ? TSeparateurGrille::ssSeparateur
                                                                  : TSeparateurGrille::ssDefaut;
    };
    grille->OnDrawCell = [](TCustomGrille&, QPainter& p, int c, int r, const QRect& rect) {
        // Column 1, rows 2 to 5, counted from 0; the inset keeps the fill off the cell's lines.
        if (c == 1 && r >= 2 && r < 6)
            p.fillRect(rect.adjusted(3, 3, -3, -2), QColor(120, 170, 230));
    };

    auto* panel = test::CreerEnfant<TOzMPanel>(&fenetre);
    panel->setGeometry(450, 10, 180, 60);
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->SetCaption(QStringLiteral("Panneau à deux biseaux dont la légende est longue"));

    QList<TOzmSpeedButton*> boutons;
    for (int i = 0; i < 4; ++i) {
        auto* bouton = test::CreerEnfant<TOzmSpeedButton>(&fenetre);
        bouton->setGeometry(450, 90 + i * 34, 120, 28);
        bouton->SetCaption(QStringList{"Haut", "Enfoncé", "Inactif", "Plat"}.at(i));
        bouton->SetGlyph(Glyphe(QColor(200, 60, 60)));
        bouton->SetTransparent(false);
        bouton->BevelInnerWidth = 1;
        boutons.append(bouton);
    }
    boutons[1]->SetGroupIndex(1);
    boutons[1]->SetDown(true);
    boutons[2]->setEnabled(false);
    boutons[3]->SetFlat(true);
    boutons[0]->SetDefault(true);

    fenetre.show();
    // Waiting for exposure lets the layout and the window's first showing finish before the
    // picture is taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QImage capture = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::ComparerAvecReference(capture, ::orv::test::DossierReferencesEssai(), QStringLiteral("anciens")));

    // The thick vertical line takes the grid's colour; the owner's cells are drawn.
    const QPoint vue = grille->mapTo(&fenetre, grille->viewport()->geometry().topLeft());
    const int cw = grille->ColWidth(), rh = grille->RowHeight();
    // Cell edges are whole multiples of the cell size from the view's corner, as the grid hasn't
    // been scrolled: 3 * cw is the line before column 3, and the second probe is the middle of
    // column 1, row 3, inside the filled block.
    EXPECT_EQ(capture.pixelColor(vue + QPoint(3 * cw, rh / 2)), grille->Color());
    EXPECT_EQ(capture.pixelColor(vue + QPoint(cw + cw / 2, 3 * rh + rh / 2)), QColor(120, 170, 230));
    // A pressed button's frame starts black at top-left; the flat one shows none.
    EXPECT_EQ(capture.pixelColor(boutons[1]->geometry().topLeft()), QColor(Qt::black));
    EXPECT_EQ(capture.pixelColor(boutons[0]->geometry().topLeft()), QColor(Qt::white));
    EXPECT_EQ(capture.pixelColor(boutons[3]->geometry().topLeft()), boutons[3]->ColorBtn[0]);
}

} // namespace
} // namespace orv
