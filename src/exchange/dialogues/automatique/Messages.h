#pragma once
// The French texts of the automatic mode of the export and import dialogs that are no
// translation keys (identifiers 61820 to 61829).

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EchangeAutomatique_RS_ExporterMaintenant, 61820, "Exporter maintenant")
ORV_RESOURCESTRING(EchangeAutomatique_RS_ImporterMaintenant, 61821, "Importer maintenant")
ORV_RESOURCESTRING(EchangeAutomatique_RS_EnregistrerFormatExport, 61822,
                   "Voulez-vous enregistrer ce format d'export automatique")
ORV_RESOURCESTRING(EchangeAutomatique_RS_EnregistrerFormatImport, 61823,
                   "Voulez-vous enregistrer ce format d'import automatique")
ORV_RESOURCESTRING(EchangeAutomatique_RS_FichierNonTrouve, 61824, "Le fichier spécifié n'a pas été trouvé")
ORV_RESOURCESTRING(EchangeAutomatique_RS_FichierIntrouvable, 61825, "Fichier introuvable")
ORV_RESOURCESTRING(EchangeAutomatique_RS_AucunFichier, 61826, "Aucun fichier n'a été spécifié")
// The title of a refusal of the task settings: the automation is not set.
ORV_RESOURCESTRING(EchangeAutomatique_RS_NonEnregistre, 61827, "Réglages de l'automatisation non enregistrés")

} // namespace orv
