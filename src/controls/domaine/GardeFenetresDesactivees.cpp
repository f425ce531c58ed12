/*
 * Records the windows it disables while being built, so that its destructor restores only those.
 */
#include "controls/domaine/GardeFenetresDesactivees.h"

#include <QApplication>

namespace orv {

TGardeFenetresDesactivees::TGardeFenetresDesactivees(QWidget* AFenetre)
{
    for (QWidget* LFenetre : QApplication::topLevelWidgets()) {
        // Only the windows this guard disables are enabled again by it.
        if (LFenetre == AFenetre || !LFenetre->isEnabled() || !LFenetre->isVisible())
            continue;
        LFenetre->setEnabled(false);
        FFenetres.emplace_back(LFenetre);
    }
    // Applies even if the window was disabled before; the destructor doesn't undo it.
    if (AFenetre)
        AFenetre->setEnabled(true);
}

TGardeFenetresDesactivees::~TGardeFenetresDesactivees()
{
    // A QPointer turns null once its window is deleted.
    for (const QPointer<QWidget>& LFenetre : FFenetres)
        if (LFenetre)
            LFenetre->setEnabled(true);
}

} // namespace orv
