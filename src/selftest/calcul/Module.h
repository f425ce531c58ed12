#pragma once

namespace orv {

// Starts what the room occupation reads: the sites library (the open base's activation of
// travels between sites); once.
void InitialiserModule_selftest_calcul();

} // namespace orv
