#pragma once

namespace orv {

// Registers the layouts of the stored booking requests and their relations, and the texts of
// the conversion of older requests; once, after the modules it builds on.
void InitialiserModule_storage_reservations();

} // namespace orv
