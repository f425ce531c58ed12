#pragma once
// TMenuListeProprietaire: the context menu of a settings list whose articles have an owner:
// "select all", "change the selection" with its owner command, "reduce the list" (show the
// selection, show all, hide the selection) and "delete the selection", each running the page's
// command. Preparer sets what is shown and enabled before the menu pops up; a page adds its own
// states (icons, the reduction's own enabling) after it.
//
//   FMenu.Creer(*FListe->MenuContextuel(), TCommandesListeProprietaire{...});
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>

class QAction;
class QMenu;

namespace orv {

class TMenuContextuel;

struct TCommandesListeProprietaire
{
    std::function<void()> ToutSelectionner;
    std::function<void()> ModifierProprietaire;
    std::function<void()> RendreVisibleSelection;
    std::function<void()> RendreToutVisible;
    std::function<void()> RendreNonVisibleSelection;
    std::function<void()> Supprimer;
    // Run before the menu pops up.
    std::function<void()> Preparer;
};

// What the menu shows as the page stands.
struct TEtatMenuListeProprietaire
{
    // A right click that only ended an input: the menu is empty.
    bool Vide = false;
    bool Consultation = false;
    bool SelectionMasquee = false;
    bool ExisteMasque = false;
    // Some selected article may be hidden.
    bool SelectionMasquable = false;
};

class TMenuListeProprietaire
{
public:
    TMenuListeProprietaire();
    ~TMenuListeProprietaire();

    void Creer(TMenuContextuel& AMenu, const TCommandesListeProprietaire& ACommandes);
    void Preparer(const TEtatMenuListeProprietaire& AEtat);

    QAction* ToutSelectionner = nullptr;
    QAction* Modifier = nullptr;
    QAction* ModifierProprio = nullptr;
    QAction* Reduction = nullptr;
    QAction* AfficherSelection = nullptr;
    QAction* TousVisibles = nullptr;
    QAction* NePasAfficherSelection = nullptr;
    QAction* Supprimer = nullptr;

private:
    Possede<QMenu> FMenuModifier;
    Possede<QMenu> FMenuReduction;
};

} // namespace orv
