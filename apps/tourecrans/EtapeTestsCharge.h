#pragma once
// The tour's step over the load-test window, which no display shows: the menu item "Tests de
// charge" is clicked as a user does, the window is checked shown with its lists, its choices and
// its buttons in sight and its tests registered (photographed when asked), then hidden with
// "Cacher" and freed. No test is run: that would change the copy.
//
//   const TBilanTestsCharge bilan = VisiterTestsCharge(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanTestsCharge
{
    bool Montree = false;
    int32_t Tests = 0;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanTestsCharge VisiterTestsCharge(const QString& ADossierPhoto);

} // namespace orv
