#pragma once
// The per-user files of older bases sat next to the base file, named like it with the user's
// login as extension ("lycee.ab" for the user "ab", "lycee.ZIR" for the publication). Once such a
// base is read by a later version, they move into the base's per-user folder.
//
// A file is a candidate when its extension (at most 4 characters) is a login of exactly 2
// characters, or "ZIR" in any case. It is copied to the name the destination gives for that
// login, and deleted only once the copy is written: a file whose login is unknown, or whose copy
// failed, stays where it is. Symbolic links are left alone (neither followed nor removed), and so
// are folders.
//
//   MigrerFichiersUtilisateurs("/bases/lycee.orv", [&](const QString& login, QString& nom) {...});

#include <QString>
#include <QStringList>

#include <functional>

namespace orv {

// Gives the new file name of a login's settings; false when the login is nobody's.
using TDestinationFichierUtilisateur = std::function<bool(const QString& ALogin, QString& ANouveauNom)>;

struct TResultatMigrationFichiersUtilisateurs
{
    QStringList Deplaces;  // the old names moved
    QStringList Conserves; // candidates kept: unknown login, or the copy failed
};

TResultatMigrationFichiersUtilisateurs MigrerFichiersUtilisateurs(const QString& ANomBase,
                                                                  const TDestinationFichierUtilisateur& ADestination);

} // namespace orv
