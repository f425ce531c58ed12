#pragma once
// Binds the menu commands on base files, printing, publishing, extractions, courses and
// resources to the menu form, one binding per command.
//
//   TEnvironnementCommandesMenus e{&contexte, &dialogues, &fichiers, ...};
//   LierCommandesMenus(menus, e);          // e must outlive the menus' use of the handlers

#include "display/menus/CommandeMenu.h"

#include <QList>

namespace orv {

class TFicheMenus;
struct TEnvironnementCommandesMenus;

void LierCommandesMenus(TFicheMenus& AMenus, TEnvironnementCommandesMenus& AEnvironnement);
// The commands LierCommandesMenus binds.
QList<TypeCommandeMenu> CommandesMenusLiees();

} // namespace orv
