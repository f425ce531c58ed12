#pragma once
// TFicheSaisieECTS: ECTS credits in a value panel whose in-place editor (0 to 99, one decimal)
// opens as soon as the dialog shows.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheSaisieValeur.h"

namespace orv {

// The credits as a kind of value dialog (its layout, text and editor in FicheSaisieECTS.cpp).
struct TGenreSaisieECTS
{
    using TValeur = double;
};

using TFicheSaisieECTS = TFicheSaisieValeur<TGenreSaisieECTS>;

} // namespace orv
