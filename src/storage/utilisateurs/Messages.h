#pragma once
// Messages of the stored user copies and of the conversion of the users of older bases.

#include <QString>

namespace orv::stockageutilisateurs {

// %d: the genre read.
inline const QString MsgGenreAdministreHorsBornes = QStringLiteral("Valeur hors bornes TypeGenreAdministre (%d)");
// An old login whose text is not readable: the article keeps no owner.
inline const QString MsgLoginAncienIllisible = QStringLiteral("Login d'une ancienne base illisible : aucun propriétaire");

} // namespace orv::stockageutilisateurs
