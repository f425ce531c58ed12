// The dialog's height floor, its cap against the main window, and where it opens next to the
// control that asked.

#include "screens/selection/GeometrieFicheSelection.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Each row takes 18 pixels with its grid line, so the expected heights below are multiples of 18
// plus 100, unless a cap or the floor of 154 applies.
TMesuresFicheSelection Mesures(int32_t ALignes)
{
    TMesuresFicheSelection m;
    m.NombreLignes = ALignes;
    m.HauteurLigne = 17;
    m.HauteurFixe = 100;
    return m;
}

} // namespace

TEST(GeometrieFicheSelection, HauteurSelonLesLignesEtLaFenetrePrincipale)
{
    // Forty rows ask for 820 pixels. From top 250 that reaches 1070, past 900, while 250 + 600 =
    // 850 fits; from 400 even 600 overflows, leaving 490; from 760 only 130 remain, not more than
    // 150.
    const QRect principale(0, 0, 1000, 900); // two thirds: 600
    const struct
    {
        int32_t lignes, top, hauteur;
        const char* pourquoi;
    } cas[] = {
        {2, 0, 8 * 18 + 100, "short lists count 8 rows"},
        {20, 0, 20 * 18 + 100, "fits"},
        {40, 0, 40 * 18 + 100, "taller than two thirds but does not overflow from the top"},
        {40, 250, 600, "overflows: two thirds"},
        {40, 400, 900 - 400 - 10, "two thirds would still overflow: room left below minus 10"},
        {40, 760, 3 * 17 + 100 + 3, "no room left: the floor"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(HauteurFicheSelection(Mesures(c.lignes), principale, c.top), c.hauteur) << c.pourquoi;
    // The floor ignores the row count, so an empty list gets it too.
    EXPECT_EQ(HauteurMinimaleFicheSelection(Mesures(0)), 3 * 17 + 100 + 3);
}

TEST(GeometrieFicheSelection, PlaceAuxBordsDeLaFenetrePrincipale)
{
    const QRect principale(100, 50, 800, 600); // right edge 900, bottom 650
    const QSize taille(250, 300);
    // For the control at 700, the right side would end at 740 + 250 = 990, past 900, so the left
    // becomes 700 - 250 = 450. The 600-wide control fails both ways: 970 on the right, -130 on the
    // left.
    const struct
    {
        QRect controle;
        QPoint attendu;
        const char* pourquoi;
    } cas[] = {
        {QRect(200, 200, 40, 20), QPoint(240, 188), "to the right of the control, 12 above"},
        {QRect(700, 200, 40, 20), QPoint(450, 188), "near the right edge: to the control's left"},
        {QRect(50, 200, 10, 20), QPoint(150, 188), "left of the main window: 50 inside"},
        {QRect(120, 200, 600, 20), QPoint(150, 188), "neither side fits: 50 inside"},
        {QRect(200, 20, 40, 20), QPoint(240, 50), "above the main window: its top"},
        {QRect(200, 500, 40, 20), QPoint(240, 650 - 300 - 12), "would overflow the bottom: raised"},
    };
    // Every control here has a positive top, so the ATop of 0 passed in is never used.
    for (const auto& c : cas)
        EXPECT_EQ(PlacerFicheSelection(c.controle, principale, taille, 0), c.attendu) << c.pourquoi;
    // No control: the current top is kept, the left goes inside the main window.
    EXPECT_EQ(PlacerFicheSelection(QRect(), principale, taille, 120), QPoint(150, 120));
}
