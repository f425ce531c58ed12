#pragma once
// The display texts of how a letter or mail template came to be.

#include "runtime/traduction/ResourceString.h"

namespace orv::modeles {

ORV_RESOURCESTRING(Type_OrigineCreationLettreType_RS_Utilisateur, 65710, "Utilisateur")
ORV_RESOURCESTRING(Type_OrigineCreationLettreType_RS_MotDePasse, 65711, "Mot de passe")
ORV_RESOURCESTRING(Type_OrigineCreationLettreType_RS_ReleveAbsences, 65712, "Relevé d'absences")

} // namespace orv::modeles
