#include "app/mondes/cours/ActualisationExtractionProgramme.h"

#include "rules/extraction/ActualisationExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

void TActualisationExtractionProgramme::Actualiser(const QString& ATitrePatience)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    FEcrans.ExecuterAvecPatience(ATitrePatience, [&] {
        TActualisationExtraction(*base, FEcrans, FActualisation).ActualiserExtractionApresChangementDomaine();
    });
}

} // namespace orv
