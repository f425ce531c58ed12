#include "controls/mobilier/ViderMenuPopup.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace orv {

void ViderMenuPopup(QMenu& AMenu)
{
    while (!AMenu.actions().isEmpty()) {
        QAction* action = AMenu.actions().constFirst();
        AMenu.removeAction(action);
        // Items the menu owns (its sub-menus' actions included) are freed; shared ones stay.
        if (action->parent() == &AMenu)
            Possede<QAction>{action}.reset();
    }
}

} // namespace orv
