#pragma once
// Files and folders that belong to the current user alone: settings, journals, option files,
// instance locks and local sockets. A machine is shared by several users, and the shared
// temporary folder is open to all of them: what the program creates there could be planted in
// advance by another user (a lock that stops every start, a link that sends the journal into
// another file). So:
// - runtime files go to the user's own runtime folder (DossierExecutionUtilisateur), never to
//   the shared temporary folder;
// - folders the program creates get mode 0700, files it creates mode 0600;
// - a file is opened without following a link where it is created (OuvrirFichierPrive).

#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

namespace orv {

// Creates the folder with its missing parents, each created one with mode 0700 (existing
// folders keep their mode). True when the folder exists afterwards.
[[nodiscard]] bool CreerDossierPrive(const QString& ADossier);

// True when the path is a folder of its own (not a link to one), owned by the current user,
// with no rights for the group or others.
[[nodiscard]] bool EstDossierPrive(const QString& ADossier);

// True when the path is a folder of its own (not a link to one) owned by the current user,
// whatever its mode.
[[nodiscard]] bool EstDossierDeLUtilisateur(const QString& ADossier);

// Opens a regular file without following a link at its place, creating it with mode 0600 when
// AMode asks for writing and it is missing. Failed, saying why (the path first), when the place
// holds a link, a folder, a device or a pipe, or cannot be opened.
TStatutOu<Possede<QFile>> OuvrirFichierPrive(const QString& AChemin, QIODevice::OpenMode AMode);

// Mode 0600 for a file the program has just created.
[[nodiscard]] bool RestreindreAuProprietaire(const QString& AFichier);

// The user's own folder for runtime files (instance locks, local sockets): the session's
// runtime folder when it is private, else a private folder under the user's data folder.
// Empty when neither can be had.
QString DossierExecutionUtilisateur();

} // namespace orv
