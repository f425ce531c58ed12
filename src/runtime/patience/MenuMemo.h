#pragma once
// The skinned memo's own right-button menu (for a memo with no popup menu of its own, such as
// the trace of the waiting window): "Annuler", "Couper", "Copier", "Coller", "Supprimer" and
// "Sélectionner tout", each enabled only when it can act on the memo (nothing that changes the
// text on a read-only memo). The memo asks for it through the extension registry; start-up
// registers it with the skinned waiting routines.

#include "controls/saisie/IMenuMemo.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TMenuMemo : public TObjetInterfacable, public IMenuMemo
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMenuMemo)
    void RemplirMenuMemo(TSXSkinMemo& AMemo, TSXSkinPopupMenu& AMenu) override;
};

// Registers TMenuMemo as the memos' menu; RetirerMenuMemo takes it away again.
void EnregistrerMenuMemo();
void RetirerMenuMemo();

} // namespace orv
