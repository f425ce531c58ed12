/*
 * Keeps load tests by counted reference in the order they were added, and lets a caller walk them
 * by handing back the position each call returned, starting from -1.
 */
#include "selftest/charge/ListeITestDeCharge.h"

#include <algorithm>

namespace orv {

int32_t TListeITestDeCharge::Ajouter(ITestDeCharge* ATest)
{
    FTests.append(IPtr<ITestDeCharge>(ATest));
    return int32_t(FTests.size() - 1);
}

ITestDeCharge* TListeITestDeCharge::Test(int32_t APosition) const
{
    return APosition >= 0 && APosition < FTests.size() ? FTests.at(APosition).get() : nullptr;
}

bool TListeITestDeCharge::GetNextITestDeCharge(int32_t& APosition, ITestDeCharge*& ATest) const
{
    // A start of -5 counts as -1; null entries are skipped.
    for (int32_t p = std::max(APosition, -1) + 1; p < Count(); ++p)
        if (ITestDeCharge* t = Test(p)) {
            APosition = p;
            ATest = t;
            return true;
        }
    APosition = -1;
    ATest = nullptr;
    return false;
}

} // namespace orv
