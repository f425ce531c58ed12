#include "selftest/charge/GestionnaireTestDeChargeOV.h"

#include "data/basexi/ListeNetBases.h"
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
    // A single workstation never runs the exclusive list: the tests of exclusive mode and the
    // placement between them sit in the modification list, so a pass goes on there after them.
    AModeTestDeCharge = ModeAcces() == ModeAccesModification ? TypeModeTestDeCharge::eMTDC_EnModification
                                                              : TypeModeTestDeCharge::eMTDC_EnConsultation;
    return true;
}

Possede<TTacheTestsCharge> TGestionnaireTestDeChargeOV::CreateTacheTestsCharge(ITesteurDeCharge* AITesteurDeCharge)
{
    return Creer<TTacheTestsCharge>(nullptr, KPeriodeTacheMinutes, AITesteurDeCharge);
}

} // namespace orv
