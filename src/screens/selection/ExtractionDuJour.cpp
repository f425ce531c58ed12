/*
 * Asks for a day in the date dialog, then passes it to the one extraction that matches the
 * command's type. True tells that a day was validated, not that the extraction found something for
 * it.
 */
#include "screens/selection/ExtractionDuJour.h"

#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionRessources.h"

namespace orv {

bool ExtraireDuJour(TypeJourExtraction AType, TExtractionCours& ACours, TExtractionRessources& ARessources,
                    const TParametresTemps& ATemps, TDateTime AAujourdhui)
{
    TDateTime jour = 0;
    if (!SaisirJourExtraction(AType, ATemps, AAujourdhui, jour))
        return false;
    switch (AType) {
    case TypeJourExtraction::Cours: ACours.ExtraireLesCoursDuJour(jour); break;
    case TypeJourExtraction::Ressources: ARessources.ExtraireLesRessourcesDuJour(jour); break;
    case TypeJourExtraction::Eleves: ARessources.ExtraireLesElevesPresents(jour); break;
    }
    return true;
}

} // namespace orv
