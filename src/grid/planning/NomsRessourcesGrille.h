#pragma once
// The display name of a resource or a student per the user's label settings, which the resource
// lists register; a planning given none titles its rows with nothing.

#include "core/objet/Interface.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

namespace orv {

struct INomsRessourcesGrille : virtual IInterface
{
    ORV_INTERFACE("{74B0E3A9-1F52-4D86-B7C3-0A9E2D6F5B18}")
    virtual QString NomRessource(const TypeRessourceEx& ARessource) const = 0;
};

} // namespace orv
