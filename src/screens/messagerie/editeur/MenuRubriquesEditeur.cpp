/*
 * Lets a field catalogue fill a pop-up menu without knowing Qt: sub-menus are handed back as
 * numbers, and each item calls the stored choice with its field.
 */
#include "screens/messagerie/editeur/MenuRubriquesEditeur.h"

#include "controls/menus/SXPopupMenu.h"

#include <QAction>

namespace orv {

TMenuRubriquesEditeur::TMenuRubriquesEditeur(TSXPopupMenu& AMenu, std::function<void(TRubriqueItem*)> AChoix)
    : FMenu(AMenu), FChoix(std::move(AChoix))
{
}

void TMenuRubriquesEditeur::AjouterTitre(const QString& ATitre)
{
    FMenu.AjouterTitre(ATitre);
}

IMenuRubriques::TElement TMenuRubriquesEditeur::AjouterSousMenu(const QString& ALibelle)
{
    FSousMenus.append(FMenu.addMenu(ALibelle));
    // Numbering starts at 1, the size after the append, so 0 remains free to mean the menu itself.
    return TElement(FSousMenus.size());
}

void TMenuRubriquesEditeur::AjouterItem(TElement AParent, const QString& ALibelle, TRubriqueItem* ARubriqueItem)
{
    // With two sub-menus, 2 gives at(1), while 0, a negative number or 3 falls back to the main
    // menu.
    QMenu* parent = AParent > 0 && AParent <= FSousMenus.size() ? FSousMenus.at(AParent - 1) : &FMenu;
    QAction* a = parent->addAction(ALibelle);
    // The filling object goes when the menu is filled: the item keeps its own copy of the choice.
    QObject::connect(a, &QAction::triggered, a, [choix = FChoix, ARubriqueItem] {
        if (choix)
            choix(ARubriqueItem);
    });
}

void TMenuRubriquesEditeur::AjouterSeparateur()
{
    FMenu.addSeparator();
}

} // namespace orv
