#include "screens/absences/MenuAbsences.h"

#include <QAction>
#include <QMenu>

namespace orv {

void RemplirMenuAbsences(QMenu& AMenu, const std::vector<TypeEntreeMenuAbsences>& AEntrees)
{
    for (const TypeEntreeMenuAbsences& e : AEntrees) {
        if (!e.Visible)
            continue;
        if (e.Separateur) {
            AMenu.addSeparator();
            continue;
        }
        if (!e.SousMenu.empty()) {
            QMenu* sous = AMenu.addMenu(e.Libelle);
            sous->setEnabled(e.Actif);
            RemplirMenuAbsences(*sous, e.SousMenu);
            continue;
        }
        QAction* a = AMenu.addAction(e.Libelle);
        a->setEnabled(e.Actif);
        QObject::connect(a, &QAction::triggered, &AMenu, [action = e.Action] {
            if (action)
                action();
        });
    }
}

} // namespace orv
