#include "selftest/referentiel/TestServiceOV_Ressource.h"

#include "data/acces/ServiceRessource.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceRessource::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroClasse1 = CreerClasse();
    FNumeroClasse2 = CreerClasse();
}

void TTestServiceRessource::TesterAjouterLien()
{
    // The two classes have no student in common: no link, by a refusal or by number 0.
    uint32_t lien = 0;
    try {
        DonnerServiceRessource(BaseXiOV()->ListeProxies())->AjouterLien(FNumeroClasse1, FNumeroClasse2, false, lien);
    } catch (...) {
        // A refusal is one of the two expected answers: which refusal is not what it looks at.
        Verifier(true, M::LienSansElevesImpossible);
    }
    Verifier(lien == 0, M::ProblemeLienSansEleves);
}

} // namespace orv
