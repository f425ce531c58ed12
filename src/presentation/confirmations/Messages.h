#pragma once
// The texts of the confirmation boxes that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(RS_EcrConfiEnUtilisantModeleCours, 64400, "Modèle de cours à utiliser :")
ORV_RESOURCESTRING(RS_SortirDeLaPromo, 64401, "Les étudiants sélectionnés doivent sortir de la promotion au")
ORV_RESOURCESTRING(RS_SortirDefinitivement, 64402, "Les étudiants sélectionnés n'ont jamais été dans la promotion")
ORV_RESOURCESTRING(RS_ConfirmezVousQue, 64403, "Confirmez vous que ?")

} // namespace orv
