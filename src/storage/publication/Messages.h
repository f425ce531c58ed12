#pragma once
// Texts of the stored publication, external-file and document tables.

#include <QString>

namespace orv::stockagepublication {

inline const QString MsgTableFichierExterneAttendue =
    QStringLiteral("La table des fichiers externes attendue n'est pas une TXiFichierExterne");

} // namespace orv::stockagepublication
