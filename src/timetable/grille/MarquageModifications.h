#pragma once
// The process-wide suspension of the stamping of course changes. While the counter is not 0
// the stored courses do not stamp the date, the author and the user operation on the changes
// they apply (imports, conversions and verifications that rewrite courses without a user's
// action).
//
//   AutoriserMarquageModifications(false);   // suspended (nested calls count)
//   ... changes ...
//   AutoriserMarquageModifications(true);    // one level lifted
//
// Threads: one thread, the one that owns the base; tests reset it in their fixtures.

#include <cstdint>

namespace orv {

// False raises the counter by one; true lowers it by one when it is above 0.
void AutoriserMarquageModifications(bool AAutoriser);
// Whether the changes are stamped now (the counter is 0).
bool MarquageModificationsAutorise();
// The counter back to 0.
void ReinitialiserMarquageModifications();

} // namespace orv
