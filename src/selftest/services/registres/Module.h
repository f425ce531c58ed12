#pragma once

namespace orv {

// Starts what the registered suites read (the calculation tests' libraries); once.
void InitialiserModule_selftest_services_registres();

} // namespace orv
