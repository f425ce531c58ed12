/*
 * Creates the menu item with its resource explicitly marked invalid.
 */
#include "display/menus/gestion/MenuItemOV.h"

namespace orv {

TMenuItemOV::TMenuItemOV(QObject* AOwner) : QAction(AOwner)
{
    FRessourceEx.RendreInvalide();
}

} // namespace orv
