/*
 * Walks the widget tree below the controlled widget depth first to set the enabled state, then
 * calls the optional event and repaints the widget, whose own enabled state is left alone.
 */
#include "controls/formes/SXTransmetteurActivation.h"

#include <QWidget>

namespace orv {

void TSXTransmetteurActivation::MAJActivationDesDescandants(bool AActivation)
{
    if (!FParent)
        return;
    TransmettreActivation(FParent, AActivation);
    if (AActivation && FSurActivation)
        FSurActivation(FParent);
    FParent->update();
}

void TSXTransmetteurActivation::TransmettreActivation(QWidget* AControle, bool AActivation,
                                                      const QList<QWidget*>& AExclus)
{
    for (QWidget* enfant : AControle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Skipping a child skips its whole subtree too, which keeps its state.
        if (AExclus.contains(enfant))
            continue;
        enfant->setEnabled(AActivation);
        if (!dynamic_cast<ITransmetteurActivable*>(enfant))
            TransmettreActivation(enfant, AActivation, AExclus);
    }
}

} // namespace orv
