#pragma once
// TOptionsAppelsNonFaits: the options of the calls-not-made print besides those of every printed
// list: one list per group (teacher or day) rather than one list over all rows. The page-break
// option of every list (FAutoriserSautPageAnticipe) puts each of those lists on a page of its
// own.

#include "printing/listesimprimables/OptionsImprimableListe.h"

namespace orv {

class TOptionsAppelsNonFaits : public TOptionsImprimableListe
{
public:
    bool FUneListeParRessource = false;

    // After the keys of every list, "UneListeParRessource", read only when present.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
