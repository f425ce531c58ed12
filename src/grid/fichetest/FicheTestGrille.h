#pragma once
// TFicheTestGrille: a window that shows the zone selector on the open base, to try painting time
// zones by hand: a standard grid with vertical slices and the clique block layout over a grid
// that records a code per place of the week. The shared day-timetable object is handed in (the
// screens make it over the base with the user's preferences); the window frees the grid first,
// then that object, which the grid's model reads until the end.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TInfoCommuneGrilleCours;
class TInfoGrilleSelecteurZone;
class TSXGrilleStd;
class TSXbsSkinData;

class TFicheTestGrille : public TSXSkinFormArrondie
{
public:
    // Client area of the window.
    static constexpr int cLargeur = 391, cHauteur = 562;

    TFicheTestGrille(Possede<TInfoCommuneGrilleCours> AInfoCommune, TSXbsSkinData* ASkinData,
                     QWidget* AParent = nullptr);
    ~TFicheTestGrille() override;

    TSXGrilleStd* Grille() const { return FSXGrille.get(); }
    TInfoGrilleSelecteurZone* Selecteur() const;

private:
    // Declared in this order so that the grid, a child widget held here, goes before the shared
    // object its model reads.
    Possede<TInfoCommuneGrilleCours> FInfoCommune;
    Possede<TSXGrilleStd> FSXGrille;
};

} // namespace orv
