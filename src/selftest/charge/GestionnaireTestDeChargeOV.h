#pragma once
// TGestionnaireTestDeChargeOV: what the load tests and their window ask of the single-workstation
// edition. It has no automatic background task nor automatic disconnection to suspend, allows
// every base, answers the modification list for a user who may modify the base and the
// consultation list otherwise (never the exclusive list: one user works alone on the base, and the
// exclusive-mode tests run from the modification list),
// tells whether the current base is loaded, and gives the window an hourly task of its own.
//
//   IPtr<IGestionnaireTestsCharge> g(CreerPartage<TGestionnaireTestDeChargeOV>().get());
//   TFicheTestsCharge* fiche = TFicheTestsCharge::GetOrCreateModeless(cree, g.get());
//
// Counted: it goes with the last reference, the window's.
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "selftest/charge/TypeTestsCharge.h"

namespace orv {

class TGestionnaireTestDeChargeOV : public TObjetInterfacable, public virtual IGestionnaireTestsCharge
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireTestsCharge)
    void MettreEnAttenteTachesAuto(bool) override {}
    void GestionDeconnexionAutomatique(bool) override {}
    // Whether the current base is loaded; the number is not used in this edition.
    bool BaseChargee(uint32_t AIBase) override;
    bool BaseAutorisee() override { return true; }
    bool GetCurModeDeTest(TypeModeTestDeCharge& AModeTestDeCharge) override;
    Possede<TTacheTestsCharge> CreateTacheTestsCharge(ITesteurDeCharge* AITesteurDeCharge) override;
};

} // namespace orv
