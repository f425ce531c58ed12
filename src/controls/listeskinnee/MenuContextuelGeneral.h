#pragma once
// The general items that end every list's context menu, taken from the main menu. They are
// built once for the whole program by a fill procedure the main menu hands in, kept until the
// interface language changes, then built again at the next request in the new language. The
// start-up makes the one instance and installs it; lists reach it through MenuContextuelGeneral.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TListeMenuContextuelItem;

class TSingletonMenuContextuelOV
{
public:
    // Creates and fills the list it is given.
    using TRemplirListeItemsMenuGeneralProc = std::function<void(Possede<TListeMenuContextuelItem>& AListe)>;

    TSingletonMenuContextuelOV();
    ~TSingletonMenuContextuelOV();

    void SetOnRemplirListeItemsMenuGeneral(TRemplirListeItemsMenuGeneralProc AProcedure);
    // The items, built by the fill procedure at the first request; nullptr without a procedure.
    TListeMenuContextuelItem* GetListeItemsMenuGeneral();
    // Forgets the items (the interface language changed).
    void LibererListeItemsMenuGeneral();

private:
    Possede<TListeMenuContextuelItem> FListeItemsMenuGeneral;
    TRemplirListeItemsMenuGeneralProc FOnRemplirListeItemsMenuGeneral;
};

// The instance the start-up installed (nullptr: none; the lists then add no general items).
void DefinirMenuContextuelGeneral(TSingletonMenuContextuelOV* AInstance);
TSingletonMenuContextuelOV* MenuContextuelGeneral();

} // namespace orv
