/*
 * Sizes the slice band from the texts and icons of all slices, then makes labels for the visible
 * ones. TextExtentLegende must run before Retailler, which relies on the FExtent and FMaxIcone it
 * leaves behind.
 */
#include "controls/grillevue/PlaceurLegendeTranche.h"

#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/socle/CacheImages.h"

#include <QFontMetrics>
#include <QImage>

namespace orv {

QSize TPlaceurLegendeTranche::TextExtentLegende()
{
    const TInfoGrille& m = FGrille->InfoGrille();
    const bool colonnes = FGrille->TranchesVerticales();
    // Starts again from zero so that an icon no longer used stops reserving room.
    FMaxIcone = QSize(0, 0);
    QSize s;
    for (int32_t t = 0; t < m.GetNbTranches(); ++t) {
        const TypeInfoTranche info = m.GetInfoTrancheGrille(t);
        const QFontMetrics fm(PoliceLegende(info.Style));
        const QString texte = (colonnes ? info.TexteLong : info.TexteCourt) + QLatin1Char('m');
        s = s.expandedTo(QSize(fm.horizontalAdvance(texte), fm.height()));
        if (!info.NomIcone.isEmpty())
            FMaxIcone = FMaxIcone.expandedTo(DonnerImageDepuisCache(info.NomIcone).size());
    }
    // Every slice is given room for the widest icon, even one without an icon. A widest text of 80
    // by 12 and a 16 by 16 icon give 96 by 16.
    s.rwidth() += FMaxIcone.width();
    s.setHeight(std::max(s.height(), FMaxIcone.height()));
    // Kept before margins and transposition, because Retailler compares this width with a
    // column's.
    FExtent = s;
    AjouterMarges(s, FGrille->Options().Taille.MARGE_CELLULE);
    if (!colonnes)
        s.transpose();
    return s;
}

void TPlaceurLegendeTranche::Retailler()
{
    DetruireLibelles();
    const TInfoGrille& m = FGrille->InfoGrille();
    const TGeometrieGrille& g = FGrille->Geometrie();
    const bool colonnes = g.TranchesVerticales();
    TypeOptionsGrillePaint p;
    FGrille->Options().Paint(p);
    // One choice for all slices, so long and short texts never mix. The test is strict: an extent
    // of 96 needs columns of at least 97 pixels.
    const bool textesLongs = colonnes && FExtent.width() < g.PixelsParTranche();
    // Slices out of view get no label; scrolling makes the labels again. When slices are rows
    // the model's alignment across the band is given as the vertical one that CreerLibelle turns.
    for (int32_t t = g.TrancheScroll(); t <= g.DerniereTrancheVisible(); ++t) {
        const TypeInfoTranche info = m.GetInfoTrancheGrille(t);
        // A slice at 120 that is 40 wide gets a label from 121 to 160 excluded, leaving its first
        // pixel uncovered.
        const int32_t x = g.TrancheEnPixels(t);
        CreerLibelle({x + 1, oRectLegende.Top, x + g.PixelsParTranche(), oRectLegende.Bottom}, t,
                     colonnes ? info.AlignementIcone : info.AlignementIconeSiHorizontal, info.NomIcone, false, false,
                     p.COULEUR_FOND_PANEL, p.COULEUR_LEGENDE_TRANCHE, colonnes ? Qt::AlignTop : g.oToggleAlignement(info.AlignementSiHorizontal),
                     Qt::AlignHCenter, info.Style, textesLongs ? QString() : info.TexteLong,
                     textesLongs ? info.TexteLong : info.TexteCourt);
    }
}

void TPlaceurLegendeTranche::ReplacerLibelle(TLibelleLegende& ALibelle)
{
    // The added 1 matches the left edge given in Retailler; without it labels would shift by a
    // pixel when moved.
    const int32_t x = FGrille->Geometrie().TrancheEnPixels(ALibelle.IndiceGrille()) + 1;
    if (FGrille->TranchesVerticales())
        ALibelle.move(x, ALibelle.y());
    else
        ALibelle.move(ALibelle.x(), x);
}

} // namespace orv
