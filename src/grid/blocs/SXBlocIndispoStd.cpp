/*
 * Splits a block into one-hour positions, has the grid place each, and passes the rectangles that
 * are not empty to the derived class.
 */
#include "grid/blocs/SXBlocIndispoStd.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"

namespace orv {

void TSXBlocIndispoStd::PeindreContenu(QPainter& APainter, const TypeRectPixels&, TypeCouleurGrille)
{
    TSXGrille* g = GrilleParente();
    const TypePosition& p = InfoBloc()->InfoCours->Position;
    for (TypeHoraire h = p.HoraireDebut; h < p.HoraireDebut + p.Duree; ++h) {
        TypePosition heure = p;
        heure.HoraireDebut = h;
        heure.Duree = 1;
        TypePresenceBlocGrille presence;
        const TypeRectPixels o = g->oBlocEnPixels(heure, Tranche(), presence);
        if (o.EstVide())
            continue;
        // From grid to block coordinates: for a block at (100, 50), an hour at (100, 70) becomes
        // (0, 20).
        PeindreCelluleIndispo(APainter, g->oEcran(o).translated(-Rect().topLeft()), h);
    }
}

} // namespace orv
