#pragma once
// TSXGroupeOnglets: the grid control that shows a group of tabs of overlapping blocks (a strip of
// tab buttons along the group's oriented left side, the blocks of the current tab beside it).
// What blocks need of it lives here: the group's number in the layout, the envelope holding
// every block of every tab, and the width of its strip of buttons, which the blocks of the group
// leave free. Painting, clicks and the tab buttons belong to the classes that derive from it.

#include "controls/grillevue/ControleGrille.h"

#include "controls/grillemodele/PositionGrille.h"

#include <cstdint>

namespace orv {

class TSXGroupeOnglets : public TSXControleGrille
{
public:
    TSXGroupeOnglets(TSXGrille* AGrille, int32_t ANumeroGroupe);

    int32_t NumeroGroupe() const { return FNumeroGroupe; }
    // The smallest position holding every block of every tab of the group.
    const TypePosition& PositionEnveloppe() const { return FPositionEnveloppe; }
    // The pixel width of the strip of tab buttons; 0 before the group was laid out.
    int32_t LargeurBoutons() const { return FLargeurBoutons; }

    // The envelope of a group of the grid's layout.
    static TypePosition Enveloppe(const TSXGrille* AGrille, int32_t ANumeroGroupe);

protected:
    int32_t FLargeurBoutons = 0;

private:
    int32_t FNumeroGroupe;
    TypePosition FPositionEnveloppe;
};

} // namespace orv
