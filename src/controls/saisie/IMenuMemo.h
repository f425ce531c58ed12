#pragma once
// How the memo's own right-button menu gets its entries: the layer of the lists and dialogs
// registers an implementation in the extension registry; until one is, the memo shows the
// edit's standard menu.

#include "core/objet/Interface.h"

namespace orv {

class TSXSkinMemo;
class TSXSkinPopupMenu;

struct IMenuMemo : virtual IInterface
{
    ORV_INTERFACE("{5748E9A0-7E7C-468A-8418-7D04DC59AC7B}")
    // Fills the memo's new, empty menu (owned by the memo) with its entries.
    virtual void RemplirMenuMemo(TSXSkinMemo& AMemo, TSXSkinPopupMenu& AMenu) = 0;
};

} // namespace orv
