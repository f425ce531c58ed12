/*
 * Pairs each text of the directory import dialog with a constant name and a number: the labels and
 * buttons, the two waiting messages, the report title, the file filter, the replace question and
 * the password notice. The labels that stand before a control carry their own " :", so code that
 * shows them adds no punctuation. None of the texts has a placeholder to fill in.
 */
#pragma once
// The French texts of the directory import dialog, resource strings so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers follow the order of the lines without a gap, from 66950 to 66978, and no two lines
// share one. A text added at the end keeps this up by taking a number after 66978. In the password
// notice the limit of 12 characters is part of the wording, so a change of that limit has to be
// carried into the sentence as well.
ORV_RESOURCESTRING(FicheImportLDAP_RS_Titre, 66950, "Import de données depuis un LDAP")
ORV_RESOURCESTRING(FicheImportLDAP_RS_TypeDonnees, 66951, "Type de données à importer :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_FormatImport, 66952, "Format d'import :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Ouvrir, 66953, "Ouvrir")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Enregistrer, 66954, "Enregistrer")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Connexion, 66955, "Connexion au serveur LDAP :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_URL, 66956, "URL du serveur LDAP :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Racine, 66957, "Racine :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Login, 66958, "Login :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_MotDePasse, 66959, "Mot de passe :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_SeConnecter, 66960, "Se connecter")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Anonyme, 66961, "Connexion anonyme")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Memoriser, 66962, "Mémoriser le mot de passe")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Rubriques, 66963, "Définition des rubriques à importer")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Objet, 66964, "Objet :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Filtre, 66965, "Filtre (facultatif) :")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Appliquer, 66966, "Appliquer")
ORV_RESOURCESTRING(FicheImportLDAP_RS_ToutVisualiser, 66967, "Visualiser toutes les données")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Importer, 66968, "Importer")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Fermer, 66969, "Fermer")
ORV_RESOURCESTRING(FicheImportLDAP_RS_FermerApresImport, 66970, "Fermer automatiquement cette fenêtre une fois l'import terminé")
ORV_RESOURCESTRING(FicheImportLDAP_RS_SelectionMultiple, 66971, "-- Sélection multiple --")
ORV_RESOURCESTRING(FicheImportLDAP_RS_SelectionClasses, 66972, "Sélection des Classes")
ORV_RESOURCESTRING(FicheImportLDAP_RS_ConnexionEnCours, 66973, "Connexion au LDAP...")
ORV_RESOURCESTRING(FicheImportLDAP_RS_LectureEnCours, 66974, "Lecture des données du LDAP...")
ORV_RESOURCESTRING(FicheImportLDAP_RS_RapportImport, 66975, "Rapport d'import")
ORV_RESOURCESTRING(FicheImportLDAP_RS_FichiersFormat, 66976, "Fichiers de format d'import")
ORV_RESOURCESTRING(FicheImportLDAP_RS_Remplacer, 66977, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?")
ORV_RESOURCESTRING(FicheImportLDAP_RS_MotDePasseTropLong, 66978,
                   "Le mot de passe compte plus de 12 caractères : il ne sera pas mémorisé et vous sera demandé à la "
                   "prochaine connexion.")

} // namespace orv
