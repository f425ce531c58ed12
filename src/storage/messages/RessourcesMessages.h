/*
 * Defines the labels for message origins and the absence category, each with its own number and
 * default French text, and the function that declares them.
 */
#pragma once
// The translatable texts of the stored message tables (identifiers 62900-62949).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Each number must stay unique, since it identifies the string.
ORV_RESOURCESTRING(StockageMessages_RS_OrigineUtilisateur, 62900, "Utilisateur")
ORV_RESOURCESTRING(StockageMessages_RS_OrigineMotDePasse, 62901, "Mot de passe")
ORV_RESOURCESTRING(StockageMessages_RS_OrigineReleveAbsences, 62902, "Relevé d'absences")
ORV_RESOURCESTRING(StockageMessages_RS_OrigineBonneRentree, 62903, "Bonne rentrée")
ORV_RESOURCESTRING(StockageMessages_RS_CategorieAbsence, 62904, "Absence")

void DeclarerResourceStringsMessages();

} // namespace orv
