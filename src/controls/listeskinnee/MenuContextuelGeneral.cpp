/*
 * Builds the shared menu items on demand and holds a program-wide pointer to the object that owns
 * them.
 */
#include "controls/listeskinnee/MenuContextuelGeneral.h"

#include "controls/menus/ListeMenuContextuelItem.h"

namespace orv {

namespace {

TSingletonMenuContextuelOV*& Instance()
{
    // Not owned: whoever installs the instance keeps it alive while lists can ask for it.
    static TSingletonMenuContextuelOV* instance = nullptr;
    return instance;
}

} // namespace

TSingletonMenuContextuelOV::TSingletonMenuContextuelOV() = default;
TSingletonMenuContextuelOV::~TSingletonMenuContextuelOV() = default;

void TSingletonMenuContextuelOV::SetOnRemplirListeItemsMenuGeneral(TRemplirListeItemsMenuGeneralProc AProcedure)
{
    FOnRemplirListeItemsMenuGeneral = std::move(AProcedure);
}

TListeMenuContextuelItem* TSingletonMenuContextuelOV::GetListeItemsMenuGeneral()
{
    // A procedure that leaves the list null is called again at the next request.
    if (!FListeItemsMenuGeneral && FOnRemplirListeItemsMenuGeneral)
        FOnRemplirListeItemsMenuGeneral(FListeItemsMenuGeneral);
    return FListeItemsMenuGeneral.get();
}

void TSingletonMenuContextuelOV::LibererListeItemsMenuGeneral()
{
    // Pointers returned earlier by GetListeItemsMenuGeneral must not be used after this.
    FListeItemsMenuGeneral.reset();
}

void DefinirMenuContextuelGeneral(TSingletonMenuContextuelOV* AInstance)
{
    Instance() = AInstance;
}

TSingletonMenuContextuelOV* MenuContextuelGeneral()
{
    return Instance();
}

} // namespace orv
