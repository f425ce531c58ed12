/*
 * Moves a dialog so that its middle falls on the centre of the screen's available area, or leaves
 * it where it stands when no screen is found.
 */
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

namespace orv {

void CentrerFicheEchange(QWidget& AFiche)
{
    const QWidget* principale = AFiche.parentWidget() ? AFiche.parentWidget()->window() : nullptr;
    const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
    if (ecran)
        AFiche.move(ecran->availableGeometry().center() - QPoint(AFiche.width() / 2, AFiche.height() / 2));
}

} // namespace orv
