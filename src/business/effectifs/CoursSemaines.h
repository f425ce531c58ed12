#pragma once
// A course's weeks, head-count and room capacity, and the marking of the weeks in which its
// resources' timetables changed. The weeks of a course: DomaineCours once placed (Impose or
// Pose), DomainePotentiel otherwise. Head-counts come from the computed head-count cache
// of the base (TCacheEffectifCalcule::Table); a room's is its capacity.
//
// Operations of TCours (a holder of class operations reopened by each library that adds some):
// those on a course given by number position the course cursor on it for the time of the call.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// One value per week 1 to 52 (week w at position w - 1).
using TypeIntegerParSemaine = std::array<int32_t, 52>;

// The marking request: Mode 0 the relation's weeks within Domaine, Mode 1 the relation's weeks.
struct TypeDemandeMarquage
{
    uint8_t Mode = 1;
    TypeDomaine Domaine;
};

// What the marking calls of the resource service: by default its client wrapper over the base
// being marked (MettreAJourDomaineModifieViaService); false on a refusal, which the marking ignores.
class IMarquageDomaineModifie
{
public:
    virtual ~IMarquageDomaineModifie() = default;
    virtual bool MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) = 0;
};
// Installs another marking (not owned) in place of the wrapper; nullptr puts it back.
void DefinirMarquageDomaineModifie(IMarquageDomaineModifie* AMarquage);

namespace TCours {

TypeDomaine DomaineDuCoursCourant(TBaseXiOV& ABase);
// The empty set for a course that does not exist.
TypeDomaine DomaineDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
// The current course's weeks meet the weeks given (a parent course by its potential weeks).
bool CoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// The largest weekly total of the public of the course over its weeks within the weeks given: a
// group adds its head-count, a class or part its own unless a group of the course already
// counted holds it; 0 without public.
uint32_t EffectifCalculeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
uint32_t EffectifCalculeCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The computed head-count as text, "-" for 0.
QString TexteEffectifCalculeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// The entered head-count (EffectifCours) when there is one, else the computed one, else "-".
QString TexteEffectifCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// Week by week over the weeks given: the course's entered head-count (or, without one, its
// public) minus the capacities of its rooms, ARessourceExclue left out. A room of capacity 0
// makes the week undetermined (never overflowing). AValeurs holds each overflowing week's
// students without a seat (0 elsewhere); ASemaines those weeks. True when a week overflows.
bool DepassementCapaciteCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ARessourceExclue,
                                     TypeDomaine& ASemaines, TypeIntegerParSemaine& AValeurs);
bool DepassementCapaciteCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                              uint32_t ARessourceExclue, TypeDomaine& ASemaines, TypeIntegerParSemaine& AValeurs);
bool CoursDepasseCapacite(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                          uint32_t ARessourceExclue);
// A room of that capacity would seat the students left without a seat in every week given.
bool CapaciteSuffisante(uint32_t ACapacite, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine);

// Marks the weeks of the course's relations (of the current relation) on their resources and
// related resources; a course neither imposed nor placed only when forced.
void MarquerRessourcesDuCoursCourant(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande, bool AForcer);
void MarquerRessourcesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDemandeMarquage& ADemande,
                              bool AForcer);
// Each course with Mode 1, not forced.
void MarquerRessourcesDesCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours);
void MarquerRessourcesDeRelationCourante(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande, bool AForcer);
void MarquerRessourcesDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, const TypeDemandeMarquage& ADemande,
                                 bool AForcer);

} // namespace TCours

} // namespace orv
