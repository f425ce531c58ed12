#pragma once
// TRequetesDisponibilite: the weeks in which a resource is unavailable at every place of the
// week (its unavailabilities, never its wishes, cover the whole week).
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TParametresTemps;
class TXiDisponibiliteRessource;

class TRequetesDisponibilite : public TRequetesXi
{
public:
    TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource, TParametresTemps* AParametresTemps);

    TypeDomaine DomaineRessourceTotalementIndisponible(uint32_t ANoRessource) const;

protected:
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
