#pragma once
// The compaction of a family of courses and the rebuilding of a parent from its children.
//
// CompacterCours answers the course the given one ends in. It does nothing while the compacting
// lock is held (VerrouillerCompactage), for a course that does not exist, or for a simple
// course. For a family it rebuilds the parent from its children and stores why the family stays
// apart (Compactabilite); merging compatible children back into one is not done yet, so a
// family keeps its courses.
//
// ReconstruirePere recomputes a parent from its children: weeks and lessons as their unions and
// sum, the state of highest rank (failed, to place, placed, locked, excluded), the largest
// head-count, the compulsory call when any child has it; the first child gives the memo, the
// duration, the type, the weightings and the protection, a later child a type or weighting that
// comes first in its table's order. Runs inside the caller's transaction.

#include <cstdint>
#include <map>

namespace orv {

class TServiceCours;

uint32_t CompacterCours(TServiceCours& AService, uint32_t ACours, std::map<uint32_t, uint32_t>* ACorrespondance = nullptr);

// APere: a parent course ("Contexte d'appel incorrect" otherwise).
void ReconstruirePere(TServiceCours& AService, uint32_t APere);

} // namespace orv
