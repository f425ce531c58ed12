#pragma once
// The wishes and unavailabilities of courses or resources per place of the week, as the queries
// compare them. Declared here, made by the business layer, which installs its factory at
// start-up; without a factory none is made and the queries leave wishes and unavailabilities
// out of their comparisons:
//
//   DefinirFabriqueVoeuxEtIndispo([](TParametresTemps* t, ...) { return IPtr<IVoeuxEtIndispo>(...); });
//   IPtr<IVoeuxEtIndispo> v = CreerVoeuxEtIndispo(temps, requetesCours, requetesRessources, dc, dr);
//   if (v) v->RemplirVoeuxIndispoCours({cours}, 0, DomainePlein);
//
// Threads: process-wide, the user-interface thread only; tests reset the factory.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;
struct TypeDomaine;

struct IVoeuxEtIndispo : virtual IInterface
{
    ORV_INTERFACE("{11090C20-9376-4DDF-B29E-5CD494910403}")
    // Fills them from the courses at positions 0 to APositionMax of ACours (0 skipped), over the
    // weeks (a course's records cover every week).
    virtual void RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, int32_t APositionMax,
                                          const TypeDomaine& ADomaine) = 0;
    // Whether both hold the same weeks and the same wishes and unavailabilities at every place.
    virtual bool IdentiqueA(IVoeuxEtIndispo* AAutre) = 0;
};

using TFabriqueVoeuxEtIndispo = std::function<IPtr<IVoeuxEtIndispo>(
    TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours, TRequetesRessources* ARequetesRessources,
    TXiDisponibiliteCours* AXiDisponibiliteCours, TXiDisponibiliteRessource* AXiDisponibiliteRessource)>;

// Installs the factory (none: no wishes and unavailabilities are made).
void DefinirFabriqueVoeuxEtIndispo(TFabriqueVoeuxEtIndispo AFabrique);
// Empty wishes and unavailabilities over the tables given; none without factory.
IPtr<IVoeuxEtIndispo> CreerVoeuxEtIndispo(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                                          TRequetesRessources* ARequetesRessources,
                                          TXiDisponibiliteCours* AXiDisponibiliteCours,
                                          TXiDisponibiliteRessource* AXiDisponibiliteRessource);

} // namespace orv
