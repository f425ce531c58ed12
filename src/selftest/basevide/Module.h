#pragma once
// Start-up of the empty test base: its orders declared by class name, so that a party can
// rebuild them from a message.

namespace orv {

void InitialiserModule_selftest_basevide();

} // namespace orv
