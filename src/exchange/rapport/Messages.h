#pragma once
// The texts of the import report: resource strings, so that the current language replaces them.
// Their placeholders are filled with Format.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportAucuneDonneeTraitee, 61740, "Aucune nouvelle donnée n'a été importée")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportAutreDonneeTraitee, 61741, "Autre donnée créée ou modifiée")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportAutresDonneesTraitees, 61742, "Autres données créées ou modifiées")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportUneLigneIgnoree, 61743, "Une ligne a été ignorée")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportPlusieursLignesIgnorees, 61744, "%d lignes ont été ignorées")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportUneLigneEnErreur, 61745, "Une ligne n'a pas été traitée correctement")
ORV_RESOURCESTRING(ImportAvecRapport_RS_ImportPlusieursLignesEnErreurs, 61746,
                   "%d lignes n'ont pas étés traitées correctement")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsRapportImport();

} // namespace orv
