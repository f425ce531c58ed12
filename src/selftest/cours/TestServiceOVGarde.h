#pragma once
// TTestServiceOVGarde: the service-test base with the guard of the absence and course tests: a
// body run so that an exception of the exception family (a failed check included) fails the test
// with a fixed prefix followed by its message; any other raised object propagates. And the week
// sets the course tests write as ranges.
//
//   Garde("Problème sur test modification : ", [&] { ... Check(ok, "Modification impossible"); });
//
// Threads: the user-interface thread only.

#include "selftest/services/TestServiceOV.h"

#include <cstdint>
#include <functional>

namespace orv {

class TTestServiceOVGarde : public TTestServiceOV
{
public:
    void Garde(const char* APrefixe, const std::function<void()>& ACorps);
    // Weeks ADebut to AFin, both included.
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin);
};

} // namespace orv
