#pragma once
// TOptionsMatierePerso: the options of the personalised subjects print: those of every printed
// list, then one list per promotion ("UneListeParDiplome") and only the subjects some promotion
// names otherwise ("UniquementMatieresPerso"), both off by default, and whether only the subjects
// of the promotions' courses are listed (the connected user's setting, not saved with the print).
//
//   TOptionsMatierePerso o;
//   o.FUniquementMatieresDesDiplomes = parametres.UniquementMatieresDesDiplomes;
//   o.LireProps(reglages);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/OptionsImprimableListe.h"

namespace orv {

class TOptionsMatierePerso : public TOptionsImprimableListe
{
public:
    bool FUneListeParDiplome = false;
    bool FUniquementMatieresPerso = false;
    bool FUniquementMatieresDesDiplomes = false;

    // A missing key keeps the current value.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
