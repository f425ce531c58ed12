#pragma once
// The texts of the users' kind: the column headers written to files, the titles the dialogs show,
// the sentences of the import's report and the reason of a refused line, resource strings so
// that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(GenresUtilisateurs_RS_ColIDLDAP, 66920, "ID_LDAP")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_ColNom, 66921, "NOMUSER")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_ColLogin, 66922, "LOGIN")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_ColMail, 66923, "EMAIL")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_AffIDLDAP, 66930, "Identifiant LDAP")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_AffNom, 66931, "Nom d'utilisateur")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_AffLogin, 66932, "Identifiant de connexion")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_AffPwd, 66933, "Mot de passe")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_AffMail, 66934, "Adresse EMail")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_TitreUsers, 66935, "Utilisateurs")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_UnCree, 66940, "Un utilisateur a été ajouté")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_PlusieursCrees, 66941, "%d utilisateurs ont été ajoutés")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_UnModifie, 66942, "Un utilisateur a été modifié")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_PlusieursModifies, 66943, "%d utilisateurs ont été modifiés")
ORV_RESOURCESTRING(GenresUtilisateurs_RS_Refuse, 66944, "L'utilisateur %1 n'a pas pu être ajouté ni modifié : %2")

} // namespace orv
