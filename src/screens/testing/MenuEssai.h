#pragma once
// For tests: the first item of a menu, its sub-menus searched in order, that does something when
// chosen — enabled, with a text, neither a separator nor a sub-menu; null when there is none.
//
//   QAction* balise = test::PremiereActionDuMenu(Fiche->MenuRubriques());
//   ASSERT_NE(balise, nullptr);
//   test::ChoisirDansLeMenu(*Fiche->MenuRubriques(), *balise);

#include <QAction>
#include <QMenu>

namespace orv::test {

inline QAction* PremiereActionDuMenu(const QMenu* AMenu)
{
    for (QAction* a : AMenu->actions()) {
        if (a->menu()) {
            if (QAction* dedans = PremiereActionDuMenu(a->menu()))
                return dedans;
        } else if (a->isEnabled() && !a->isSeparator() && !a->text().isEmpty()) {
            return a;
        }
    }
    return nullptr;
}

} // namespace orv::test
