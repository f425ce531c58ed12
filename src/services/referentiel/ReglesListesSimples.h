#pragma once
// The member table of the short reference lists: per service, whether a change asks
// VerifierModifiable first, whether a deletion checks that the article exists and may be
// deleted, and whether it runs in a transaction of its own. What each deletion does to the
// records that point to the article is written beside the service (ServicesListesSimples.h).

#include "services/referentiel/ServiceListeSimple.h"

namespace orv {

//                                                    modifiable  exists  deletable  transaction
inline constexpr TypeRegleListe RegleCivilite          {true,       true,   true,      true};
inline constexpr TypeRegleListe ReglePays              {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleProvince          {true,       true,   false,     true};
inline constexpr TypeRegleListe RegleLieu              {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleProfession        {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleSituation         {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleLienParente       {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleModaliteAdmission {false,      true,   false,     true};
inline constexpr TypeRegleListe RegleGenreEtablissement{true,       false,  true,      false};
inline constexpr TypeRegleListe RegleSousFamille       {true,       true,   true,      true};
inline constexpr TypeRegleListe ReglePublication       {false,      true,   false,     false};

} // namespace orv
