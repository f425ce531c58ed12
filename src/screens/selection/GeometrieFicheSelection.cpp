/*
 * Computes the height and the opening position of a selection dialog from rectangles and row
 * measures, with no window and no state kept between calls. The height comes first, because the
 * placement needs the finished size to detect an overflow on the right or at the bottom. Both take
 * the same proposed top, which the placement may then replace.
 */
#include "screens/selection/GeometrieFicheSelection.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Lists shorter than this still get the height of this many rows.
constexpr int32_t LignesMinimalesAffichees = 8;
constexpr int32_t HauteurMinimaleSurplus = 150;
constexpr int32_t MargeBasPrincipale = 10;
constexpr int32_t DecalageHautControle = 12;
constexpr int32_t RetraitGauchePrincipale = 50;

} // namespace

int32_t HauteurMinimaleFicheSelection(const TMesuresFicheSelection& AMesures)
{
    // The final 3 is one grid line for each of the three rows: with 17-pixel rows and 100 fixed, 3
    // * 17 + 100 + 3 = 154.
    return 3 * AMesures.HauteurLigne + AMesures.HauteurFixe + 3;
}

int32_t HauteurFicheSelection(const TMesuresFicheSelection& AMesures, const QRect& APrincipale, int32_t ATop)
{
    const int32_t lignes = AMesures.NombreLignes > LignesMinimalesAffichees - 1 ? AMesures.NombreLignes
                                                                                  : LignesMinimalesAffichees;
    int32_t c = lignes * (AMesures.HauteurLigne + 1) + AMesures.HauteurFixe;
    // The 2.0 forces floating-point division, so the result is rounded, not truncated: a height of
    // 1000 gives 667.
    const int32_t deuxTiers = int32_t(std::lround(APrincipale.height() * 2.0 / 3.0));
    if (c > deuxTiers && ATop + c > APrincipale.height())
    {
        if (ATop + deuxTiers < APrincipale.height())
            c = deuxTiers;
        else if (APrincipale.top() + APrincipale.height() - ATop - MargeBasPrincipale > HauteurMinimaleSurplus)
            c = APrincipale.top() + APrincipale.height() - ATop - MargeBasPrincipale;
        else
            c = HauteurMinimaleFicheSelection(AMesures);
    }
    // Two thirds of a low main window can fall under the floor, so the floor is applied last, to
    // every branch.
    return std::max(c, HauteurMinimaleFicheSelection(AMesures));
}

QPoint PlacerFicheSelection(const QRect& AControle, const QRect& APrincipale, const QSize& ATaille, int32_t ATop)
{
    int32_t top = ATop;
    if (AControle.top() > 0)
        top = AControle.top() - DecalageHautControle;
    if (top < APrincipale.top())
        top = APrincipale.top();
    else if (APrincipale.top() + APrincipale.height() < top + ATaille.height())
    {
        top = APrincipale.top() + APrincipale.height() - ATaille.height() - DecalageHautControle;
        // A dialog taller than the main window keeps its top edge visible and runs past the
        // bottom.
        if (top < APrincipale.top())
            top = APrincipale.top();
    }
    // The right edge of the control, exclusive, as the control's left plus its width.
    int32_t left = AControle.x() + AControle.width();
    if (left < APrincipale.left())
        left = APrincipale.left() + RetraitGauchePrincipale;
    else if (APrincipale.left() + APrincipale.width() < left + ATaille.width())
    {
        left = AControle.x() - ATaille.width();
        // The second test matters for a control lying beyond the right edge, where even the left
        // side overflows.
        if (left < APrincipale.left() || left + ATaille.width() > APrincipale.left() + APrincipale.width())
            left = APrincipale.left() + RetraitGauchePrincipale;
    }
    return QPoint(left, top);
}

} // namespace orv
