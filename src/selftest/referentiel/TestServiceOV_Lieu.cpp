/*
 * Tests the service of places on places, countries and students created for each test. A change is
 * checked by reading the place again from XiLieu, a refusal by passing the forbidden call to
 * DoublonRefuse or DoitRefuser. The two countries made by SetUp serve the creation test, which
 * needs the same label under two different countries.
 */
#include "selftest/referentiel/TestServiceOV_Lieu.h"

#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/Lieu.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceLieu::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroPays1 = CreerPays();
    FNumeroPays2 = CreerPays();
}

void TTestServiceLieu::TesterCreer()
{
    const QString libelle = Mot(30);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceLieu(BaseXiOV()->ListeProxies())->Creer(libelle, FNumeroPays1, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiLieu()->Existe(n); });
    // A place's label is unique whatever its country.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceLieu(BaseXiOV()->ListeProxies())->Creer(libelle, FNumeroPays2, n);
    });
}

void TTestServiceLieu::TesterSupprimer()
{
    // The place is tied to two students by two different links, one through ModifierLieu and one
    // through ModifierVille. Both must exist before Supprimer is tried, since it is this use that
    // makes the deletion refused.
    Garde(M::GardeSuppression, [&] {
        const uint32_t lieu = CreerLieu();
        const uint32_t e1 = CreerEleve();
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierLieu(e1, lieu);
        const uint32_t e2 = CreerEleve();
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierVille(e2, lieu);
        DoitRefuser(M::LieuUtiliseNonSupprimable, [&] { DonnerServiceLieu(BaseXiOV()->ListeProxies())->Supprimer(lieu); });
    });
}

void TTestServiceLieu::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t l1 = CreerLieu();
        const uint32_t l2 = CreerLieu();
        const QString libelle = Mot(30);
        // l1 takes the label first and is checked; l2 still has its own label then, so giving it
        // the same one is a real clash between two places.
        DonnerServiceLieu(BaseXiOV()->ListeProxies())->ModifierLibelle(l1, libelle);
        Verifier(Relu(BaseXiOV()->XiLieu(), l1, M::ModificationImpossible).Libelle == libelle, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServiceLieu(BaseXiOV()->ListeProxies())->ModifierLibelle(l2, libelle); });
    });
}

void TTestServiceLieu::TesterModifierPays()
{
    Garde(M::GardeModification, [&] {
        const uint32_t lieu = CreerLieu();
        // A country made after the place cannot be the one the place already had, so finding it in
        // NumeroPays proves the change.
        const uint32_t pays = CreerPays();
        DonnerServiceLieu(BaseXiOV()->ListeProxies())->ModifierPays(lieu, pays);
        Verifier(Relu(BaseXiOV()->XiLieu(), lieu, M::ModificationImpossible).NumeroPays == pays, M::ModificationImpossible);
    });
}

} // namespace orv
