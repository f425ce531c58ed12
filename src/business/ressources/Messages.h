#pragma once
// Texts of the room and resource rules: the refusals of the room service, the range errors of
// the table of article numbers.

#include <QString>

#include <cstdint>

namespace orv::ressources {

inline QString MsgRessourceDansGroupe() { return QStringLiteral("La ressource est déjà dans un groupe"); }
inline QString MsgRessourceErronnee() { return QStringLiteral("La ressource est érronée"); }
inline QString MsgNombreSallesTropFaible() { return QStringLiteral("Le nombre de salles est trop faible"); }
inline QString MsgPlusDUneSalleUtilisee() { return QStringLiteral("Plus d'une salle est utilisée"); }
inline QString MsgPlusDUneSalleSimultanee() { return QStringLiteral("Plus d'une salle simultanée"); }
inline QString MsgGroupeDeSalleNonVide() { return QStringLiteral("Le groupe de salles est non vide"); }
inline QString MsgIndiceListeHorsLimites(int32_t AIndice)
{
    return QStringLiteral("Indice de liste hors limites (%1)").arg(AIndice);
}
inline QString MsgCapaciteListeHorsLimites(int32_t ACapacite)
{
    return QStringLiteral("Capacité de liste hors limites (%1)").arg(ACapacite);
}
inline QString MsgCompteListeHorsLimites(int32_t ACompte)
{
    return QStringLiteral("Compte de liste hors limites (%1)").arg(ACompte);
}

} // namespace orv::ressources
