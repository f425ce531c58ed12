/*
 * Defines the texts of the SQL import, query editing, connection and password dialogs as named
 * objects, each pairing a number with its French wording. A dialog reads one through LoadResString
 * when it builds its controls, as the password box does for its title and label.
 * InitialiserModule_exchange_dialogues_sql passes the addresses of these same objects to
 * TModulesProcessus, so the names here and the list there change together.
 */
#pragma once
// The texts of the SQL import dialogs, resource strings so that the current language replaces
// them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers do not follow the order of the lines: 67618 stands between 66998 and 67613, and
// 66999 comes last. Look through the whole list before choosing a new one. The %s of
// FicheMotDePasseSQL_RS_Libelle is filled by plain text replacement, not by a printf-style call:
// the user "lecteur" gives "Mot de passe de l'utilisateur lecteur :".
ORV_RESOURCESTRING(FicheEditerSQL_RS_Titre, 66914, "Editer une Requête SQL")
ORV_RESOURCESTRING(FicheImportSQL_RS_Titre, 66979, "Import des données SQL")
ORV_RESOURCESTRING(FicheImportSQL_RS_TypeDonnees, 66980, "Type de données à importer :")
ORV_RESOURCESTRING(FicheImportSQL_RS_FormatImport, 66981, "Format d'import :")
ORV_RESOURCESTRING(FicheImportSQL_RS_Ouvrir, 66982, "Ouvrir")
ORV_RESOURCESTRING(FicheImportSQL_RS_Enregistrer, 66983, "Enregistrer")
ORV_RESOURCESTRING(FicheImportSQL_RS_Connexion, 66984, "Connexion au serveur SQL :")
ORV_RESOURCESTRING(FicheImportSQL_RS_ChaineConnexion, 66985, "Chaine de connexion :")
ORV_RESOURCESTRING(FicheImportSQL_RS_Requete, 66986, "Requête SQL :")
ORV_RESOURCESTRING(FicheImportSQL_RS_Executer, 66987, "Exécuter la requête")
ORV_RESOURCESTRING(FicheImportSQL_RS_Editer, 66988, "Editer la requête")
ORV_RESOURCESTRING(FicheImportSQL_RS_Rubriques, 66989, "Définition des rubriques à importer")
ORV_RESOURCESTRING(FicheImportSQL_RS_ToutVisualiser, 66990, "Visualiser toutes les données")
ORV_RESOURCESTRING(FicheImportSQL_RS_Options, 66991, "Options")
ORV_RESOURCESTRING(FicheImportSQL_RS_SeparateurListe, 66992, "Séparateur de ressources multiples")
ORV_RESOURCESTRING(FicheImportSQL_RS_Importer, 66993, "Importer")
ORV_RESOURCESTRING(FicheImportSQL_RS_Fermer, 66994, "Fermer")
ORV_RESOURCESTRING(FicheImportSQL_RS_FermerApresImport, 66995,
                   "Fermer automatiquement cette fenêtre une fois l'import terminé")
ORV_RESOURCESTRING(FicheImportSQL_RS_TitreConnexion, 66996, "Connexion à la base de données")
ORV_RESOURCESTRING(FicheImportSQL_RS_RapportImport, 66997, "Rapport d'import")
ORV_RESOURCESTRING(FicheImportSQL_RS_FichiersFormat, 66998, "Fichiers de format d'import")
ORV_RESOURCESTRING(FicheImportSQL_RS_Assistant, 67618, "Assistant")
ORV_RESOURCESTRING(FicheConnexionSQL_RS_Titre, 67613, "Connexion à une base de données")
ORV_RESOURCESTRING(FicheConnexionSQL_RS_Pilote, 67614, "Pilote :")
ORV_RESOURCESTRING(FicheConnexionSQL_RS_Serveur, 67615, "Serveur :")
ORV_RESOURCESTRING(FicheConnexionSQL_RS_Base, 67616, "Base de données :")
ORV_RESOURCESTRING(FicheConnexionSQL_RS_Utilisateur, 67617, "Utilisateur :")
ORV_RESOURCESTRING(FicheMotDePasseSQL_RS_Titre, 67619, "Mot de passe de la base de données")
ORV_RESOURCESTRING(FicheMotDePasseSQL_RS_Libelle, 67620, "Mot de passe de l'utilisateur %s :")
ORV_RESOURCESTRING(FicheImportSQL_RS_Remplacer, 66999, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?")

} // namespace orv
