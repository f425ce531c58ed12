/*
 * Supplies the French message for a created article that cannot be found.
 */
#include "rules/ressources/AppelClientService.h"

namespace orv {

QString MsgArticleCreeIntrouvable()
{
    return QStringLiteral("L'article créé est introuvable.");
}

} // namespace orv
