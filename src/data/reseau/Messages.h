/*
 * Gathers the French texts of the library's errors and traces as inline functions, so that several
 * sources can include them without duplicate definitions. Callers fill the placeholders, so their
 * number, kind and order belong to the contract of each text.
 */
#pragma once
// Messages of the network orders, behaviours, commands and service list library.

#include <QString>

namespace orv::reseau {

inline QString MsgEcritureAncienFormat() { return QStringLiteral("L'écriture dans un ancien format n'est pas supportée"); }
inline QString MsgPasUnOrdreReseau() { return QStringLiteral("L'objet de classe %s n'est pas un TOrdreReseau"); }
// Takes the behaviour first, then the class.
inline QString MsgComportementNonImplemente()
{
    return QStringLiteral("Le comportement client serveur %s n'est pas implémenté par la classe %s");
}
inline QString MsgMecanismeObsolete()
{
    return QStringLiteral("Le traitement des ordres réseau par l'ordre lui-même est obsolète : l'interlocuteur doit "
                          "implémenter le comportement client serveur");
}
inline QString MsgCommandeSansDonnee() { return QStringLiteral("Commande de modification sans donnée"); }
inline QString MsgContexteAbsent()
{
    // Uses the %1 of QString::arg, unlike the %s and %d of the other texts.
    return QStringLiteral("Aucun contexte de sérialisation pour retrouver la donnée \"%1\"");
}
inline QString MsgTempsNotification()
{
    // Expects the number of modifications first, then the milliseconds.
    return QStringLiteral("Temps passé à notifier les clients de %d modifications : %d ms");
}
// The GUID's own braces appear in the result, as in "Service non recensé {6E3C...}".
inline QString MsgServiceNonRecense() { return QStringLiteral("Service non recensé %s"); }
inline QString MsgInvocationADistanceInterdite()
{
    return QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service");
}
inline QString MsgAucunInvocateur() { return QStringLiteral("Aucun invocateur pour le service %s"); }
inline QString MsgDonneesAnnexesInconnues()
{
    return QStringLiteral("Le serveur a reçu des données dans un format inconnu");
}

} // namespace orv::reseau
