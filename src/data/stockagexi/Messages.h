#pragma once
// Messages of the block allocators and the transactional collections.

#include <QString>

namespace orv {

inline const QString MsgAllocateurDejaUtilise =
    QStringLiteral("La taille des éléments d'un allocateur ne change plus après sa première allocation");
inline const QString MsgPositionHorsCollection = QStringLiteral("Position %1 hors de la collection");
inline const QString MsgListeNonTriee =
    QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");

} // namespace orv
