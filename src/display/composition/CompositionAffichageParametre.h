#pragma once
// The compositions of the settings and preferences windows: their pages are laid out for the
// fifth width and height classes whatever the window's size, since these modal windows keep
// one size.

#include "display/composition/SXCompositionAffichage.h"

namespace orv {

class TCompositionAffichageParametre : public TSXCompositionAffichage
{
protected:
    uint16_t CalculerIndicesTaille(int, int) override { return 0x0505; }
};

class TCompositionAffichagePreference : public TSXCompositionAffichage
{
protected:
    uint16_t CalculerIndicesTaille(int, int) override { return 0x0505; }
};

} // namespace orv
