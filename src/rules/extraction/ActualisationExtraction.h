#pragma once
// The extraction refresh after the displayed weeks changed (or courses were deleted): each
// course's "in the period" flag is recomputed, the sheet loses the courses no longer
// extracted, the displays and the lists sorted on a resource column follow.
//
//   TActualisationExtraction a(base, ecrans);
//   a.ActualiserExtractionApresChangementDomaine();
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IEcransExtraction;

// What the refresh asks of the screens besides the common extraction needs.
struct IEcransActualisationExtraction
{
    virtual ~IEcransActualisationExtraction() = default;
    virtual bool BaseChargee() = 0;
    virtual bool AffichageCourantGrille() = 0;
    // The weekly planning or the timetable grid: they keep courses not extracted on the sheet.
    virtual bool AffichagePlanningOuGrille() = 0;
    virtual void SoustraireCoursNonExtraitsDeLaFiche() = 0;
    virtual void ActualiserApresOperationCours(const std::vector<uint32_t>& ACours) = 0;
    // The current list re-sorted when its order depends on courses (teachers, classes, the
    // course list sorted on a resource column); the presence display refreshed.
    virtual void RetrierListeCourante() = 0;
    virtual void ActualiserPresence() = 0;
};

class TActualisationExtraction
{
public:
    TActualisationExtraction(TBaseXiOV& ABase, IEcransExtraction& AEcrans, IEcransActualisationExtraction& AEcransActualisation)
        : FBase(ABase), FEcrans(AEcrans), FActualisation(AEcransActualisation)
    {
    }

    void ActualiserExtractionApresChangementDomaine();

private:
    TBaseXiOV& FBase;
    IEcransExtraction& FEcrans;
    IEcransActualisationExtraction& FActualisation;
};

} // namespace orv
