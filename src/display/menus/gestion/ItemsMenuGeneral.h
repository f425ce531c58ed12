#pragma once
// The general items every list's context menu may show, taken from the base menu's commands
// with their group, rank, caption and pictures.
//
//   Possede<TListeMenuContextuelItem> liste;
//   RemplirListeItemsMenuGeneral(&menus, extraire, ajouter, liste);   // fills an empty one only

#include "platform/rtl/Possede.h"

#include <memory>

class QAction;

namespace orv {

class TFicheMenus;
class TListeMenuContextuelItem;

// AMenus none: the list is set to none. An empty AListe gets a new list of the items; a list
// already there is left as it is. AExtraireSelection and AAjouterExtraction are the two items
// made at run time for the course extractions ("Extraire la sélection", "Ajouter à
// l'extraction").
void RemplirListeItemsMenuGeneral(TFicheMenus* AMenus, QAction* AExtraireSelection, QAction* AAjouterExtraction,
                                  Possede<TListeMenuContextuelItem>& AListe);

} // namespace orv
