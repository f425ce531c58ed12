#pragma once

namespace orv {

// Starts what the room occupation reads: the sites object of the open base (its activation of
// travels between sites); once.
void InitialiserModule_selftest_calcul();

} // namespace orv
