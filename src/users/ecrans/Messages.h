/*
 * Supplies the login's titles, labels and refusal texts as inline functions, so several sources
 * can include the header without clashing definitions, and QStringLiteral builds the string data
 * at compile time.
 */
#pragma once
// Texts of the login dialog and its messages.

#include <QString>

namespace orv::login {

inline QString TitreConnexion() { return QStringLiteral("Connexion"); }
inline QString TitreIdentification() { return QStringLiteral("Identification"); }
// %1 takes the application's name and %2 to %5 the four version numbers; TitreParDefaut fills them
// in that order, so a change to the markers has to be matched there.
inline QString TitreConnexionApplication() { return QStringLiteral("Connexion à %1 V%2.%3.%4.%5"); }
inline QString TitreConfirmationMotDePasse() { return QStringLiteral("Confirmation du mot de passe"); }
inline QString LibelleLogin() { return QStringLiteral("Identifiant de connexion"); }
inline QString LibelleMotDePasse() { return QStringLiteral("Mot de passe"); }
inline QString LibelleValider() { return QStringLiteral("Valider"); }
inline QString LibelleAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgAucunProfil() { return QStringLiteral("Cet utilisateur n'est affecté à aucun profil d'utilisation."); }
inline QString MsgLoginIncorrect() { return QStringLiteral("Identifiant ou mot de passe incorrect !"); }
inline QString MsgAutorisationsInsuffisantes()
{
    return QStringLiteral("Vous n'avez pas les autorisations suffisantes pour activer cette commande.");
}
inline QString MsgAucuneAutorisation() { return QStringLiteral("Vous n'avez aucune autorisation pour ce planning."); }
inline QString MsgPasAdminPotentiel() { return QStringLiteral("Vous n'avez pas les autorisations pour administrer un planning."); }

} // namespace orv::login
