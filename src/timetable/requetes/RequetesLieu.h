#pragma once
// TRequetesLieu: whether a place may be deleted.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <cstdint>

namespace orv {

class TXiEleve;
class TXiResponsable;
class TXiRessource;

class TRequetesLieu : public TRequetesXi
{
public:
    TRequetesLieu(TXiRessource* AXiRessource,
        TXiResponsable* AXiResponsable,
        TXiEleve* AXiEleve);

    // No student (birthplace, address town), parent or resource (address town) refers to the place.
    bool EstSupprimable(uint32_t ANumeroLieu) const;

protected:
    TXiRessource* FXiRessource;
    TXiResponsable* FXiResponsable;
    TXiEleve* FXiEleve;
};

} // namespace orv
