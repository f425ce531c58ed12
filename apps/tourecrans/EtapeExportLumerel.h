#pragma once
// The tour's step over the dialog of the export to Lumerel by hand, which no display shows: the
// menu item "Exporter vers Lumerel ..." is clicked as a user does, the dialog is checked shown
// with its period, its folder, the counts by status and its buttons in sight, photographed when
// asked, and "Annuler" closes it without writing any file.
//
//   const TBilanExportLumerel bilan = VisiterExportLumerel(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanExportLumerel
{
    bool Montree = false;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanExportLumerel VisiterExportLumerel(const QString& ADossierPhoto);

} // namespace orv
