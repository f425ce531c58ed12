#pragma once
// The texts of the application information and of the single-instance test.

#include <QString>

namespace orv::information {

inline QString MsgRiredivod() { return QStringLiteral("Riredivod"); }
// %1: the running version's short text.
inline QString MsgVersionPosterieure() { return QStringLiteral("version postérieure à %1"); }
inline QString MsgInstanceImpossible()
{
    return QStringLiteral("Le test d'instance unique n'a pas pu être fait (emplacement \"%1\") : le lancement continue.");
}
inline QString MsgLienRefuse() { return QStringLiteral("Lien refusé (schéma non autorisé) : %1"); }

} // namespace orv::information
