#include "selftest/charge/TestsChargeParametresStatutProfesseur.h"

#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

bool TTestDeChargeModificationParamStatutProfesseur::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    if (ATypeRunExecTestDeCharge != TypeRunExecTestDeCharge::eRETDC_Exec)
        return true;
    const IPtr<IServiceParametresStatutProfesseur> service =
        DonnerServiceParametresStatutProfesseur(BaseTestsCharge().ListeProxies());
    const auto valeur = [] { return int32_t(Random(2147483647)); };
    service->ModifierNbMoisParDefaut(valeur());
    service->ModifierT3MinParDefaut(valeur());
    service->ModifierCycleT1(valeur());
    service->ModifierSeuilHSS(valeur());
    service->ModifierMaxHSS(valeur());
    service->ModifierSeuilHSA(valeur());
    service->ModifierMaxHSA(valeur());
    return true;
}

} // namespace orv
