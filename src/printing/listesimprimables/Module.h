#pragma once

namespace orv {

// Start-up of the printed lists: the report engine, then the lists' texts. Idempotent.
void InitialiserModule_printing_listesimprimables();

} // namespace orv
