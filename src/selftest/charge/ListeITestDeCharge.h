#pragma once
// TListeITestDeCharge: a list of load tests, read by position (nothing out of range) and walked
// from a position onwards.

#include "selftest/charge/TypeTestsCharge.h"

#include <QList>

namespace orv {

class TListeITestDeCharge
{
public:
    int32_t Ajouter(ITestDeCharge* ATest);
    int32_t Count() const { return int32_t(FTests.size()); }
    void Vider() { FTests.clear(); }
    // The test at that position; nullptr out of range.
    ITestDeCharge* Test(int32_t APosition) const;
    // From the position after APosition (>= -1): true with the first test there and its position;
    // otherwise APosition becomes -1 and ATest nullptr.
    bool GetNextITestDeCharge(int32_t& APosition, ITestDeCharge*& ATest) const;

private:
    QList<IPtr<ITestDeCharge>> FTests;
};

} // namespace orv
