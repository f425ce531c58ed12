/*
 * Loads and saves the module print options: both directions handle the common list options first,
 * then the per-module flag under one shared key.
 */
#include "screens/impression/rapports/OptionsListeModules.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

void TOptionsListeModules::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("UneListeParModule"), FUneListeParModule);
}

void TOptionsListeModules::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParModule"), FUneListeParModule);
}

} // namespace orv
