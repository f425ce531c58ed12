/*
 * Sorts one event of a bar into the start, a step or the end of a drag. No state is kept here: the
 * caller tells through AEnCours whether a drag is running.
 */
#include "screens/planning/parametres/GlissementBarre.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace orv {

bool FiltrerSourisBarre(QWidget& ABarre, QEvent& AEvent, bool AEnCours, const TGlissementBarre& AGlissement)
{
    switch (AEvent.type()) {
    case QEvent::MouseButtonPress: {
        const auto& e = static_cast<const QMouseEvent&>(AEvent);
        if (e.button() != Qt::LeftButton || !ABarre.isEnabled()
            || (AGlissement.PeutCommencer && !AGlissement.PeutCommencer(e)))
            return false;
        // The bar may move under the mouse, so the point is taken in its parent: bar at y 100,
        // press at 3, gives 103.
        AGlissement.Commencer(ABarre.mapToParent(e.position().toPoint()));
        return true;
    }
    case QEvent::MouseMove:
        if (!AEnCours)
            return false;
        AGlissement.Glisser(ABarre.mapToParent(static_cast<const QMouseEvent&>(AEvent).position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (!AEnCours)
            return false;
        AGlissement.Terminer();
        return true;
    default:
        return false;
    }
}

} // namespace orv
