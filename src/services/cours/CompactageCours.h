#pragma once
// The compaction of a family of courses and the rebuilding of a parent from its children.
//
// CompacterCours answers the course the given one ends in. It does nothing while the compacting
// lock is held (VerrouillerCompactage), for a course that does not exist, or for a simple
// course. In a family, children that nothing tells apart are merged into one (their weeks,
// lessons, calls, families, curriculum and booking links joined); the parent is rebuilt from
// the children left, and a parent left with one child becomes a simple course again. A family
// that stays apart stores why on each of its courses (Compactabilite). The map, when given,
// receives for each course merged away the course that now carries it. In a transaction of its
// own.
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
