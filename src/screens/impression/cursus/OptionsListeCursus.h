#pragma once
// The options of the cursus prints, list and detail alike: beside those of every printed list,
// one list per cursus in the detail (instead of one list for all) and, in the list, the
// promotions of a cursus one per line. The list options' early page break is the dialog's "one
// list per page".

#include "printing/listesimprimables/OptionsImprimableListe.h"

namespace orv {

class TOptionsListeCursus : public TOptionsImprimableListe
{
public:
    bool FUneListeParCursus = false;
    bool FUnePromotionParLigne = false;

    // After the list keys: "UneListeParCursus", "UnePromotionParLigne"; a missing key keeps
    // the current value.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
