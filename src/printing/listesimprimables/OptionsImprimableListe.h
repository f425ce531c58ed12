#pragma once
// The options of a printed list: those of every printable, plus the page title switch, the
// early page break switch and the factors that size the text margins from the list font. The
// title starts empty, with half a centimetre left under the page heading.

#include "printing/options/OptionsImprimable.h"

namespace orv {

class TProprietes;

class TOptionsImprimableListe : public TOptionsImprimable
{
public:
    TOptionsImprimableListe();

    // The page title Titre at the top of every page.
    bool AvecTitre = true;
    // Kept for the concrete printables that break pages early.
    bool AutoriserSautPageAnticipe = false;
    // Text margins as a fraction of the list font's height (not saved).
    long double GonflageMargeTexteHorizontal = 0.2L;
    long double GonflageMargeTexteVertical = 0.2L;

    // After the common keys: "TitrePage.Titre", "TitrePage.AvecTitre",
    // "AutoriserSautPageAnticipe"; a missing key keeps the current value.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
