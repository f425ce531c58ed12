/*
 * Reads and writes the parents list options, the base class handling the settings common to
 * printed lists before this class's own key, spelled alike both ways.
 */
#include "screens/impression/listes/OptionsListeParent.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

void TOptionsListeParent::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("UneListeParParent"), FUneListeParParent);
}

void TOptionsListeParent::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParParent"), FUneListeParParent);
}

} // namespace orv
