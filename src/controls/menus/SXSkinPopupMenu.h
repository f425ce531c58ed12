#pragma once
// The pop-up menu in the colours of the skin of the control it pops up for: a gradient from a
// paler shade of the set's lightest colour to a livelier shade of its middle colour, a thin bar,
// the highlighted item in the set's dark colour.

#include "controls/menus/SXPopupMenu.h"

#include <cstdint>

namespace orv {

struct TJeuxCouleurs;

class TSXSkinPopupMenu : public TSXPopupMenu
{
public:
    using TSXPopupMenu::TSXPopupMenu;

    // The start and end colours of the gradient of a colour set: CouleurLight less saturated by
    // 30 points and darker by 7; CouleurMoyen1 more saturated by 30 points and lighter by 7.
    static void CouleursDegrade(const TJeuxCouleurs& AJeu, int32_t& ADebut, int32_t& AFin);
    // Takes the colours of the set: the background and bar (gradient or CouleurMoyen1), a bar of
    // 10, the highlight and separators in CouleurFoncee, the highlight's border in CouleurMoyen1.
    static void AppliquerCouleurs(TSXPopupMenu& AMenu, const TJeuxCouleurs& AJeu);

    // Takes the colours of the control's skin, when it has one, then pops up.
    void Popup(const QPoint& APosition) override;
};

} // namespace orv
