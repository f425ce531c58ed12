#pragma once
// Texts of the user administration window and its users list that are not translation keys.

#include <QString>

namespace orv::administration {

inline QString MsgAccesImpossible()
{
    return QStringLiteral("Accès impossible ! Vous devez être le premier utilisateur a lancé une instance d'ORVANEL "
                          "riredivod.exe pour accèder à la gestion des utilisateurs");
}
inline QString TitreAdministration() { return QStringLiteral("Administration des utilisateurs"); }
inline QString TitreConfirmationMotDePasse() { return QStringLiteral("Confirmation du mot de passe"); }
inline QString MsgNomDejaUtilise() { return QStringLiteral("Ce nom est déjà utilisé"); }
inline QString LibelleImportLDAP() { return QStringLiteral("Import LDAP"); }
inline QString LibelleImportAscii() { return QStringLiteral("Import ASCII"); }
inline QString TitreEmail() { return QStringLiteral("Email"); }
inline QString TitreIdentLDAP() { return QStringLiteral("Ident. LDAP"); }
inline QString FiltreFichierUtilisateurs() { return QStringLiteral("Fichier utilisateurs |*.Prs;*.Profils"); }
// The extension of an older version's users file.
inline QString ExtensionAncienFichier() { return QStringLiteral(".Profils"); }

} // namespace orv::administration
