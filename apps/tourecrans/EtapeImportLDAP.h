#pragma once
// The tour's step over the directory import dialog, which no display shows: the menu item
// "Import LDAP" is clicked as a user does, the dialog is checked shown on a kind with its
// connection fields, class list, mapping grid and buttons in sight, the import disabled before
// any connection (photographed when asked), and "Fermer" closes it. The tour connects to no
// directory.
//
//   const TBilanImportLDAP bilan = VisiterImportLDAP(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanImportLDAP
{
    bool Montree = false;
    QString Genre;
    QString Photo;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanImportLDAP VisiterImportLDAP(const QString& ADossierPhoto);

} // namespace orv
