#pragma once
// What the extraction refresh asks of the screens, as the program answers it: whether a base
// is loaded, the current display through the operations' screens, the course sheet losing the
// courses no longer extracted and the refresh after an operation on courses. The weekly
// planning, the timetable grid, the lists sorted on courses and the presence display are not
// built yet: their entries answer no and do nothing.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "rules/extraction/ActualisationExtraction.h"

#include <functional>

namespace orv {

class TEcransActualisationExtractionProgramme : public IEcransActualisationExtraction
{
public:
    // AContexte: the operations' context of the moment (its sheet may be null between bases).
    explicit TEcransActualisationExtractionProgramme(std::function<TContexteOperationsCours()> AContexte)
        : FContexte(std::move(AContexte))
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
    std::function<TContexteOperationsCours()> FContexte;
};

} // namespace orv
