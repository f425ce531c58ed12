#pragma once
// The texts of the report engine: resource strings, so that the current language replaces them,
// and the programming errors of its callers.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImpressionRapport_RS_Interruption, 63640, "Interruption impression utilisateur")
ORV_RESOURCESTRING(ImpressionRapport_RS_BlocVerrouille, 63641, "Bloc verrouillé demandé pour impression")
ORV_RESOURCESTRING(ImpressionRapport_RS_GenerationEnCours, 63642,
                   "Une impression est déjà en cours : attendez qu'elle se termine avant d'en lancer une autre.")

// Programming errors of the callers of a report.
inline constexpr const char* KMsgRapportSansCible = "Le rapport n'a pas de cible.";
inline constexpr const char* KMsgCibleSansPages = "La cible du rapport ne fournit pas de pages.";
inline constexpr const char* KMsgImprimableAutreRapport = "L'imprimable appartient à un autre rapport.";
inline constexpr const char* KMsgImprimableInconnu = "L'imprimable n'appartient pas à ce rapport.";
inline constexpr const char* KMsgImprimableSansOptions = "L'imprimable n'a pas d'options.";
inline constexpr const char* KMsgTypeCibleSansEmplacement = "Ce type de cible n'a pas d'emplacement dans la liste.";
inline constexpr const char* KMsgImagePageNonEcrite = "L'image de la page n'a pas pu être écrite : %1";

void DeclarerResourceStringsMoteurImpression();

} // namespace orv
