/*
 * Shows the proposed best place in one slice as a hatched frame. Retailler takes the position from
 * the marker in InfoCommune and sets the bounds, which PeindreControle then fills; without a
 * marker the bounds stay as they were.
 */
#include "controls/grillevue/GabaritMeilleurePlace.h"

#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"

#include <QPainter>

namespace orv {

TSXGabaritMeilleurePlace::TSXGabaritMeilleurePlace(TSXGrille* AGrille, TypeCouleurGrille ACouleur, int32_t ATranche)
    : TSXGabarit(AGrille, ATranche), FCouleur(ACouleur)
{
}

TMarqueur* TSXGabaritMeilleurePlace::GetMarqueur() const
{
    return GrilleParente()->InfoGrille().InfoCommune()->MarqueurMeilleurePlace();
}

void TSXGabaritMeilleurePlace::Retailler()
{
    const TMarqueur* m = GetMarqueur();
    if (!m)
        return;
    TSXGrille* g = GrilleParente();
    TypePresenceBlocGrille presence;
    TypeRectPixels r = g->oBlocEnPixels(m->PositionFixe, Tranche(), presence);
    const int32_t rogner = g->Options().Taille.ROGNER_MEILLEURE_PLACE;
    // For a block 100 pixels wide and 10 percent, the extra left pixel makes 101, so d is 10: the
    // left edge ends 9 pixels further in and the right edge 10.
    if (rogner > 0) {
        r.Left -= 1;
        const int32_t d = r.Largeur() * rogner / 100;
        r.Left += d;
        r.Right -= d;
    }
    SetRect(g->oEcran(r));
    Invalidate();
}

void TSXGabaritMeilleurePlace::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const int32_t b = g->Geometrie().EpaisseurCadre(g->Options().Taille);
    APainter.save();
    // The pen straddles its path, so the inset keeps the whole stroke inside the bounds.
    const QRect r = QRect(QPoint(0, 0), Rect().size()).adjusted(b, b, -b, -b);
    QPen crayon(g->Couleur(FCouleur));
    crayon.setWidth(b);
    APainter.setPen(crayon);
    APainter.setBrush(QBrush(g->Couleur(FCouleur), Qt::BDiagPattern));
    APainter.drawRoundedRect(r, b, b);
    APainter.restore();
}

} // namespace orv
