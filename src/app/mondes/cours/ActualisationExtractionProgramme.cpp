/*
 * Runs the extraction refresh behind the waiting box, asking for the base at each call and
 * returning before the box when none is answered.
 */
#include "app/mondes/cours/ActualisationExtractionProgramme.h"

#include "rules/extraction/ActualisationExtraction.h"
#include "rules/extraction/EcransExtraction.h"

namespace orv {

void TActualisationExtractionProgramme::Actualiser(const QString& ATitrePatience)
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (!base)
        return;
    FEcrans.ExecuterAvecPatience(ATitrePatience, [&] {
        TActualisationExtraction(*base, FEcrans, FActualisation).ActualiserExtractionApresChangementDomaine();
    });
}

} // namespace orv
