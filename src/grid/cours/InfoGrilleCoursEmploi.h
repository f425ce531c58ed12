#pragma once
// TInfoGrilleCoursEmploi: the timetable of one resource: the courses of the resource (and of the
// linked resources the preferences add) at their places, over the grid's weeks.

#include "grid/cours/InfoGrilleCours.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TInfoGrilleCoursEmploi : public TInfoGrilleCours
{
public:
    using TInfoGrilleCours::TInfoGrilleCours;

    // A single resource for the first real one given; none otherwise.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    // The course's duration on one lane, at its place, over the given weeks within the grid's
    // and the course's potential weeks; false for a course gone or without place.
    bool DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // The unavailability code of the cell.
    int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const { return GetIndispo(ACellule); }
};

} // namespace orv
