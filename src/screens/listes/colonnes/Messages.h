#pragma once
// The texts of the resource-list columns that are not translation keys.

#include <QString>

namespace orv::colonnesressource {

inline QString MsgCapaciteInferieureAuGroupe()
{
    return QStringLiteral("Une salle ne peut pas avoir une capacité inférieure à celle de son groupe.");
}
inline QString MsgTitreModificationImpossible() { return QStringLiteral("Modification impossible !"); }
inline QString MsgIdentifiantDejaUtilise() { return QStringLiteral("Cet identifiant est déjà utilisé"); }

} // namespace orv::colonnesressource
