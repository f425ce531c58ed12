#pragma once
// The tour's step over the print preview, which the print dialogs open: the timetables of the
// first two teachers the open base's lists show are rendered for the screen as a dialog's
// preview renders them, the preview window is checked shown with its pages, its thumbnails and
// its buttons in sight (photographed when asked), paged to the last page, and "Fermer" closes it
// without output.
//
//   const TBilanApercu bilan = VisiterApercu(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanApercu
{
    bool Montree = false;
    int Pages = 0;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanApercu VisiterApercu(const QString& ADossierPhoto);

} // namespace orv
