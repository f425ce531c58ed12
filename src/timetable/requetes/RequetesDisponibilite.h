#pragma once
// TRequetesDisponibilite: the weeks in which a resource is unavailable at every place.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TXiDisponibiliteRessource;

class TRequetesDisponibilite : public TRequetesXi
{
public:
    TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource,
        TParametresTemps* AParametresTemps);

protected:
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
