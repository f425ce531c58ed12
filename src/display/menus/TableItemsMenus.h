#pragma once
// The items of the program's two main menus as one table: the menu with a base ("MenuCharge",
// Menu 0) then the menu without a base ("MenuDebut", Menu 1), each item after its parent, its
// depth in Niveau (0 for the bar's own items). Both menus are built from it, and the captions
// routine reads the keys and resource strings from it.
//
//   for (const TDescriptionItemMenu& d : ItemsMenus()) ...

#include "display/menus/CommandeMenu.h"

#include <cstdint>
#include <span>

class QAction;

namespace orv {

// The property under which an item keeps its tag (a number its handler reads).
inline constexpr const char* ProprieteTagItem = "Tag";
int32_t TagItem(const QAction& AItem);
// The property under which an item keeps the command it runs.
inline constexpr const char* ProprieteCommandeItem = "Commande";
TypeCommandeMenu CommandeItem(const QAction& AItem);

struct TResourceString;

// Where an item's caption comes from at run time.
enum class TypeTexteItem : uint8_t {
    Formulaire, // the caption of the form, kept until the menu state sets one
    Cle,        // the translation key
    Ressource,  // the resource string
    Litteral,   // the text of Cle as it stands
    Vide,       // an empty caption
};

struct TDescriptionItemMenu
{
    uint8_t Menu;            // 0 MenuCharge, 1 MenuDebut
    uint8_t Niveau;          // 0 on the bar, then one more per sub-menu
    const char16_t* Nom;
    const char16_t* Libelle; // the French caption shown until the captions are translated
    TypeTexteItem Texte;
    const char16_t* Cle;
    const TResourceString* Ressource;
    const char16_t* Raccourci; // portable text ("Ctrl+Shift+A"); empty for none
    int32_t Tag;
    bool Cache;
    bool Inactif;
    bool Separateur;
    bool AutoCheck;
    int8_t GroupeRadio;
    TypeCommandeMenu Commande; // what a click runs; Aucune for nothing
};

std::span<const TDescriptionItemMenu> ItemsMenus();

} // namespace orv
