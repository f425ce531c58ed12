#pragma once
// What the tables of a base need to know of the connected user, whose account lives in the
// users file. The users layer implements it; the tables hold it counted.

#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct IGestionUtilisateurConnecte : virtual IInterface
{
    ORV_INTERFACE("{8DFB22E7-FEF3-435D-BF3F-E50A4D851A3B}")
    // The connected user's article number in the users file; 0 when nobody is connected.
    virtual uint32_t GetNumero() = 0;
};

} // namespace orv
