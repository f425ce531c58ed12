#pragma once
// The tour's step over the export dialog, which no display shows: the menu item "Export ASCII"
// is clicked as a user does, the dialog is checked shown on a kind with its preview, its format
// choices and its buttons in sight (photographed when asked), and "Fermer" closes it without
// writing anything.
//
//   const TBilanExportTexte bilan = VisiterExportTexte(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanExportTexte
{
    bool Montree = false;
    QString Genre;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanExportTexte VisiterExportTexte(const QString& ADossierPhoto);

} // namespace orv
