#pragma once
// TOptionsGrilleCours: the display options of every course grid: the sizes and behaviours of
// course grids and the three paint sets (standard, diagnosis, permutation) computed from the
// current skin's colour set, or from the developers' colours when they are switched on
// (OptionsGrilleDebug). A grid frame owns one and calls Actualiser again when the skin changes.
//
//   auto o = FairePossede<TOptionsGrilleCours>(jeuDuSkin);
//   o->SetTAILLE_POLICE_BLOC(9);
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/OptionsGrille.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

struct TJeuxCouleurs;

class TOptionsGrilleCours : public TOptionsGrille
{
public:
    explicit TOptionsGrilleCours(const TJeuxCouleurs& AJeu);

    Possede<TOptionsGrille> Cloner() const override;
    // The paint sets and the diagnosis colours from the colour set and the debug record.
    void Actualiser(const TJeuxCouleurs& AJeu);
    // The block font size of the three paint sets.
    void SetTAILLE_POLICE_BLOC(int32_t ATaille);

protected:
    TOptionsGrilleCours(const TOptionsGrilleCours&) = default;
};

} // namespace orv
