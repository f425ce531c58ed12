#pragma once
// The options of the module prints, list and subjects alike: beside those of every printed
// list, one list per module of subjects (instead of one list for all). The list options' early
// page break is the dialog's "one list per page".

#include "screens/impression/ficheliste/OptionsListeCases.h"

#include <array>

namespace orv {

class TOptionsListeModules : public TOptionsListeCases<TOptionsListeModules>
{
public:
    bool FUneListeParModule = false;

    // After the list keys: "UneListeParModule".
    static auto Cases() { return std::array{Case("UneListeParModule", &TOptionsListeModules::FUneListeParModule)}; }
};

} // namespace orv
