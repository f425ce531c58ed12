#pragma once
// A list column whose read-only cells take the grey of the skinned list it belongs to.

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"

namespace orv {

class TSXInfoColonneSkinnee : public TSXInfoColonneClientGraphique
{
public:
    using TSXInfoColonneClientGraphique::TSXInfoColonneClientGraphique;

    // The skin's CouleurLegere; $808080 without skin data; white outside a skinned list.
    int32_t CouleurCelluleNonEditable() const override;
};

} // namespace orv
