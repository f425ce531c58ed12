#pragma once
// The menu commands "Extraire les cours du jour", "Extraire les ressources du jour" and
// "Extraire les élèves présents": the day asked in the date dialog, then the extraction of that
// day. Cancelling the dialog extracts nothing.
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "screens/selection/SaisieDate.h"

namespace orv {

class TExtractionCours;
class TExtractionRessources;

// True when the user validated a day and its extraction ran.
bool ExtraireDuJour(TypeJourExtraction AType, TExtractionCours& ACours, TExtractionRessources& ARessources,
                    const TParametresTemps& ATemps, TDateTime AAujourdhui);

} // namespace orv
