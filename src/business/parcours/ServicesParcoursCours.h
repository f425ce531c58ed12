#pragma once
// The course walk of the value containers (ParcourirCoursDesRessourcesDuTableau) served by the
// open timetable base: the resource cursor is the base's, and the courses of the current
// resource are walked by ParcourirCoursDeRessourceCourante. The module initialiser of the
// walkers registers it (FixerServicesParcoursCours); it holds no state, so it stays registered
// for the life of the process and always reads the base open at the time of the call.

#include "values/conteneurs/ParcoursCoursRessources.h"

#include <cstdint>

namespace orv {

// Options of the course walk, combined with |: no grouping of a multi-room's run of relations;
// no week filter.
constexpr uint32_t cParcoursCoursSansRegroupementMultiSalle = 1;
constexpr uint32_t cParcoursCoursSansFiltre = 2;

class TServicesParcoursCoursOV final : public IServicesParcoursCours
{
public:
    uint32_t PositionCurseurRessources() const override;
    void RestaurerCurseurRessources(uint32_t APosition) override;
    bool PositionnerCurseurRessources(uint32_t AArticle) override;
    // The callback gets the course relation the relation cursor stands on.
    void ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t AOptions, const TypeDomaine& ADomaine,
                                           const TypeMethodeParcoursCours& ACallback) override;
};

// The one instance the module initialiser registers.
TServicesParcoursCoursOV& ServicesParcoursCoursOV();

} // namespace orv
