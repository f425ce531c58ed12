// The publishing and SMS commands, whose work no library of this version does yet: each tells
// the user so.

#include "app/commandesmenus/CommandesMenusProgramme.h"

namespace orv {

bool TCommandesIndisponiblesProgramme::RepertoireDisponible()
{
    SignalerCommandeIndisponible(QStringLiteral("Supervision des pages Web"));
    return false;
}

void TCommandesIndisponiblesProgramme::OuvrirCommandeSMS()
{
    SignalerCommandeIndisponible(QStringLiteral("Imprimer le bon de commande SMS"));
}

} // namespace orv
