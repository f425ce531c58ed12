/*
 * Tests provinces through their service: creation, renaming and deletion, each judged from the
 * province table. Deletion is tested twice in one method, first on a province that nothing uses,
 * then on one that a student's address refers to. The second case looks at the final state and not
 * at how the service answers.
 */
#include "selftest/referentiel/TestServiceOV_Province.h"

#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/Province.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceProvince::TesterCreer()
{
    // Kept for both calls, so that the second creation repeats the name of the first.
    const QString nom = Mot(0);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceProvince(BaseXiOV()->ListeProxies())->Creer(nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiProvince()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceProvince(BaseXiOV()->ListeProxies())->Creer(nom, n);
    });
}

void TTestServiceProvince::TesterModifier()
{
    Garde(M::GardeModification, [&] {
        const uint32_t province = CreerProvince();
        const QString nom = Mot(0);
        DonnerServiceProvince(BaseXiOV()->ListeProxies())->Modifier(province, nom);
        Verifier(Relu(BaseXiOV()->XiProvince(), province, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
    });
}

void TTestServiceProvince::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t province = CreerProvince();
        // No handler surrounds this call, unlike the one further down: an unused province must go
        // without a refusal.
        DonnerServiceProvince(BaseXiOV()->ListeProxies())->Supprimer(province);
        Verifier(!BaseXiOV()->XiProvince()->Existe(province), M::ProvinceNonSupprimee);
        // Used by a student's address: it stays, whether or not the deletion raises.
        const uint32_t utilisee = CreerProvince();
        const uint32_t eleve = CreerEleve();
        // The link has to exist before the deletion is tried, since it is what must keep the
        // province in the base.
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierProvinceAdresse(eleve, utilisee);
        try {
            DonnerServiceProvince(BaseXiOV()->ListeProxies())->Supprimer(utilisee);
        } catch (...) {
            // A refusal is allowed: the check below reads the base.
        }
        // Passes if the service raised and also if it returned without deleting; it fails if the
        // province has gone. It stays outside the try block so that its own failure is not
        // swallowed.
        Verifier(BaseXiOV()->XiProvince()->Existe(utilisee), M::ProvinceSupprimee);
    });
}

} // namespace orv
