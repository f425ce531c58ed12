#pragma once
// The tour's step over the vIZ export dialog, which no display shows: the menu item "Export e*SA"
// is clicked as a user does, the dialog is checked shown with its folder, its duration choices,
// its class choice and its buttons in sight (or the sentence that says why it cannot export),
// photographed when asked, and "Fermer" closes it without writing any week. The dialog keeps its
// settings in the user's documents folder: during the step that folder is one inside the tour's.
//
//   const TBilanExportVIZ bilan = VisiterExportVIZ(dossierDuTour, photos);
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

// ADossier: the tour's folder (the documents folder of the step goes inside it); APhoto: a
// picture taken into it.
TBilanExportVIZ VisiterExportVIZ(const QString& ADossier, bool APhoto);

} // namespace orv
