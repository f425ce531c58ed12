/*
 * Registers a one-connection registry in the extension dictionary for the lifetime of a guard
 * object, unless a registry is already there. FEnregistre remembers which case applied, so the
 * destructor withdraws only what this guard put in place.
 */
#include "selftest/utilisateurs/RegistreConnexionsEnTest.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "users/services/RegistreConnexions.h"

#include <vector>

namespace orv {

namespace {

// One connection, at 192.0.2.10:49300 (a documentation address: never this machine's, so
// the service compares it as it stands); what it is told is not kept.
class TRegistreUneConnexion : public TObjetInterfacable, public virtual IRegistreConnexions
{
public:
    explicit TRegistreUneConnexion(int32_t AIdentConnexion) : FIdentConnexion(AIdentConnexion) {}
    ORV_INTERFACES(TObjetInterfacable, IRegistreConnexions)

    bool AdresseConnexion(int32_t AIdentConnexion, std::vector<uint8_t>& AAdresse) override
    {
        // Any other identifier gets false and leaves AAdresse untouched.
        if (AIdentConnexion != FIdentConnexion)
            return false;
        AAdresse = {2, 0, 0xC0, 0x94, 192, 0, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0};
        return true;
    }
    void ProfilCharge(int32_t, uint32_t) override {}
    void EtatServiceProfilModifie(uint32_t) override {}

private:
    int32_t FIdentConnexion;
};

} // namespace

TRegistreConnexionsEnTest::TRegistreConnexionsEnTest(int32_t AIdentConnexion)
{
    // FEnregistre stays false here. A guard nested in another one therefore finds the outer
    // registry, and its end does not withdraw it.
    if (DonnerRegistreConnexions())
        return;
    TSingletonDictionnaireExtensions::AjouterExtension(
        IRegistreConnexions::IID,
        IPtr<IInterface>(static_cast<IRegistreConnexions*>(CreerPartage<TRegistreUneConnexion>(AIdentConnexion).get())));
    FEnregistre = true;
}

TRegistreConnexionsEnTest::~TRegistreConnexionsEnTest()
{
    if (FEnregistre)
        TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreConnexions::IID);
}

} // namespace orv
