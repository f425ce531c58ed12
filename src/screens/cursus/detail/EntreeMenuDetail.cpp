/*
 * Rebuilds the context menu from the given commands: an entry without a key becomes a separator,
 * and the others become actions, greyed when inactive, that run their function when chosen.
 */
#include "screens/cursus/detail/EntreeMenuDetail.h"

#include "controls/menus/SXPopupMenu.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QAction>

namespace orv {

void RemplirMenuDetail(TSXPopupMenu& AMenu, const std::vector<TEntreeMenuDetail>& AEntrees)
{
    AMenu.clear();
    for (const TEntreeMenuDetail& e : AEntrees) {
        if (!e.Cle) {
            AMenu.addSeparator();
            continue;
        }
        QAction* a = AMenu.addAction(Txt_(e.Cle));
        a->setEnabled(e.Actif);
        QObject::connect(a, &QAction::triggered, &AMenu, e.Action);
    }
    AMenu.MenuAdded();
}

} // namespace orv
