#pragma once

namespace orv {

// Start-up of the user's settings: the libraries below them, the resource strings of the
// languages, and the reset of the settings of open bases, the lists' state and the session's
// state with the base's globals. Idempotent.
void InitialiserModule_users_parametres();

} // namespace orv
