#pragma once
// TOptionsAppelsNonFaits: the options of the calls-not-made print besides those of every printed
// list: one list per group (teacher or day) rather than one list over all rows. The page-break
// option of every list (FAutoriserSautPageAnticipe) puts each of those lists on a page of its
// own.

#include "screens/impression/ficheliste/OptionsListeCases.h"

#include <array>

namespace orv {

class TOptionsAppelsNonFaits : public TOptionsListeCases<TOptionsAppelsNonFaits>
{
public:
    bool FUneListeParRessource = false;

    // After the keys of every list, "UneListeParRessource", read only when present.
    static auto Cases()
    {
        return std::array{Case("UneListeParRessource", &TOptionsAppelsNonFaits::FUneListeParRessource)};
    }
};

} // namespace orv
