#include "controls/listes/ClicLigneCreation.h"

#include "controls/listes/OzMStringList.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace orv {

void CliquerLigneCreationPlusTard(TOzMStringList& AListe)
{
    QWidget* vue = AListe.viewport();
    const QPointF point(1, AListe.RowHeights(0) + AListe.RowHeights(1) / 2.0);
    // Qt owns a posted event; a list destroyed meanwhile takes its pending events with it.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(vue, new QMouseEvent(type, point, vue->mapToGlobal(point), Qt::LeftButton,
                                                         type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                         Qt::NoModifier));
}

} // namespace orv
