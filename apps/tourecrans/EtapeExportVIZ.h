#pragma once
// The tour's step over the vIZ export dialog, which no display shows: the menu item "Export e*SA"
// is clicked as a user does, the dialog is checked shown with its folder, its duration choices,
// its class choice and its buttons in sight (or the sentence that says why it cannot export),
// photographed when asked, and "Fermer" closes it without writing any week. The dialog keeps its
// settings in the user's documents folder, the tour's own (DocumentsDuTour.h).
//
//   const TBilanExportVIZ bilan = VisiterExportVIZ(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanExportVIZ
{
    bool Montree = false;
    bool ExportPossible = false;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanExportVIZ VisiterExportVIZ(const QString& ADossierPhoto);

} // namespace orv
