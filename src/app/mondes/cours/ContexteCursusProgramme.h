#pragma once
// The cursus routines' collaborators over the base handed in: its tables, the connected user's
// settings and the cursus visibility of the user's settings file. Made for one command and
// gone with it.
//
//   SurContexteCursusProgramme(base, [&](const TContexteCursus& C) { ModifierCursusAssociesAuxCours(ops, C, cours); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TBaseXiOV;
struct TContexteCursus;

// Runs the action with ABase's cursus context; nothing while no user is there.
void SurContexteCursusProgramme(TBaseXiOV& ABase, const std::function<void(const TContexteCursus&)>& AAction);

} // namespace orv
