#pragma once

namespace orv {

// Start-up of the database object library: the libraries below it, the result and command
// classes read back from files and messages, the commands' aliases, and the maker of the
// application's commit mode. Idempotent.
void InitialiserModule_data_base();

} // namespace orv
