#pragma once
// The options of the cursus prints, list and detail alike: beside those of every printed list,
// one list per cursus in the detail (instead of one list for all) and, in the list, the
// promotions of a cursus one per line. The list options' early page break is the dialog's "one
// list per page".

#include "screens/impression/ficheliste/OptionsListeCases.h"

#include <array>

namespace orv {

class TOptionsListeCursus : public TOptionsListeCases<TOptionsListeCursus>
{
public:
    bool FUneListeParCursus = false;
    bool FUnePromotionParLigne = false;

    // After the list keys: "UneListeParCursus", "UnePromotionParLigne".
    static auto Cases()
    {
        return std::array{Case("UneListeParCursus", &TOptionsListeCursus::FUneListeParCursus),
                          Case("UnePromotionParLigne", &TOptionsListeCursus::FUnePromotionParLigne)};
    }
};

} // namespace orv
