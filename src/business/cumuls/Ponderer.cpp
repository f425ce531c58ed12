/*
 * Looks up the integer value of a weighting and scales a duration by it; the unit value, which
 * leaves the duration unchanged, stands in when there is no weighting.
 */
#include "business/cumuls/Ponderer.h"

#include "business/cumuls/MulDiv.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t ValeurDePonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation)
{
    TypePonderation p;
    if (ANumeroPonderation == 0 || !ABase.XiPonderation()->TryGet(ANumeroPonderation, p))
        return ValeurPonderationUnite;
    return p.Valeur;
}

int32_t DureePonderee(TBaseXiOV& ABase, int32_t ADuree, uint32_t ANumeroPonderation)
{
    // 60 at value 18000 gives 60 × 18000 / 36000 = 30.
    return mulDiv(ADuree, int32_t(ValeurDePonderation(ABase, ANumeroPonderation)), int32_t(ValeurPonderationUnite));
}

} // namespace orv
