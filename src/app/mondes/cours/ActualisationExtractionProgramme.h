#pragma once
// The extraction refresh of the open base as the program runs it after a deletion of courses
// or a change of the display weeks: the refresh of the extraction rules behind the screens'
// waiting box. Nothing runs while no base is open.
//
//   TActualisationExtractionProgramme actualisation(ecrans, ecransActualisation);
//   actualisation.Actualiser("Traitement en cours...");
//
// Threads: the user-interface thread only.

#include <QString>

namespace orv {

struct IEcransActualisationExtraction;
struct IEcransExtraction;

class TActualisationExtractionProgramme
{
public:
    // The screens outlive this object.
    TActualisationExtractionProgramme(IEcransExtraction& AEcrans, IEcransActualisationExtraction& AActualisation)
        : FEcrans(AEcrans), FActualisation(AActualisation)
    {
    }

    void Actualiser(const QString& ATitrePatience);

private:
    IEcransExtraction& FEcrans;
    IEcransActualisationExtraction& FActualisation;
};

} // namespace orv
