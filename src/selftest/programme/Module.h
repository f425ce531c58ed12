#pragma once

namespace orv {

// Starts the program's libraries and the self-test floor's (its test orders declared by name,
// the seeds file of the tests loaded); once, once the application object of Qt exists.
void InitialiserModule_selftest_programme();

} // namespace orv
