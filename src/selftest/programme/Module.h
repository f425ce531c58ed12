#pragma once

namespace orv {

// Starts the program's libraries and the self-test floor's (its test orders declared by name);
// once.
void InitialiserModule_selftest_programme();

} // namespace orv
