#include "selftest/charge/EnregistrerTestsDeCharge.h"

#include "selftest/charge/TypeTestsCharge.h"

namespace orv {

void EnregistrerTestsDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire)
{
    (void)AITesteurDeCharge;
    (void)AGestionnaire;
}

} // namespace orv
