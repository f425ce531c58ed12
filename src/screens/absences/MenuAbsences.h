#pragma once
// The pop-up menus of the absence lists: each list answers its entries as they stand when the menu
// opens (captions, shown, enabled, the action, a submenu), and RemplirMenuAbsences turns them into
// the menu's actions.
//
//   menu->clear();
//   RemplirMenuAbsences(*menu, ecran.EntreesMenu());
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>
#include <vector>

class QMenu;

namespace orv {

// An entry of an absence list's pop-up menu as it stands when the menu opens.
struct TypeEntreeMenuAbsences
{
    QString Libelle;
    bool Visible = true;
    bool Actif = true;
    std::function<void()> Action;
    // The entries of a submenu (its own action none).
    std::vector<TypeEntreeMenuAbsences> SousMenu;
    bool Separateur = false;
};

// Adds the shown entries to AMenu in order (a submenu for an entry that has one).
void RemplirMenuAbsences(QMenu& AMenu, const std::vector<TypeEntreeMenuAbsences>& AEntrees);

} // namespace orv
