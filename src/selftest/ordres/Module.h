#pragma once

namespace orv {

// Declares the test orders by class name, so that a received order can be rebuilt; once.
void InitialiserModule_selftest_ordres();

} // namespace orv
