#pragma once
// The connection hooks over the session's access mode: before a connection the mode that the
// last connection replaced is put back; after it the current mode is kept as the previous one,
// the mode of the connection set (modification when allowed, consultation otherwise) and the
// change announced. Start-up hands them to DefinirCrochetsConnexion.

#include "users/ecrans/Login.h"

#include <functional>

namespace orv {

// ASurChangement is told after each connection has set the mode (may be empty).
TCrochetsConnexion CrochetsConnexionModeAcces(std::function<void()> ASurChangement);

} // namespace orv
