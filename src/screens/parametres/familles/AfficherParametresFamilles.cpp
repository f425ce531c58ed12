/*
 * Names the branch and tab, then leaves the opening to OuvrirFenetreParametres.
 */
#include "screens/parametres/familles/AfficherParametresFamilles.h"

#include "display/parametres/OuvertureFenetresParametres.h"

namespace orv {

void AfficherParametresFamilles()
{
    OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("FAMILLE"));
}

} // namespace orv
