#pragma once
// Start-up of the stored course tables.

namespace orv {
void InitialiserModule_storage_cours();
}
