#pragma once
// The texts of the export to Lumerel: the waiting box's are resource strings, so that the current
// language replaces them; the failure of the writing is the translation key
// "SupDBaseErreurEcriture" followed by the reason.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupDBase_RS_PreparationExport, 62060, "Préparation de l'export ...")
ORV_RESOURCESTRING(SupDBase_RS_ExportEnCours, 62061, "Export vers Lumerel en cours ...")

// The hosted upload's messages (ConstruitMessageIntelligible).
ORV_RESOURCESTRING(ExportDBF_RS_ExportReussi, 62062, "Export réussi")
ORV_RESOURCESTRING(ExportDBF_RS_ExportReussiDetail, 62063, "L'export des fichiers vers LUMEREL s'est déroulé avec succès")
ORV_RESOURCESTRING(ExportDBF_RS_EchecExport, 62064, "Echec de l'export")
ORV_RESOURCESTRING(ExportDBF_RS_ServiceInaccessible, 62065,
                   "Le service d'export vers LUMEREL n'est pas accessible. Veuillez vérifier votre numéro d'hébergement "
                   "dans le menu  : Fichier > Vers LUMEREL HEBERGE")
ORV_RESOURCESTRING(ExportDBF_RS_AuthentificationEchouee, 62066, "L'authentification au service d'export vers LUMEREL a échoué.")
ORV_RESOURCESTRING(ExportDBF_RS_ExceptionSoap, 62067, "Une exception SOAP a été déclenchée - Code Statut : ")
ORV_RESOURCESTRING(ExportDBF_RS_MessageServeur, 62068, "Message du serveur : ")
ORV_RESOURCESTRING(ExportDBF_RS_TailleIncorrecte, 62069, "La taille des fichiers est incorrecte")
ORV_RESOURCESTRING(ExportDBF_RS_SignatureIncorrecte, 62070, "La signature MD5 des fichiers est incorrecte")
ORV_RESOURCESTRING(ExportDBF_RS_NomIncorrect, 62071, "Le nom du fichier est incorrect")
ORV_RESOURCESTRING(ExportDBF_RS_Maintenance, 62072,
                   "Le service d'export vers LUMEREL est actuellement indisponible (maintenance du serveur)")
ORV_RESOURCESTRING(ExportDBF_RS_NombreFichiersIncorrect, 62073, "Le nombre de fichiers zippés est incorrect.")
ORV_RESOURCESTRING(ExportDBF_RS_PasConnecte, 62074, "Vous n'êtes pas connecté à Internet.")
ORV_RESOURCESTRING(ExportDBF_RS_DNSInconnu, 62075, "Votre serveur DNS ne connaît pas l'adresse %s.")
ORV_RESOURCESTRING(ExportDBF_RS_ContacterAdministrateur, 62076, "Veuillez contacter votre administrateur réseau.")
ORV_RESOURCESTRING(ExportDBF_RS_ConnexionEchouee, 62077, "La connexion au service d'export vers LUMEREL a échoué.")
ORV_RESOURCESTRING(ExportDBF_RS_Indisponible, 62078, "Ce service est momentanément indisponible.")
ORV_RESOURCESTRING(ExportDBF_RS_Reessayer, 62079,
                   "Réessayez ultérieurement ou contactez notre service après-vente par e-mail (vous recevrez une réponse "
                   "sous 24h00).")
ORV_RESOURCESTRING(ExportDBF_RS_Comprehension, 62080, "Merci de votre compréhension.")

// The automatic export's.
ORV_RESOURCESTRING(SupExportationAutoLumerel_RS_SourceJournal, 62081, "Export automatique LUMEREL")
ORV_RESOURCESTRING(SupExportationAutoLumerel_RS_Attention, 62082, "Attention")
ORV_RESOURCESTRING(SupExportationAutoLumerel_RS_AutreBase, 62083,
                   "Le dernier export automatisé vers LUMEREL concernait la base : %s. Confirmez-vous l'export vers "
                   "LUMEREL de la base ouverte : %s ? En cas de non confirmation, l'export automatisé vers LUMEREL sera "
                   "désactivé.")
ORV_RESOURCESTRING(SupExportationAutoLumerel_RS_Annule, 62084, "L'export vers un serveur hébergé a été annulé")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsLumerel();

namespace MessagesLumerel {

// The text of "SupDBaseErreurEcriture" when no language module gives one.
inline constexpr const char* ErreurEcriture = "Les fichiers de l'export vers Lumerel n'ont pas pu être écrits.";
// The folder of the files and the reason.
inline constexpr const char* RepertoireTemporaire = "Le dossier temporaire de l'export ne peut être créé dans \"%s\"";
inline constexpr const char* FichierNonEcrit = "Le fichier \"%s\" n'a pas pu être écrit : %s";
inline constexpr const char* FichierNonRemplace = "Le fichier \"%s\" n'a pas pu être remplacé";
inline constexpr const char* AucunFichier = "Les fichiers de l'export n'ont pas pu être construits";
// The archive of the hosted export.
inline constexpr const char* ZipNonCree = "L'archive de l'export vers Lumerel n'a pas pu être créée";
inline constexpr const char* ZipDejaTermine = "L'archive de l'export vers Lumerel est déjà terminée";
// The upload client's own failures.
inline constexpr const char* AdresseServiceRefusee = "L'adresse du service d'export hébergé \"%1\" n'est pas une adresse https";
inline constexpr const char* AutoritesIllisibles = "Les autorités de certification de \"%1\" ne peuvent être lues";
inline constexpr const char* ReponseIllisible = "La réponse du service d'export hébergé est illisible";
inline constexpr const char* FichierNonZippe = "Le fichier \"%1\" n'a pas pu être ajouté à l'archive";

} // namespace MessagesLumerel

} // namespace orv
