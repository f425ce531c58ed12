/*
 * Gives each text through an inline function, so that several sources can include this header
 * without clashing at link time.
 */
#pragma once
// The texts of the news service and of its window.

#include <QString>

namespace orv::infosdyn {

inline QString MsgAucuneAdresse() { return QStringLiteral("Aucune adresse du service d'informations : rien n'est envoyé."); }
// The caller must fill %1 with arg(), or the user sees the mark itself.
inline QString MsgAdresseRefusee() { return QStringLiteral("Adresse du service refusée : %1"); }
inline QString MsgReponseTropGrande() { return QStringLiteral("Réponse du service trop volumineuse."); }
inline QString MsgEnveloppeInvalide() { return QStringLiteral("Réponse du service illisible."); }
inline QString MsgDemanderAdresseTest()
{
    // Ends in a space so that what the caller appends does not stick to the last word.
    return QStringLiteral("Voulez-vous récupérer les informations dynamiques sur ");
}
inline QString MsgVoirInformations() { return QStringLiteral("Voir les informations..."); }
inline QString MsgMessages() { return QStringLiteral("Messages"); }
inline QString MsgMarquerLus() { return QStringLiteral("Marquer les messages comme lus"); }
inline QString MsgFermer() { return QStringLiteral("Fermer"); }

} // namespace orv::infosdyn
