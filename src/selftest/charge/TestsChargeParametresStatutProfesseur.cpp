/*
 * Saves the seven thresholds of the open base, pushes random ones through the service and writes
 * the saved ones back, also when the random write throws. The array position is the only link
 * between reading and writing a threshold. Exceptions end as a detail line and a failed verdict,
 * which also decides the return value.
 */
#include "selftest/charge/TestsChargeParametresStatutProfesseur.h"

#include "core/serialisation/Resultat.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/Messages.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"

#include <array>
#include <exception>

namespace orv {

namespace {

using TSeuils = std::array<int32_t, 7>;

// The order must match EcrireSeuils index for index: slot 0 is NbMoisParDefaut, slot 3 SeuilHSS,
// slot 6 MaxHSA. A swap on one side only would put a value back into another threshold.
TSeuils SeuilsDeLaBase(const TParametresStatutProfesseur& AParametres)
{
    return {AParametres.NbMoisParDefaut(), AParametres.T3MinParDefaut(), AParametres.CycleT1(), AParametres.SeuilHSS(),
            AParametres.MaxHSS(),          AParametres.SeuilHSA(),       AParametres.MaxHSA()};
}

// These are seven separate calls: if the fourth throws, slots 0 to 2 are already written, so the
// caller has to rewrite the whole set.
void EcrireSeuils(IServiceParametresStatutProfesseur& AService, const TSeuils& ASeuils)
{
    AService.ModifierNbMoisParDefaut(ASeuils[0]);
    AService.ModifierT3MinParDefaut(ASeuils[1]);
    AService.ModifierCycleT1(ASeuils[2]);
    AService.ModifierSeuilHSS(ASeuils[3]);
    AService.ModifierMaxHSS(ASeuils[4]);
    AService.ModifierSeuilHSA(ASeuils[5]);
    AService.ModifierMaxHSA(ASeuils[6]);
}

} // namespace

bool TTestDeChargeModificationParamStatutProfesseur::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    if (!TTestDeCharge::RunExec(ATypeRunExecTestDeCharge) ||
        ATypeRunExecTestDeCharge == TypeRunExecTestDeCharge::eRETDC_Init)
        return true;
    TypeCptrTestDeCharge verdict = TypeCptrTestDeCharge::eCTDC_Ok;
    {
        // The inner block bounds the capture's life: Terminer still runs under it, and it is gone
        // before the return.
        TCapture capture(*this);
        try {
            TBaseXiOV& base = BaseTestsCharge();
            const IPtr<IServiceParametresStatutProfesseur> service =
                DonnerServiceParametresStatutProfesseur(base.ListeProxies());
            // The base keeps its own thresholds: they are written back once the random ones went
            // through the service.
            const TSeuils avant = SeuilsDeLaBase(*base.ParametresStatutProfesseur());
            TSeuils aleatoires{};
            for (int32_t& v : aleatoires)
                v = int32_t(Random(2147483647));
            try {
                EcrireSeuils(*service, aleatoires);
            } catch (...) {
                // Clean-up only: the same exception goes on to the caller.
                EcrireSeuils(*service, avant);
                throw;
            }
            EcrireSeuils(*service, avant);
        } catch (EResultat& e) {
            // Without an attached result the exception's own message is logged, and neither form
            // gets the prefix used in the next handler.
            const IPtr<IResultat> resultat = e.GetResultat();
            AjouterDetail(resultat ? resultat->GetStrMessage() : e.Message());
            verdict = TypeCptrTestDeCharge::eCTDC_Nok;
        } catch (const std::exception& e) {
            const auto* ex = dynamic_cast<const Exception*>(&e);
            AjouterDetail(QString::fromUtf8(MessagesCharge::Exception) + (ex ? ex->Message() : QString::fromUtf8(e.what())));
            verdict = TypeCptrTestDeCharge::eCTDC_Nok;
        }
        Terminer(verdict);
    }
    return verdict == TypeCptrTestDeCharge::eCTDC_Ok;
}

} // namespace orv
