#include "selftest/charge/EnregistrerTestsDeCharge.h"

#include "selftest/charge/TestsChargeCivilite.h"
#include "selftest/charge/TestsChargeLieu.h"
#include "selftest/charge/TestsChargeModaliteAdmission.h"
#include "selftest/charge/TestsChargePays.h"
#include "selftest/charge/TestsChargePonderation.h"
#include "selftest/charge/TestsChargeSite.h"
#include "selftest/charge/TestsChargeTypologieCours.h"

namespace orv {

namespace {

// Makes one test, which registers itself with the runner that then holds it.
template <class T>
void Enregistrer(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
{
    (void)CreerPartage<T>(ATesteur, AGestionnaire);
}

} // namespace

void EnregistrerTestsDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire)
{
    ITesteurDeCharge* t = AITesteurDeCharge;
    IGestionnaireTestsCharge* g = AGestionnaire;
    // Creations.
    Enregistrer<TTestDeChargeCreationTypologieCours>(t, g);
    Enregistrer<TTestDeChargeCreationCivilites>(t, g);
    Enregistrer<TTestDeChargeCreationModalitesAdmission>(t, g);
    Enregistrer<TTestDeChargeCreationPays>(t, g);
    Enregistrer<TTestDeChargeCreationlieux>(t, g);
    Enregistrer<TTestDeChargeCreationPonderation>(t, g);
    Enregistrer<TTestDeChargeCreationSite>(t, g);
    // Modifications.
    Enregistrer<TTestDeChargeModificationTypologieCoursCrees>(t, g);
    Enregistrer<TTestDeChargeModificationCivilitesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationModalitesAdmissionCrees>(t, g);
    Enregistrer<TTestDeChargeModificationPaysCrees>(t, g);
    Enregistrer<TTestDeChargeModificationlieuxCrees>(t, g);
    Enregistrer<TTestDeChargeModificationPonderationsCrees>(t, g);
    Enregistrer<TTestDeChargeModificationSitesCrees>(t, g);
    // Suppressions.
    Enregistrer<TTestDeChargeSuppressionSitesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionTypologieCoursCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionCivilitesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionModalitesAdmissionCrees>(t, g);
    // The places before the countries: a created place may lie in a created country, which the
    // country service keeps while a place points to it.
    Enregistrer<TTestDeChargeSuppressionlieuxCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionPaysCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionPonderationsCrees>(t, g);
}

} // namespace orv
