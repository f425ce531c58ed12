#pragma once
// The weeks of the course being created, on the creation sheet: a change of its potential weeks
// (and, for a fixed course, of its weeks) or of the selected rubric's weeks is carried to the
// rubrics of the resources concerned. Added weeks go where the resource does not hold them yet
// (a room group's first rubric takes them all), removed weeks leave every rubric (a room group's
// last rubric first); a group carries the change to its components, a class, part or option
// carries a removal to its groups.
//
//   TReportSemainesCreation r(fiche, ressources);
//   r.ModifierDomainePotentiel(true, semaines);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>

namespace orv {

class IRessourcesCreation;
class TRubrique;
class TypeFicheCours;

class TReportSemainesCreation
{
public:
    TReportSemainesCreation(TypeFicheCours& AFiche, IRessourcesCreation& ARessources)
        : FFiche(AFiche), FRessources(ARessources)
    {
    }

    // Adds (AAjout) or removes ASemaines from the potential weeks and carries the change to every
    // rubric of the sheet; a fixed course's weeks and number of lessons follow.
    void ModifierDomainePotentiel(bool AAjout, const TypeDomaine& ASemaines);
    // The same on the selected rubric's resource alone; nothing without a rubric.
    void ModifierDomaineRubriqueSelection(TRubrique* ARubrique, bool AAjout, const TypeDomaine& ASemaines);

    void ReporterSemainesSurRessource(uint32_t ARessource);
    void ReporterSemainesSurRubrique(TRubrique* ARubrique);

private:
    TypeFicheCours& FFiche;
    IRessourcesCreation& FRessources;
    bool FAjout = false;
    TypeDomaine FSemaines;
    // The rubrics the pending change already reached: a resource met again (a group's component,
    // a room group booked twice) takes it only once.
    std::set<const TRubrique*> FTraitees;
};

} // namespace orv
