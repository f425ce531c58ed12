#pragma once
// What the selection dialog's rows ask of the connected user and of the teaching teams, as the
// program answers it over the open base: a subject is visible under the user's data filtering
// and extracted when it is among the user's extracted subjects; a resource is hidden when the
// user's visibility hides it while data filtering is on; a public's teaching team is the
// teachers of its courses over the whole year, its related resources included (a part: its
// class and the class's linked resources too).
//
//   TSourceSelectionBase source;
//   RemplirCrochetsSelectionProgramme(source.Crochets, [&] { return familles.Base(); });
//   dialogue.DefinirSource(&source);
//
// Each answer looks up the base its source answers, the user's settings and the visibility when it is asked:
// between bases every subject is visible and extracted, no resource hidden, every team empty.
// A subject created during the session has its visibility record from its creation on (the
// program's table notifications make it), so the data filter does not hide it.
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TBaseXiOV;
struct TCrochetsSourceSelection;

// ABase answers the open base at each call (null between bases).
void RemplirCrochetsSelectionProgramme(TCrochetsSourceSelection& ACrochets, std::function<TBaseXiOV*()> ABase);

} // namespace orv
