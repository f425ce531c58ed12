#pragma once
// The base the load tests drive: the base open in the program when a test runs. A test is made
// once with its window and runs over whatever base is open at each pass, so it asks at each run
// rather than keeping one; a test run with no base open raises, which the test writes as an
// error line of that iteration.
// Threads: the user-interface thread only.

namespace orv {

class TBaseXiOV;

// The open base; raises "Pas de base ouverte" when there is none.
TBaseXiOV& BaseTestsCharge();

} // namespace orv
