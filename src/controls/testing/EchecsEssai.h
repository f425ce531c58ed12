#pragma once
// For the tests of the test gestures: the failures a gesture reports, counted and kept from the
// running test, so a test can show that an unreachable control fails.
//
//   EXPECT_EQ(test::EchecsDe([&] { test::CliquerBouton(*bouton); }), 1);

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace orv::test {

inline int EchecsDe(const std::function<void()>& ACas)
{
    ::testing::TestPartResultArray echecs;
    {
        ::testing::ScopedFakeTestPartResultReporter rapporteur(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs);
        ACas();
    }
    return echecs.size();
}

} // namespace orv::test
