#pragma once
// What the extraction refresh asks of the screens, as the program answers it: whether a base
// is loaded, the current display through the operations' screens, the course sheet losing the
// courses no longer extracted (not on the weekly planning or the timetable grid, which show
// them), the refresh after an operation on courses, the lists sorted on what courses give them
// made again and the students' presence display refreshed.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "rules/extraction/ActualisationExtraction.h"

#include <functional>

namespace orv {

class TBaseXiOV;

class TEcransActualisationExtractionProgramme : public IEcransActualisationExtraction
{
public:
    // ABase: the open base; AContexte: the operations' context of the moment (both null or
    // without a sheet between bases).
    TEcransActualisationExtractionProgramme(std::function<TBaseXiOV*()> ABase,
                                            std::function<TContexteOperationsCours()> AContexte)
        : FBase(std::move(ABase)), FContexte(std::move(AContexte))
    {
    }

    bool BaseChargee() override;
    bool AffichageCourantGrille() override;
    bool AffichagePlanningOuGrille() override;
    void SoustraireCoursNonExtraitsDeLaFiche() override;
    void ActualiserApresOperationCours(const std::vector<uint32_t>& ACours) override;
    void RetrierListeCourante() override;
    void ActualiserPresence() override;

private:
    std::function<TBaseXiOV*()> FBase;
    std::function<TContexteOperationsCours()> FContexte;
};

} // namespace orv
