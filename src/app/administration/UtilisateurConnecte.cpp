/*
 * Climbs the Qt parent chain with a dynamic_cast at each step; a null or parentless control
 * therefore yields null.
 */
#include "app/administration/UtilisateurConnecte.h"

#include <QWidget>

namespace orv {

IUtilisateurConnecte* TrouverUtilisateurConnecte(const QWidget* AControle)
{
    for (QWidget* w = AControle ? AControle->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* i = dynamic_cast<IUtilisateurConnecte*>(w))
            return i;
    return nullptr;
}

} // namespace orv
