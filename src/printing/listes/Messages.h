#pragma once
// The texts of the print catalogue and of the print-format operations that are the program's own
// resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(FormatsImpression_RS_FormatIntrouvable, 62150, "Le fichier du format d'impression est introuvable.")
ORV_RESOURCESTRING(FormatsImpression_RS_FormatNonSynchrone, 62151,
                   "Le fichier du format d'impression est absent ou ne correspond pas à la base.")
ORV_RESOURCESTRING(FormatsImpression_RS_DocumentAutre, 62152,
                   "Le fichier du format d'impression n'est pas un document « FormatImpression ».")
ORV_RESOURCESTRING(FormatsImpression_RS_DocumentIllisible, 62153, "Le fichier du format d'impression est illisible : %1")

} // namespace orv
