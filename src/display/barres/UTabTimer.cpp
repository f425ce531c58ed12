/*
 * Opens and closes the tabs' menus from a periodic tick. Demarrer names the hovered tab and starts
 * the ticks; each one then waits, closes a menu, leaves the tab or opens its menu.
 * SurFermetureMenu stops them and notes the time, which lets a hover started soon after skip the
 * delay.
 */
#include "display/barres/UTabTimer.h"

#include "controls/menus/SXPopupMenu.h"
#include "display/barres/GraphicTab.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QMenu>

namespace orv {

TUTabTimer::TUTabTimer()
{
    setInterval(100);
    PositionCurseur = [] { return QCursor::pos(); };
    QObject::connect(this, &QTimer::timeout, this, [this] { SurTimer(); });
}

TUTabTimer& TUTabTimer::Programme()
{
    static TUTabTimer minuterie;
    return minuterie;
}

void TUTabTimer::Demarrer(TGraphicTab* ATab)
{
    FGraphicTab = ATab;
    FCumul = 0;
    start();
}

void TUTabTimer::Arreter()
{
    stop();
}

void TUTabTimer::Reinitialiser()
{
    stop();
    FGraphicTab = nullptr;
    FCumul = 0;
    FLastMenuClose = 0;
}

void TUTabTimer::SurFermetureMenu()
{
    TGraphicTab* tab = FGraphicTab;
    if (tab && !tab->EnDestruction() && !tab->PointDansOnglet(PositionCurseur()))
        tab->Quitter();
    stop();
    FLastMenuClose = QDateTime::currentMSecsSinceEpoch();
}

bool TUTabTimer::CurseurSurUnMenu(const QPoint& APoint) const
{
    // Looks at every visible menu, not just the active popup, so the cursor may rest on the parent
    // of an open submenu.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(fenetre) && fenetre->isVisible() && fenetre->geometry().contains(APoint))
            return true;
    return false;
}

void TUTabTimer::SurTimer()
{
    TGraphicTab* tab = FGraphicTab;
    const Qt::ApplicationState etat = QGuiApplication::applicationState();
    if (!tab || etat == Qt::ApplicationHidden || etat == Qt::ApplicationSuspended) {
        stop();
        return;
    }
    // The ticks go on but the hover time stands still while the tab is pressed.
    if (tab->Presse() || tab->EnDestruction())
        return;
    const QPoint curseur = PositionCurseur();
    QWidget* popup = QApplication::activePopupWidget();
    TSXPopupMenu* menu = tab->MenuOuvert();
    if (popup || (menu && menu->isVisible())) {
        if (tab->PointDansOnglet(curseur) || tab->IsPointInZoneProcheToleree(curseur) || CurseurSurUnMenu(curseur))
            return;
        // The innermost open menu closes, as a press of Escape would close it.
        if (auto* actif = qobject_cast<QMenu*>(popup))
            actif->close();
        else if (menu)
            menu->close();
        return;
    }
    if (!tab->PointDansOnglet(curseur)) {
        tab->Quitter();
        return;
    }
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    // The sum is tested before this tick is added: with a delay of 1500, tick 15 brings it to 1500
    // and tick 16 opens the menu. A zero closing time means none was noted.
    if ((FLastMenuClose != 0 && maintenant - FLastMenuClose < Delai) || FCumul >= Delai) {
        FCumul = 0;
        tab->OuvrirMenu(curseur);
        return;
    }
    FCumul += interval();
}

} // namespace orv
