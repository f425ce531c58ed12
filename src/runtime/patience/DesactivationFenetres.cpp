/*
 * Records the windows it disables at construction, so that destruction restores only those.
 */
#include "runtime/patience/DesactivationFenetres.h"

#include <QApplication>

namespace orv {

TDesactivationFenetres::TDesactivationFenetres(QWidget* AGardee)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        // An already disabled window is not recorded, so the destructor does not enable it.
        if (fenetre == AGardee || !fenetre->isEnabled())
            continue;
        fenetre->setEnabled(false);
        FFenetres.append(fenetre);
    }
}

TDesactivationFenetres::~TDesactivationFenetres()
{
    for (const QPointer<QWidget>& fenetre : FFenetres)
        if (fenetre)
            fenetre->setEnabled(true);
}

} // namespace orv
