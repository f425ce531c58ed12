#pragma once
// The hover timer of the tabs, one for the program: while the mouse rests on a tab it ticks
// every 100 ms and opens the tab's menu once the hover reaches the delay (at the tick after,
// about 1.6 s), or at once when a tab menu closed less than the delay ago; it closes an open
// menu when the mouse goes elsewhere than the tab, its tolerated strip or a menu.

#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace orv {

class TGraphicTab;

class TUTabTimer : public QTimer
{
public:
    TUTabTimer();

    static TUTabTimer& Programme();

    int Delai = 1500;
    // The cursor's global position (the system's unless tests give another source).
    std::function<QPoint()> PositionCurseur;

    TGraphicTab* Onglet() const { return FGraphicTab; }
    int Cumul() const { return FCumul; }
    // Starts over on that tab with no hover time.
    void Demarrer(TGraphicTab* ATab);
    void Arreter();
    // A tab menu closed: the hovered tab is left if the cursor is out of it.
    void SurFermetureMenu();
    // Forgets the last menu closing and the tab (tests start from a quiet timer).
    void Reinitialiser();

private:
    void SurTimer();
    bool CurseurSurUnMenu(const QPoint& APoint) const;

    QPointer<TGraphicTab> FGraphicTab;
    qint64 FLastMenuClose = 0;
    int FCumul = 0;
};

} // namespace orv
