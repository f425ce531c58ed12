#pragma once
// Messages of the SQL structures and key translation library.

#include <QString>

namespace orv::sql {

inline QString MsgArticleInexistant() { return QStringLiteral("Article inexistant %s"); }
inline QString MsgPosition() { return QStringLiteral(" - Position = %d"); }
inline QString MsgErreurConversionDeserialisation() { return QStringLiteral("Erreur conversion déserialisation %s"); }
inline QString MsgChampHorsLimites() { return QStringLiteral("Indice de champ hors limites (%1)"); }

} // namespace orv::sql
