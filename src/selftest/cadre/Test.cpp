/*
 * Counts the cases of a test tree by recursion: a case gives 1, a suite the sum of its tests,
 * hence 0 when empty.
 */
#include "selftest/cadre/Test.h"

namespace orv {

TTest::~TTest() = default;

int32_t TTest::CountTestCases() const
{
    if (!EstSuite())
        return 1;
    int32_t n = 0;
    for (const TTest* t : Tests())
        n += t->CountTestCases();
    return n;
}

int32_t TTest::CountEnabledTestCases() const
{
    // Asked before the kind of test, so that a disabled suite hides its enabled cases too.
    if (!FEnabled)
        return 0;
    if (!EstSuite())
        return 1;
    int32_t n = 0;
    for (const TTest* t : Tests())
        n += t->CountEnabledTestCases();
    return n;
}

} // namespace orv
