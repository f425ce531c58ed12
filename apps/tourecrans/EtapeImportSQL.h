#pragma once
// The tour's step over the SQL import dialog, which no display shows: the menu item "Import SQL"
// is clicked as a user does, the dialog is checked shown on a kind with its connection string,
// "Assistant", query, run and edit buttons, mapping grid and buttons in sight, the import
// disabled before any query ran (photographed when asked), and "Fermer" closes it. The tour
// connects to no database.
//
//   const TBilanImportSQL bilan = VisiterImportSQL(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanImportSQL
{
    bool Montree = false;
    QString Genre;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanImportSQL VisiterImportSQL(const QString& ADossierPhoto);

} // namespace orv
