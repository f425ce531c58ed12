#include "screens/occupation/calcul/RessourcesSurOccupees.h"

#include "rules/extraction/ExtractionRessources.h"
#include "screens/occupation/calcul/ModeleOccupation.h"

namespace orv {

bool CalculerRessourcesSurOccupees(TModeleOccupation& AModele, const TContexteOccupation& AContexte,
                                   TExtractionRessources& AExtraction)
{
    // "Tout extraire" on the current list: the computation sees every resource of it.
    AExtraction.ExtraireRessources(0);
    if (!AModele.CalculerOccupation(AContexte))
        return false;
    AExtraction.ExtraireRessourcesDuTableau(AModele.RessourcesSurOccupees());
    return true;
}

} // namespace orv
