#pragma once
// The extraction refresh of the open base as the program runs it after a deletion of courses
// or a change of the display weeks: the refresh of the extraction rules behind the screens'
// waiting box. Nothing runs while no base is open.
//
//   TActualisationExtractionProgramme actualisation([&] { return familles.Base(); }, ecrans, ecransActualisation);
//   actualisation.Actualiser("Traitement en cours...");
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;
struct IEcransActualisationExtraction;
struct IEcransExtraction;

class TActualisationExtractionProgramme
{
public:
    // ABase answers the open base (null between bases); the screens outlive this object.
    TActualisationExtractionProgramme(std::function<TBaseXiOV*()> ABase, IEcransExtraction& AEcrans,
                                      IEcransActualisationExtraction& AActualisation)
        : FBase(std::move(ABase)), FEcrans(AEcrans), FActualisation(AActualisation)
    {
    }

    void Actualiser(const QString& ATitrePatience);

private:
    std::function<TBaseXiOV*()> FBase;
    IEcransExtraction& FEcrans;
    IEcransActualisationExtraction& FActualisation;
};

} // namespace orv
