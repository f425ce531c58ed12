#pragma once
// The rules of the course creation form over its sheet: whether "Créer" may be pressed (one
// subject, a resource other than a group with weeks, potential weeks, and a mobile course that
// fits its lessons in them), and what the mobility boxes set on the sheet (mobility, splitting,
// weeks and number of lessons, the number kept while the course is not mobile).
//
//   TypeValidationCreation v = VerifierValidationCreation(fiche);
//   CocherMobilesFixe(fiche, true, ancienNombre);
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TypeFicheCours;

struct TypeValidationCreation
{
    bool Alerte = false;        // a mobile course has more lessons than potential weeks
    bool CreerPossible = false;
};

TypeValidationCreation VerifierValidationCreation(const TypeFicheCours& AFiche);

// "Séances mobiles" under "Place fixe": the kept number comes back, capped at the potential weeks.
void CocherMobilesFixe(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions);
// "Séances mobiles" under "Place variable": the kept number comes back as it is.
void CocherMobilesVariable(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions);
// "Séances cumulables" (variable place only); the course weeks stay.
void CocherCumulables(TypeFicheCours& AFiche, bool ACoche, uint32_t& AAncienNombreDeSessions);

} // namespace orv
