#pragma once
// TFicheSaisieEffectifCours: the head-count of a course, in a value panel whose in-place number
// editor (0 to 99999) opens as soon as the dialog shows; 0 reads "-".
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheSaisieValeur.h"

#include <cstdint>

namespace orv {

// The head-count as a kind of value dialog (its layout, text and editor in
// FicheSaisieEffectifCours.cpp).
struct TGenreSaisieEffectifCours
{
    using TValeur = int32_t;
};

using TFicheSaisieEffectifCours = TFicheSaisieValeur<TGenreSaisieEffectifCours>;

} // namespace orv
