#pragma once
// The French texts of the program's menu commands: the word for a command whose work is not in
// this version, and the defaults of the keys the commands show when no language module gives
// them.

#include <QString>

namespace orv::commandesmenus {

inline QString MsgCommandeIndisponible()
{
    return QStringLiteral("La commande « %1 » n'est pas encore disponible dans cette version d'Orvanel.");
}
inline QString MsgTitreCommandeIndisponible()
{
    return QStringLiteral("Commande indisponible");
}

} // namespace orv::commandesmenus
