#pragma once
// TRequetesPays: whether a country may be deleted.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <cstdint>

namespace orv {

class TXiEleve;
class TXiLieu;
class TXiResponsable;
class TXiRessource;

class TRequetesPays : public TRequetesXi
{
public:
    TRequetesPays(TXiRessource* AXiRessource,
        TXiResponsable* AXiResponsable,
        TXiEleve* AXiEleve,
        TXiLieu* AXiLieu);

    // No student (nationality, address), parent, resource (address) or place refers to the country.
    bool EstSupprimable(uint32_t ANumeroPays) const;

protected:
    TXiRessource* FXiRessource;
    TXiResponsable* FXiResponsable;
    TXiEleve* FXiEleve;
    TXiLieu* FXiLieu;
};

} // namespace orv
