#pragma once
// Binds the menu commands on base files, printing, publishing, extractions, courses and
// resources to the menu form's handlers by name.
//
//   TEnvironnementCommandesMenus e{&contexte, &dialogues, &fichiers, ...};
//   LierCommandesMenus(menus, e);          // e must outlive the menus' use of the handlers

#include <QStringList>

namespace orv {

class TFicheMenus;
struct TEnvironnementCommandesMenus;

void LierCommandesMenus(TFicheMenus& AMenus, TEnvironnementCommandesMenus& AEnvironnement);
// The handler names LierCommandesMenus fills.
QStringList NomsCommandesMenus();

} // namespace orv
