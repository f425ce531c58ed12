// Display options of a grid: three theme copies of the colours, copies and clones.
#include "controls/grillemodele/OptionsGrille.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(OptionsGrille, UneCouleurChangeeDansUnSeulTheme)
{
    TOptionsGrille o;
    EXPECT_EQ(o.Theme(), TypeThemeGrille::cThemeStd);
    // FPaint value-initialises its three entries, so the themes start out equal.
    EXPECT_EQ(o.PaintTheme(TypeThemeGrille::cThemeStd), o.PaintTheme(TypeThemeGrille::cThemeDiag));
    EXPECT_EQ(o.PaintTheme(TypeThemeGrille::cThemeStd).COULEUR_CADRE_SELECTION, CouleurSystemeSurbrillance);
    // 0xFF00000F is negative as an int32_t, which is what EstCouleurSysteme tests; 0x808080 is
    // positive.
    EXPECT_TRUE(EstCouleurSysteme(o.PaintTheme(TypeThemeGrille::cThemeStd).COULEUR_ONGLET_CACHE));
    EXPECT_FALSE(EstCouleurSysteme(o.PaintTheme(TypeThemeGrille::cThemeStd).COULEUR_FOND_GRILLE));

    // Only the diagnosis entry changes. Paint still answers 0x808080 while the standard theme is
    // in force, and 0x0000FF once SetTheme switches the index.
    o.PaintTheme(TypeThemeGrille::cThemeDiag).COULEUR_FOND_GRILLE = 0x0000FF;
    TypeOptionsGrillePaint p;
    o.Paint(p);
    EXPECT_EQ(p.COULEUR_FOND_GRILLE, 0x808080);
    EXPECT_EQ(o.PaintTheme(TypeThemeGrille::cThemePermutation).COULEUR_FOND_GRILLE, 0x808080);
    o.SetTheme(TypeThemeGrille::cThemeDiag);
    o.Paint(p);
    EXPECT_EQ(p.COULEUR_FOND_GRILLE, 0x0000FF);
}

TEST(OptionsGrille, UnCloneCommenceAvecLeThemeStandard)
{
    TOptionsGrille o;
    o.SetTheme(TypeThemeGrille::cThemePermutation);
    o.Taille.SCROLLBAR_SIZE = 25;
    o.Comportement.SeuilCoursManuel = 3;
    o.Diagnostic.AVEC_MARGE_DIAGNOSTIC = false;
    // A value in a theme that the clone does not start on: the loop below matches only if that
    // entry was copied too.
    o.PaintTheme(TypeThemeGrille::cThemePermutation).COULEURS_INDISPOS = {FaireAplat(0x00FF00, Qt::BDiagPattern)};

    const Possede<TOptionsGrille> c = o.Cloner();
    // o is on cThemePermutation, but Assign leaves FTheme alone, so the clone keeps its default.
    EXPECT_EQ(c->Theme(), TypeThemeGrille::cThemeStd);
    EXPECT_EQ(c->Taille, o.Taille);
    EXPECT_EQ(c->Comportement, o.Comportement);
    EXPECT_EQ(c->Diagnostic, o.Diagnostic);
    for (TypeThemeGrille t : {TypeThemeGrille::cThemeStd, TypeThemeGrille::cThemeDiag, TypeThemeGrille::cThemePermutation})
        EXPECT_EQ(c->PaintTheme(t), o.PaintTheme(t));
}

} // namespace
} // namespace orv
