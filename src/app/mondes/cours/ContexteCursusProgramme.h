#pragma once
// The cursus routines' collaborators over the open base: its tables, the connected user's
// settings and the cursus visibility of the user's settings file. Made for one command and
// gone with it.
//
//   SurContexteCursusProgramme([&](const TContexteCursus& C) { ModifierCursusAssociesAuxCours(ops, C, cours); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

struct TContexteCursus;

// Runs the action with the open base's cursus context; nothing while no base or no user is
// there.
void SurContexteCursusProgramme(const std::function<void(const TContexteCursus&)>& AAction);

} // namespace orv
