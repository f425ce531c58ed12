#include "selftest/charge/EnregistrerTestsDeCharge.h"

#include "selftest/charge/TestsChargeCivilite.h"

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
    Enregistrer<TTestDeChargeCreationCivilites>(t, g);
    // Modifications.
    Enregistrer<TTestDeChargeModificationCivilitesCrees>(t, g);
    // Suppressions.
    Enregistrer<TTestDeChargeSuppressionCivilitesCrees>(t, g);
}

} // namespace orv
