#pragma once
// The main window's composition: the size classes follow the client panel.

#include "display/composition/SXCompositionAffichage.h"

namespace orv {

class TCompositionAffichage : public TSXCompositionAffichage
{
protected:
    uint16_t CalculerIndicesTaille(int ALargeur, int AHauteur) override;
};

} // namespace orv
