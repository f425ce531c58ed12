/*
 * Places and paints the break lines of a grid, each a thin band centred on the pixel of its cell's
 * hour. Creer picks the class from the model's code, and the subclasses differ only in the colour
 * they read from the grid's paint options. Retailler sets the rectangle and PeindreControle fills
 * it; both read the same margin, so the band and the gap in a transparent line agree.
 */
#include "controls/grillevue/LigneHoraire.h"

#include "controls/grillevue/SXGrille.h"
#include "platform/rtl/Possede.h"

#include <QPainter>

namespace orv {

TSXLigneHoraire::TSXLigneHoraire(TSXGrille* AGrille, const TypeCelluleGrille& ACellule, int32_t ATranche)
    : TSXControleGrille(AGrille, ATranche), FCellule(ACellule)
{
}

void TSXLigneHoraire::Retailler()
{
    TSXGrille* g = GrilleParente();
    const TGeometrieGrille& geo = g->Geometrie();
    const int32_t M = g->Options().Taille.MARGE_LIGNES_SPECIALES;
    const int32_t y = geo.HoraireEnPixels(FCellule.PlageGrille, FCellule.HoraireGrille);
    // The band is 2 * M + 1 thick: for y = 100 and M = 2 it runs from 98 to 103, the end excluded,
    // with row 100 in the middle. Left and Right are filled in below.
    TypeRectPixels r{0, y - M, 0, y + M + 1};
    if (Tranche() == -1) {
        r.Left = geo.oRectGrille().Left + 1;
        r.Right = geo.oRectGrille().Right;
    } else {
        r.Left = geo.TrancheEnPixels(FCellule.TrancheGrille) + 1;
        // The + 1 carries the band one pixel past the slice's width, over the start of the next
        // one.
        r.Right = geo.TrancheEnPixels(FCellule.TrancheGrille) + geo.PixelsParTranche() + 1;
    }
    SetRect(g->oEcran(r));
}

void TSXLigneHoraire::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const TGeometrieGrille& geo = g->Geometrie();
    const int32_t M = g->Options().Taille.MARGE_LIGNES_SPECIALES;
    TypeOptionsGrillePaint paint;
    g->Options().Paint(paint);
    const TypeRectPixels r = geo.oToggle(TypeRectPixels::DeQRect(QRect(QPoint(0, 0), Rect().size())));
    const TypeCouleurGrille couleur = GetCouleur();
    // With M = 2 and a band 5 thick, two rows are filled on each side and the middle one is left
    // as it was. Changing the thickness in Retailler alone would alter that gap.
    if (paint.TRANSPARENCE_LIGNES_SPECIALES) {
        g->oFillRect(APainter, {r.Left, r.Top, r.Right, r.Top + M}, couleur);
        g->oFillRect(APainter, {r.Left, r.Bottom - M, r.Right, r.Bottom}, couleur);
    } else {
        g->oFillRect(APainter, r, couleur);
    }
}

Possede<TSXLigneHoraire> TSXLigneHoraire::Creer(TypeCodeligneHoraire ACode, TSXGrille* AGrille,
                                                const TypeCelluleGrille& ACellule, int32_t ATranche)
{
    switch (ACode) {
    case TypeCodeligneHoraire::cLigneRecreation: return FairePossede<TSXLigneHorairePause>(AGrille, ACellule, ATranche);
    case TypeCodeligneHoraire::cLigneDemiJournee: return FairePossede<TSXLigneHoraireMiJournee>(AGrille, ACellule, ATranche);
    case TypeCodeligneHoraire::cLigneDemiPension:
        return FairePossede<TSXLigneHorairePauseDejeuner>(AGrille, ACellule, ATranche);
    }
    // Reached for a code outside the cases above; the base class then answers colour 0.
    return FairePossede<TSXLigneHoraire>(AGrille, ACellule, ATranche);
}

namespace {
// The options are read again on each call, so a line keeps no colour of its own and a change of
// theme shows at its next painting.
TypeOptionsGrillePaint PaintDe(TSXGrille* AGrille)
{
    TypeOptionsGrillePaint p;
    AGrille->Options().Paint(p);
    return p;
}
} // namespace

TypeCouleurGrille TSXLigneHorairePause::GetCouleur() const
{
    return PaintDe(GrilleParente()).COULEUR_PAUSE;
}

TypeCouleurGrille TSXLigneHoraireMiJournee::GetCouleur() const
{
    return PaintDe(GrilleParente()).COULEUR_MIJOURNEE;
}

TypeCouleurGrille TSXLigneHorairePauseDejeuner::GetCouleur() const
{
    return PaintDe(GrilleParente()).COULEUR_PAUSEDEJEUNER;
}

} // namespace orv
