#pragma once
// The name and colour of course typologies.

#include "data/basexi/BaseXi.h"
#include "data/sql/Couleur.h"

#include <QString>

#include <cstdint>

namespace orv {

class TXiTypologieCours;

class TRequetesVisuTypologieCours : public TRequetesVisu
{
public:
    explicit TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours);

    // The name; for the typology standing for none, empty with AVideSiAucun, else the name the
    // table gives it; empty for a typology that does not exist.
    QString StrTypologieNumero(uint32_t ANumeroTypologieCours, bool AVideSiAucun) const;
    // The colour; the table's default colour for a typology that does not exist.
    TColor CouleurTypologieNumero(uint32_t ANumeroTypologieCours) const;

private:
    TXiTypologieCours* FXiTypologieCours;
};

} // namespace orv
