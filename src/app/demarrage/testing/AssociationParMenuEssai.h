#pragma once
// For the program tests of the import dialogs: a source column paired with a field as a user
// pairs it. A click on the column's title opens the fields' menu; the field's categories are
// clicked, each sub-menu waited for, then the field itself. False, nothing more clicked, when a
// step cannot be made (no such field, a menu that does not show).
//
//   EXPECT_TRUE(test::AssocierParLeMenu(fiche.FrameChoixChamps(), 0, positionDuChamp));

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <cstdint>

namespace orv::test {

// Whether the menu, or one of its sub-menus, holds the field's item.
inline bool MenuTientLeChamp(const QMenu& AMenu, int32_t APositionChamp)
{
    for (const QAction* a : AMenu.actions())
        if (a->menu() ? MenuTientLeChamp(*a->menu(), APositionChamp) : a->data().toInt() == APositionChamp)
            return true;
    return false;
}

inline bool AssocierParLeMenu(TFrameImportSelectionChamps& AFrame, int32_t AColonne, int32_t APositionChamp)
{
    TOzMStringList* liste = AFrame.AffListe->Liste();
    if (APositionChamp < 0 || !liste->viewport()->isVisible())
        return false;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->CellRect(AColonne, AFrame.LignesTitre() - 1).center());
    QApplication::processEvents();
    QMenu* menu = AFrame.Menu();
    while (menu && menu->isVisible()) {
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() ? MenuTientLeChamp(*a->menu(), APositionChamp) : a->data().toInt() == APositionChamp)
                item = a;
        if (!item)
            return false;
        // The field's click rebuilds the menu: the sub-menu is taken before.
        QMenu* sousMenu = item->menu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QApplication::processEvents();
        menu = sousMenu;
        if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            return false;
    }
    return AFrame.ColonneAssociee(AColonne) && !AFrame.Menu()->isVisible();
}

} // namespace orv::test
