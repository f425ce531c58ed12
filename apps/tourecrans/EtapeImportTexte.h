#pragma once
// The tour's step over the import dialog, which no display shows: the menu item "Import ASCII" is
// clicked as a user does, a file of two course lines is chosen in the file chooser, the dialog
// is checked shown on a kind with the file's columns in its mapping grid and its buttons in
// sight (photographed when asked), and "Fermer" closes it without importing anything.
//
//   const TBilanImportTexte bilan = VisiterImportTexte(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanImportTexte
{
    bool Montree = false;
    QString Genre;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanImportTexte VisiterImportTexte(const QString& ADossierPhoto);

} // namespace orv
