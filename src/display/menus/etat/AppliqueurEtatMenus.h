#pragma once
// Writes a computed menu state onto the menu form's items, touching a widget only where a
// value differs: shown, enabled, caption (translated), Ctrl shortcut and picture; and puts the
// Edit menu's clipboard and list items where the course lists want them.
//
//   TAppliqueurEtatMenus appliqueur(menus);
//   const int changes = appliqueur.Appliquer(CalculerEtatMenus(contexte));
//
// Threads: the user-interface thread.

#include <QHash>
#include <QString>

class QAction;

namespace orv {

class TEtatMenus;
class TFicheMenus;

class TAppliqueurEtatMenus
{
public:
    explicit TAppliqueurEtatMenus(TFicheMenus& AMenus);

    // The number of values written.
    int Appliquer(const TEtatMenus& AEtat);
    // Forgets the items found (the menus were rebuilt).
    void Oublier();

private:
    QAction* Item(const char16_t* ANom);
    int Ordonner(bool AOrdreCours);

    TFicheMenus& FMenus;
    QHash<const char16_t*, QAction*> FItems;
    int FOrdre = -1;
};

} // namespace orv
