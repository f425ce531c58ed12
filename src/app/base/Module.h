#pragma once

namespace orv {

// Start-up of the graphical client's base object: the libraries below it. Idempotent.
void InitialiserModule_app_base();

} // namespace orv
