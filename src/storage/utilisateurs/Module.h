#pragma once
// Start-up of the stored user copies.

namespace orv {
void InitialiserModule_storage_utilisateurs();
}
