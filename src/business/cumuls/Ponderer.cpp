#include "business/cumuls/Ponderer.h"

#include "business/cumuls/MulDiv.h"
#include "business/parcours/BaseCourante.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t ValeurDePonderation(uint32_t ANumeroPonderation)
{
    TypePonderation p;
    if (ANumeroPonderation == 0 || !BaseOVCourante().XiPonderation()->TryGet(ANumeroPonderation, p))
        return ValeurPonderationUnite;
    return p.Valeur;
}

int32_t DureePonderee(int32_t ADuree, uint32_t ANumeroPonderation)
{
    return mulDiv(ADuree, int32_t(ValeurDePonderation(ANumeroPonderation)), int32_t(ValeurPonderationUnite));
}

} // namespace orv
