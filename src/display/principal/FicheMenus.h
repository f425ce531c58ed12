#pragma once
// What the main window needs of the menu form: its two main menus (with a base, without), the
// state of the few base-menu items the quick buttons follow, the commands the quick buttons
// run, the recent-bases menu, and the notifications of the menu loop. The menu form implements
// it; the program's start-up hands one to the window.

#include <QString>

class QMenu;
class QMenuBar;

namespace orv {

// The commands of the quick-command bar.
enum class TypeCommandeRapide : uint8_t {
    ChargerBase,
    RechercherBase,
    Enregistrer,
    ImpressionContexte,
    EnvoiEmail,
    Courrier,
    Etiquette,
    SMS,
    ModeFonctionnement,
};

// The base-menu items the quick buttons follow.
enum class TypeItemMenuRapide : uint8_t { ReouvrirBase, Enregistrer, Imprimer };

class IFicheMenus
{
public:
    virtual ~IFicheMenus() = default;
    // The main menu with a base (true) or without; owned by the menu form.
    virtual QMenuBar* MenuPrincipal(bool AAvecBase) = 0;
    virtual bool ItemVisible(TypeItemMenuRapide AItem) = 0;
    virtual void SetItemActif(TypeItemMenuRapide AItem, bool AActif) = 0;
    virtual void ExecuterCommande(TypeCommandeRapide ACommande) = 0;
    // The recent bases, rebuilt; nullptr when the form has none.
    virtual QMenu* ActualiserMenuReouvrir() = 0;
    // The menu loop starts (both menus told) or ends (the base menu told).
    virtual void DebutBoucleMenu() = 0;
    virtual void FinBoucleMenu() = 0;
    // The window hides: the copy and paste shortcuts go.
    virtual void LibererRaccourcisCopierColler() = 0;
};

} // namespace orv
