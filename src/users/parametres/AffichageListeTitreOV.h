#pragma once
// A list screen whose title panel another screen may take over: the selector that shows two
// lists side by side hides each list's own title, reads its text (with the counters brought up
// to date) and places the list's family combo in its own title.

#include "users/parametres/AffichageListeOV.h"

#include <QString>

class QComboBox;

namespace orv {

struct IAffichageListeTitreOV : virtual IAffichageListeOV
{
    ORV_INTERFACE("{73109A91-83FB-422F-8F26-AEB393771328}")
    virtual void MasquerTitre() = 0;
    virtual QString DonnerTitre() = 0;
    virtual QComboBox* DonnerComboOrdonnerRubriques() = 0;
};

} // namespace orv
