#pragma once
// Checking a change of a course's weeks before it is made, for the week-set editor of the course
// screens and for the course service:
//
//   TesterModifExistenceCours     is the change allowed for the current course, and does it change
//                                 anything? (codes below)
//   ConsequencesModifExistenceCours  for a placed course, what the change will do: lessons left
//                                 unplaced, lessons placed, on public holidays, on a secondary
//                                 constraint only (flags below)
//
//   TypeParamModifExistenceCours p;  p.Initialiser();  p.DCAAjouter = semaines;
//   if (TesterModifExistenceCours(p, true) == cModifExistenceAutorisee) {
//       TContexteConsequencesExistence ctx{service, base, affichage};
//       uint8_t q = ConsequencesModifExistenceCours(ctx, cours, p);
//   }
//
// The check reads the course and its parent on the open base and writes nothing. The consequences
// run the course service and the solver inside a simulation transaction of the open base, which
// is rolled back on every path (an exception included); the course's record is the same after.
// Threads: the user-interface thread only.

#include "business/services/ServiceCours.h"
#include "core/objet/IPtr.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
struct ITransactionBase;
struct TypePonderationsCalculateur;

// Codes of TesterModifExistenceCours.
enum : int32_t {
    cModifExistenceAutorisee = 0,      // allowed, something changes
    cModifExistenceSansEffet = 1,      // allowed, nothing changes
    cModifExistenceRefusee = 2,        // refused (protection, lock, not editable, out of bounds)
    cModifExistenceSansSemaine = 3,    // it would remove every week of the course
    cModifExistencePotentielCourt = 4, // not enough potential weeks for the lessons
    cModifExistenceNonMobile = 5       // fewer lessons than placed weeks for a course that is not mobile
};

// Flags of ConsequencesModifExistenceCours.
enum : uint8_t {
    cConsUneNonPlacee = 0x01,
    cConsPlusieursNonPlacees = 0x02,
    cConsUnePlacee = 0x04,
    cConsPlusieursPlacees = 0x08,
    cConsUneFeriee = 0x10,
    cConsPlusieursFeriees = 0x20,
    cConsCertainesSecondaires = 0x40,
    cConsToutesSecondaires = 0x80
};

// The check on the current course of the course table of the base handed in. AParam's week sets are
// reduced to what really changes (weeks already there are not added again, weeks not there are
// not removed); AParam keeps them when AGarderParam, otherwise it is given back as it came.
// The steps run in a fixed order and the first refusal ends the check. No current course: 2.
int32_t TesterModifExistenceCours(TBaseXiOV& ABase, TypeParamModifExistenceCours& AParam, bool AGarderParam);

// What the consequences need outside the course: the course service that applies the change in
// the simulation, the user's display weeks and solver weightings, and the way a simulation
// transaction is opened (by default, a simulation transaction of the base's own transactions).
struct TContexteConsequencesExistence
{
    IServiceCours& ServiceCours;
    TBaseXiOV& Base;
    TypeDomaine DomaineAffichage;
    // Null: the solver environment's weightings.
    const TypePonderationsCalculateur* Ponderations = nullptr;
    // Empty: Base.CreerTransaction(true).
    std::function<IPtr<ITransactionBase>()> OuvrirSimulation;
};

// The flags for one course (a parent: its children's flags or-ed together); 0 for a course that
// does not exist.
uint8_t ConsequencesModifExistenceCours(TContexteConsequencesExistence& AContexte, uint32_t ANumeroCours,
                                        const TypeParamModifExistenceCours& AParam);

} // namespace orv
