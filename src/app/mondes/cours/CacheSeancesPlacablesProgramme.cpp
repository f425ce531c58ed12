#include "app/mondes/cours/CacheSeancesPlacablesProgramme.h"

namespace orv {

bool TCacheSeancesPlacablesProgramme::Lire(TBaseXiOV& ABase, uint32_t ACours, TypeResultNbSeancesPlacables& AResultat) const
{
    // The cache answers an empty record for a course it does not hold.
    TypeResultNbSeancesPlacables lu = TCacheSeancesPlacables::Get(ABase, ACours);
    if (lu.Libelle.isEmpty())
        return false;
    AResultat = std::move(lu);
    return true;
}

void TCacheSeancesPlacablesProgramme::Ecrire(TBaseXiOV& ABase, uint32_t ACours, const TypeResultNbSeancesPlacables& AResultat)
{
    TCacheSeancesPlacables::SetCache(ABase, ACours, AResultat);
}

} // namespace orv
