/*
 * Reads and writes the personalised subjects print options, the base class's settings going first
 * in both directions. FUniquementMatieresDesDiplomes passes through neither, so reading settings
 * leaves it as the caller set it.
 */
#include "screens/impression/listes/OptionsMatierePerso.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

void TOptionsMatierePerso::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
    LireOptionImp(AProps, QStringLiteral("UniquementMatieresPerso"), FUniquementMatieresPerso);
}

void TOptionsMatierePerso::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UniquementMatieresPerso"), FUniquementMatieresPerso);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
}

} // namespace orv
