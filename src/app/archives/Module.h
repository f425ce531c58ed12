#pragma once

namespace orv {

// Start-up of the library of the zip archives of a base: the libraries below it. Idempotent.
void InitialiserModule_app_archives();

} // namespace orv
