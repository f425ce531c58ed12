/*
 * Supplies French texts for the exceptions thrown by the services and for the errors the import
 * returns. The functions are inline so that several sources can include this header, and
 * QStringLiteral builds each string's data at compile time. They take no argument and hold no
 * state: a caller that wants to name an element adds its own text, as the import does.
 */
#pragma once
// Texts of the users-base services: their refusals.

#include <QString>

namespace orv::servicesutilisateurs {

inline QString MsgServiceUtilisateurAbsent()
{
    return QStringLiteral("Le service des utilisateurs n'est pas disponible sur cette base d'utilisateurs.");
}
inline QString MsgGenreUniqueExistant() { return QStringLiteral("Un utilisateur de ce genre \"unique\" existe déjà !!"); }
inline QString MsgModificationMotDePasseRefusee()
{
    return QStringLiteral("Autorisation de modification du mot de passe refusée");
}
inline QString MsgGroupeAdminExistant() { return QStringLiteral("un groupe utilisateurs de type \"Admin\" existe déjà !!"); }
inline QString MsgUtilisateurNonAdministrateur() { return QStringLiteral("utilisateur non administrateur !!!"); }
inline QString MsgPlusieursProfilsEnMono()
{
    return QStringLiteral("Impossible de créer plusieurs profils serveur impossible en mono profil !");
}
inline QString MsgViderAssociationPlanningCharge()
{
    return QStringLiteral("Impossible de vider l'association d'un planning chargé !");
}
// ModifierBaseAssociee tests the loading before the sender, so a profile that is not loaded gives
// this text whoever calls.
inline QString MsgBaseAssocieeSansPlanningCharge()
{
    return QStringLiteral("Impossible de modifier la base associée sans avoir chargé le planning !");
}
inline QString MsgBaseAssocieeDepuisCePoste() { return QStringLiteral("Impossible de modifier la base associée depuis ce poste!"); }
// Covers an absent registry, an unknown connection and an address that is not 16 bytes long.
inline QString MsgEmetteurInconnu() { return QStringLiteral("Emetteur inconnu !?!?!?"); }
inline QString MsgDechargerDepuisCePoste() { return QStringLiteral("Impossible de décharger ce planning depuis ce poste !"); }
inline QString MsgChargerDepuisCePoste() { return QStringLiteral("Impossible de charger ce planning depuis ce poste !"); }
inline QString MsgMiseEnServiceDepuisCePoste()
{
    return QStringLiteral("Impossible de modifier la mise en service de ce profil serveur depuis ce poste !");
}

// The import of another users base.
inline QString MsgImportIncomplet() { return QStringLiteral("Importation incomplète de la base des utilisateurs"); }
// Answered before the reading starts; a failure during it answers its own error instead.
inline QString MsgImportIllisible() { return QStringLiteral("La base des utilisateurs à importer est illisible"); }

} // namespace orv::servicesutilisateurs
