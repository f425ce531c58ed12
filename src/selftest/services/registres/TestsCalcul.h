#pragma once
// TTestsCalcul: the registry of the calculation tests, the suite "TTestsCalcul" that "Tests du
// calculateur" runs: the room-search scenarios (TTestRechercheSalles).
//
//   Possede<TTestSuite> s = TTestsCalcul::GetTests();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

namespace orv {

class TTestSuite;

class TTestsCalcul
{
public:
    static Possede<TTestSuite> GetTests();
};

} // namespace orv
