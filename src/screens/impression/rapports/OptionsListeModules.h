#pragma once
// The options of the module prints, list and subjects alike: beside those of every printed
// list, one list per module of subjects (instead of one list for all). The list options' early
// page break is the dialog's "one list per page".

#include "printing/listesimprimables/OptionsImprimableListe.h"

namespace orv {

class TOptionsListeModules : public TOptionsImprimableListe
{
public:
    bool FUneListeParModule = false;

    // After the list keys: "UneListeParModule"; a missing key keeps the current value.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
