#pragma once
// TOptionsListeParent: the options of the parents list print: those of every printed list, then
// "UneListeParParent" (no printing depends on it yet; it is kept with the settings). A missing
// key keeps the default, false.
//
//   TOptionsListeParent o;
//   o.LireProps(reglages);   // "TitrePage.Titre", ..., then "UneListeParParent"
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/OptionsListeCases.h"

#include <array>

namespace orv {

class TOptionsListeParent : public TOptionsListeCases<TOptionsListeParent>
{
public:
    bool FUneListeParParent = false;

    // After the list keys: "UneListeParParent".
    static auto Cases() { return std::array{Case("UneListeParParent", &TOptionsListeParent::FUneListeParParent)}; }
};

} // namespace orv
