#pragma once
// The texts of the print failures and of the documents of a print job: resource strings, so
// that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImpressionExceptions_RS_AucuneDonnee, 63600, "Aucune donnée à imprimer !")
ORV_RESOURCESTRING(ImpressionExceptions_RS_EspaceTropRestreint, 63601, "Espace trop restreint sur la page.")
ORV_RESOURCESTRING(ImpressionExceptions_RS_ImpressionImpossible, 63602, "Impression impossible !")
ORV_RESOURCESTRING(ImpressionDocuments_RS_DocumentSansNom, 63603, "DocumentSansNom")

// Declares the texts above to the translation dictionary.
void DeclarerResourceStringsImpressionDessin();

} // namespace orv
