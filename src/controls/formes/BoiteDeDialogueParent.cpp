/*
 * Climbs the parentWidget() links, starting above the control itself, and cross-casts each widget
 * to the interface; a null control gives null.
 */
#include "controls/formes/BoiteDeDialogueParent.h"

#include <QWidget>

namespace orv {

IBoiteDeDialogueParent* IBoiteDeDialogueParent::GetBoiteDeDialogueParent(const QWidget* AControle)
{
    for (QWidget* p = AControle ? AControle->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* boite = dynamic_cast<IBoiteDeDialogueParent*>(p))
            return boite;
    return nullptr;
}

} // namespace orv
