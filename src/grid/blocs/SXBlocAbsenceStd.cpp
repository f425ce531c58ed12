/*
 * Repaints the grid's cells inside a block, then lets the standard block draw its content over
 * them; the reverse order would cover that content. Derived blocks can call the cell painting
 * alone and add their own content.
 */
#include "grid/blocs/SXBlocAbsenceStd.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"

#include <QPainter>

#include <algorithm>

namespace orv {

void TSXBlocAbsenceStd::PeindreCellulesCouvertes(QPainter& APainter, const TypeRectPixels& AoRect)
{
    TSXGrille* g = GrilleParente();
    const TypePosition& p = InfoBloc()->InfoCours->Position;
    // The block starts at its first lane in the grid's display order.
    const TInfoGrille& modele = g->InfoGrille();
    // 32 lies above any rank looked for here. It remains only if no lane of the course is shown,
    // and then the loop below skips every lane.
    int32_t premierRang = 32;
    for (int32_t c = 0; c < 32; ++c)
        if (ContientCouloir(p.Couloirs, c) && modele.CouloirMasterEnGrille(c) >= 0)
            premierRang = std::min(premierRang, modele.CouloirMasterEnGrille(c));
    APainter.save();
    for (TypeHoraire h = 0; h < p.Duree; ++h)
        for (int32_t c = 0; c < 32; ++c) {
            if (!ContientCouloir(p.Couloirs, c) || modele.CouloirMasterEnGrille(c) < 0)
                continue;
            // Rank inside the block, not in the grid: with lanes shown as 0, 2, 1, a course on
            // lanes 1 and 2 has grid ranks 2 and 1, so block ranks 1 and 0.
            const int32_t rang = modele.CouloirMasterEnGrille(c) - premierRang;
            const TypeRectPixels sous = g->Geometrie().oSousRectBloc(AoRect, h, rang).Intersection(AoRect);
            if (!sous.EstVide())
                g->oPaintCellule(APainter, sous, CelluleMaster(Tranche(), p.Plage, TypeCouloir(c), p.HoraireDebut + h));
        }
    APainter.restore();
}

void TSXBlocAbsenceStd::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur)
{
    PeindreCellulesCouvertes(APainter, AoRect);
    TSXBlocStd::PeindreContenu(APainter, AoRect, ACouleur);
}

} // namespace orv
