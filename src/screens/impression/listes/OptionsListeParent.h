#pragma once
// TOptionsListeParent: the options of the parents list print: those of every printed list, then
// "UneListeParParent" (no printing depends on it yet; it is kept with the settings). A missing
// key keeps the default, false.
//
//   TOptionsListeParent o;
//   o.LireProps(reglages);   // "TitrePage.Titre", ..., then "UneListeParParent"
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/OptionsImprimableListe.h"

namespace orv {

class TOptionsListeParent : public TOptionsImprimableListe
{
public:
    bool FUneListeParParent = false;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
