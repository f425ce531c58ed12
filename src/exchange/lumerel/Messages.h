#pragma once
// The texts of the export to Lumerel: the waiting box's are resource strings, so that the current
// language replaces them; the failure of the writing is the translation key
// "SupDBaseErreurEcriture" followed by the reason.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupDBase_RS_PreparationExport, 62060, "Préparation de l'export ...")
ORV_RESOURCESTRING(SupDBase_RS_ExportEnCours, 62061, "Export vers Lumerel en cours ...")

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

} // namespace MessagesLumerel

} // namespace orv
