#pragma once
// The light skin of the grid tests: the program's own colours, so that pictures show the grid
// (an empty skin draws it on black).

#include "controls/skin/JeuxCouleurs.h"

namespace orv::test {

inline TJeuxCouleurs JeuCouleursGrilleEssai()
{
    TJeuxCouleurs j;
    j.CouleurLight = 0xF8F0E8;
    j.CouleurClaire = 0xD0C0B0;
    j.CouleurFoncee = 0x503020;
    return j;
}

} // namespace orv::test
