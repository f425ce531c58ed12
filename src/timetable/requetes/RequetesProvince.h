#pragma once
// TRequetesProvince: whether a province may be deleted.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <cstdint>

namespace orv {

class TXiEleve;
class TXiResponsable;
class TXiRessource;

class TRequetesProvince : public TRequetesXi
{
public:
    TRequetesProvince(TXiRessource* AXiRessource,
        TXiResponsable* AXiResponsable,
        TXiEleve* AXiEleve);

    // No student, parent or resource address refers to the province.
    bool EstSupprimable(uint32_t ANumeroProvince) const;

protected:
    TXiRessource* FXiRessource;
    TXiResponsable* FXiResponsable;
    TXiEleve* FXiEleve;
};

} // namespace orv
