/*
 * Colours each hour of a block from the grid's unavailability codes, then frames the whole. The
 * base class cuts the block into hours and calls back PeindreCelluleIndispo; the frame comes last
 * so that the fills do not cover it.
 */
#include "grid/blocs/SXBlocIndispo.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/socle/Couleurs.h"

#include <QPainter>

namespace orv {

void TSXBlocIndispo::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur)
{
    TSXBlocIndispoStd::PeindreContenu(APainter, AoRect, ACouleur);
    APainter.save();
    APainter.setPen(QPen(QColorDeCouleur(ACouleur), 1));
    APainter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size: for a block 100 wide, 99
    // draws columns 0 to 99.
    APainter.drawRect(QRect(0, 0, Rect().width() - 1, Rect().height() - 1));
    APainter.restore();
}

void TSXBlocIndispo::PeindreCelluleIndispo(QPainter& APainter, const QRect& ARect, TypeHoraire AHoraire)
{
    TSXGrille* g = GrilleParente();
    const TypePosition& p = InfoBloc()->InfoCours->Position;
    TypeCouloir couloir = 0;
    while (couloir < 31 && !ContientCouloir(p.Couloirs, couloir))
        ++couloir;
    TypeCouleursIndispo aplats;
    g->GetCouleurIndispo(g->InfoGrille().GetIndispo(CelluleMaster(Tranche(), p.Plage, couloir, AHoraire)), aplats);
    // An uncoloured code gives an empty list and paints nothing.
    for (const TypeAplat& a : aplats)
        APainter.fillRect(ARect, QBrush(QColorDeCouleur(a.Couleur), a.Style));
}

} // namespace orv
