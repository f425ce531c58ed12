/*
 * Each function returns a French text with its %s or %d places still unfilled, so callers must
 * supply arguments of the matching kind, number and order.
 */
#pragma once
// Messages of the service proxies.

#include <QString>

namespace orv::proxies {

inline QString MsgIndiceMethodeInvalide() { return QStringLiteral("L'indice de méthode %d est invalide"); }
inline QString MsgNomsParametres()
{
    return QStringLiteral("L'opération %s ne nomme pas chacun de ses paramètres");
}
inline QString MsgImplementationAbsente()
{
    return QStringLiteral("Le service n'implémente pas l'interface de l'opération %s");
}
inline QString MsgOperationsDifferentes()
{
    return QStringLiteral("Les opérations déclarées ne correspondent pas au proxy du service %s");
}
inline QString MsgOperationsAbsentes() { return QStringLiteral("Aucune opération déclarée pour le service %s"); }
// Takes two texts, the parameter's name first and the operation's second; swapped, they would
// still format but mislead.
inline QString MsgParametreInconnu()
{
    return QStringLiteral("Le paramètre \"%s\" de l'opération \"%s\" est inconnu");
}
inline QString MsgOperationInconnue() { return QStringLiteral("L'opération \"%s\" est inconnue"); }

} // namespace orv::proxies
