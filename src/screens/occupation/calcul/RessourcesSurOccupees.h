#pragma once
// The extraction of the resources occupied beyond capacity: every resource of the current
// list's genre (with its parts) is extracted, the occupancy is computed over them, then exactly
// those over capacity in some displayed week stay extracted (rate above 100 %, or minutes beyond
// the capacity in duration mode; holiday weeks not counted and, in partial mode, weeks where the
// resource is unavailable everywhere left out).
//
// Threads: the user-interface thread only.

namespace orv {

class TExtractionRessources;
class TModeleOccupation;
struct TContexteOccupation;

// False when the computation was refused or interrupted: every resource then stays extracted.
bool CalculerRessourcesSurOccupees(TModeleOccupation& AModele, const TContexteOccupation& AContexte,
                                   TExtractionRessources& AExtraction);

} // namespace orv
