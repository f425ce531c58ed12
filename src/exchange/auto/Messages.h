#pragma once
// The texts of the scheduled text exports and imports: resource strings, so that the current
// language replaces them (identifiers 61800 to 61819). The refusals' reasons are fixed texts.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The subject of the journal entry of a run; %s: the kind's title.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_TitreExportAuto, 61800, "Export automatique : %s")
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_TitreImportAuto, 61801, "Import automatique : %s")
// The mark of an imported file once its import ran to its end.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_TraiteLe, 61802, "traite_le_")
// The mark of a file while it is imported, and of a file whose import failed: the next run
// never imports its lines twice.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_EnCoursLe, 61803, "en_cours_le_")
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_EchecLe, 61804, "echec_le_")
// %1: the file the import was read from, as it is named now.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_FichierRenomme, 61805, "Fichier : %1")
// %1: the file to import, which could not be renamed before its import.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_RenommageImpossible, 61806,
                   "Le fichier \"%1\" n'a pas pu être renommé avant son import.")
// A failure that said nothing of itself.
ORV_RESOURCESTRING(SupImportExportAutomatique_RS_ErreurInconnue, 61807, "Erreur inconnue")

namespace echangesauto {

inline constexpr char16_t RefusExportInactif[] = u"Export auto inactif";
inline constexpr char16_t RefusExportFrequence[] = u"Frequence d'export incohérente";
inline constexpr char16_t RefusExportRepertoire[] = u"Répertoire d'export introuvable";
inline constexpr char16_t RefusImportInactif[] = u"Import auto inactif";
inline constexpr char16_t RefusImportFrequence[] = u"Frequence d'import incohérente";
inline constexpr char16_t RefusImportRepertoire[] = u"Répertoire d'import introuvable";

} // namespace echangesauto

void DeclarerResourceStringsEchangesAutomatiques();

} // namespace orv
