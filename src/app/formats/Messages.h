#pragma once
// The texts of the base-file formats.

#include <QString>

namespace orv::formats {

// %s: the file name.
inline QString MsgLireEnteteFichier() { return QStringLiteral("LireEnteteFichier %s : Erreur chargement"); }
// %s: the file name.
inline QString MsgIdentifiantBaseDifferent() { return QStringLiteral("IdentifiantBase différent dans le fichier %s"); }

} // namespace orv::formats
