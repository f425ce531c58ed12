#pragma once
// The tour's step over the web publication's windows, which no display shows: the menu item
// "Supervision des pages Web" is clicked as a user does, the window is checked shown with its
// tabs, list and buttons in sight (photographed when asked) and closed with "Fermer"; then the
// destination item opens the destination folder dialog, checked with its folder, root file and
// buttons, and closed with "Fermer".
//
//   const TBilanPagesWeb bilan = VisiterPagesWeb(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanPagesWeb
{
    bool SupervisionMontree = false;
    bool DestinationMontree = false;
    QStringList Photos;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanPagesWeb VisiterPagesWeb(const QString& ADossierPhoto);

} // namespace orv
