#pragma once
// The course walk of the value containers (ParcourirCoursDesRessourcesDuTableau) served by the
// timetable base handed to the constructor: the resource cursor is that base's, and the courses
// of the current resource are walked by ParcourirCoursDeRessourceCourante. Whoever walks a base's
// tables this way registers an instance over that base (FixerServicesParcoursCours) for the time
// of the walk and clears it after; the instance must not outlive its base.

#include "values/conteneurs/ParcoursCoursRessources.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Options of the course walk, combined with |: no grouping of a multi-room's run of relations;
// no week filter.
constexpr uint32_t cParcoursCoursSansRegroupementMultiSalle = 1;
constexpr uint32_t cParcoursCoursSansFiltre = 2;

class TServicesParcoursCoursOV final : public IServicesParcoursCours
{
public:
    explicit TServicesParcoursCoursOV(TBaseXiOV& ABase) : FBase(ABase) {}

    uint32_t PositionCurseurRessources() const override;
    void RestaurerCurseurRessources(uint32_t APosition) override;
    bool PositionnerCurseurRessources(uint32_t AArticle) override;
    // The callback gets the course relation the relation cursor stands on.
    void ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t AOptions, const TypeDomaine& ADomaine,
                                           const TypeMethodeParcoursCours& ACallback) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
