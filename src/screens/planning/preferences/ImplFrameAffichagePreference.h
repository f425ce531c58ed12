#pragma once
// TImplFrameAffichagePreference: the base of every page of the preferences window (and of the
// pages the calculation window shows in its tabs). It is the settings pages' base: the page is
// shown in and taken out of its parent by the display frame's operations, takes exactly the
// rectangle the composition gives it, asks for no room of its own, and has nothing to prepare
// when it enters or leaves.

#include "display/cadres/ImplFrameAffichageParametre.h"

namespace orv {

using TImplFrameAffichagePreference = TImplFrameAffichageParametre;

} // namespace orv
