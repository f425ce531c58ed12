#pragma once

namespace orv {

// Start-up of the network orders, commands and service list library: the stored data items
// below it, the local party, and the classes read back by name. Idempotent.
void InitialiserModule_data_reseau();

} // namespace orv
