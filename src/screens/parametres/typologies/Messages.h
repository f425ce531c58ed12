#pragma once
// The texts of the course-type screens that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EcransTypologies_RS_PresenceObligatoire, 64970, "Présence obligatoire")
ORV_RESOURCESTRING(EcransTypologies_RS_TitrePresence, 64971, "Prés. oblig.")
ORV_RESOURCESTRING(EcransTypologies_RS_TypeEtablissement, 64972, "Type d'établissement")
ORV_RESOURCESTRING(EcransTypologies_RS_GenreParDefaut, 64973, "C'est un genre par défaut.")
ORV_RESOURCESTRING(EcransTypologies_RS_GenreNonSupprimable, 64974, "C'est un genre par défaut ou un genre encore référencé")

} // namespace orv
