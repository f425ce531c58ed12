#pragma once
// The scan of the courses of the resources of an index table. It needs the open timetable
// base, which lives in a later layer: that layer implements IServicesParcoursCours and
// registers it with FixerServicesParcoursCours; until then the scan reports that it cannot run.

#include "core/objet/Interface.h"
#include "values/conteneurs/TableauIndices.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

// Called for each course relation kept; answering true stops the walk of the current resource.
using TypeMethodeParcoursCours = std::function<bool(TObject* AProprietaire, uint32_t ARelation)>;

// What the scan takes from the open timetable base and the course services.
class IServicesParcoursCours
{
public:
    virtual ~IServicesParcoursCours() = default;
    // The resource table's current-article cursor: where it stands, and moving it.
    virtual uint32_t PositionCurseurRessources() const = 0;
    virtual void RestaurerCurseurRessources(uint32_t APosition) = 0;
    // Positions the cursor on an article; false when the article does not exist.
    virtual bool PositionnerCurseurRessources(uint32_t AArticle) = 0;
    // Walks the course relations of the current resource whose weeks meet the week set.
    virtual void ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t AOptions,
                                                   const TypeDomaine& ADomaine,
                                                   const TypeMethodeParcoursCours& ACallback) = 0;
};

// The services in effect (not owned); nullptr clears them.
void FixerServicesParcoursCours(IServicesParcoursCours* AServices);
IServicesParcoursCours* ServicesParcoursCours();

// For each article of the table in order that exists, the course relations of that resource
// over the week set; the cursor is put back where it stood, also when a step raises. Answers
// false, doing nothing, when no timetable base has registered its services.
bool ParcourirCoursDesRessourcesDuTableau(const TTableauIndices& ATable, const TypeDomaine& ADomaine,
                                          TObject* AProprietaire, const TypeMethodeParcoursCours& ACallback);

} // namespace orv
