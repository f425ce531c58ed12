#pragma once
// For tests: an item of a context menu chosen through its sub-menus by the texts the user reads,
// each sub-menu opened by a click on its own item, as the menus of the skinned lists are copies
// rebuilt at each opening (the commands the screen keeps are never the items on show).
//
//   test::ChoisirCheminDuMenuDeLaLigne(*ecran.ListeTD, 1, {QStringLiteral("Modifier"), QStringLiteral("Effectif")});

#include "controls/testing/MenusEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::test {

// In a menu on show, each text of the path but the last clicked to open its sub-menu, the last
// clicked as the choice.
inline void ChoisirCheminDansLeMenu(QMenu& AMenu, const std::vector<QString>& AChemin)
{
    ASSERT_FALSE(AChemin.empty());
    QMenu* menu = &AMenu;
    for (size_t i = 0; menu && i + 1 < AChemin.size(); ++i) {
        QMenu* sous = nullptr;
        CliquerItemDuMenu(*menu, AChemin[i], &sous);
        menu = sous;
    }
    if (menu)
        CliquerItemDuMenu(*menu, AChemin.back());
}

// A right click at that point of the widget, then the path chosen in its menu.
inline void ChoisirCheminDuMenuContextuel(QWidget& AWidget, const QPoint& APoint, const std::vector<QString>& AChemin)
{
    QMenu* menu = nullptr;
    OuvrirMenuContextuel(AWidget, APoint, menu);
    if (menu)
        ChoisirCheminDansLeMenu(*menu, AChemin);
}

// The data row of that rank (from 1) of the skinned list right-clicked where a user points at it,
// then the path chosen in its menu.
inline void ChoisirCheminDuMenuDeLaLigne(TSXSkinListe& AListe, uint32_t ALigne, const std::vector<QString>& AChemin)
{
    if (!AmenerLigneEnVue(AListe, ALigne))
        return;
    TOzMStringList& liste = *AListe.Liste();
    QWidget& vue = *liste.viewport();
    const QRect cellule = liste.CellRect(liste.LeftCol(), liste.FixedRows() + int32_t(ALigne) - 1) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
    ChoisirCheminDuMenuContextuel(vue, cellule.center(), AChemin);
}

} // namespace orv::test
