#include "selftest/charge/GestionnaireTestDeChargeOV.h"

#include "data/basexi/ListeNetBases.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "selftest/charge/TacheTestsCharge.h"
#include "users/parametres/EtatSession.h"

namespace orv {

namespace {
constexpr double KPeriodeTacheMinutes = 60.0;
}

bool TGestionnaireTestDeChargeOV::BaseChargee(uint32_t)
{
    const INetBase* net = DonnerNetBaseCourante();
    return net && net->GetEstChargee();
}

bool TGestionnaireTestDeChargeOV::GetCurModeDeTest(TypeModeTestDeCharge& AModeTestDeCharge)
{
    // The program switches to exclusive mode: while the base is in it (between the load tests
    // that enter and leave it), a user who may modify runs the exclusive list.
    if (ModeAcces() != ModeAccesModification)
        AModeTestDeCharge = TypeModeTestDeCharge::eMTDC_EnConsultation;
    else if (FModeExclusif.Info && FModeExclusif.Info(TypeInfoModeExclusif::IME_ExclusifOn))
        AModeTestDeCharge = TypeModeTestDeCharge::eMTDC_EnExclusif;
    else
        AModeTestDeCharge = TypeModeTestDeCharge::eMTDC_EnModification;
    return true;
}

Possede<TTacheTestsCharge> TGestionnaireTestDeChargeOV::CreateTacheTestsCharge(ITesteurDeCharge* AITesteurDeCharge)
{
    return Creer<TTacheTestsCharge>(nullptr, KPeriodeTacheMinutes, AITesteurDeCharge);
}

} // namespace orv
