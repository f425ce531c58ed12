/*
 * Reads and writes the two cursus options after those of the base list, under the same keys both
 * ways. A key changed in one method must be changed in the other and in Cases(), or the saved
 * value is no longer found.
 */
#include "screens/impression/cursus/OptionsListeCursus.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

void TOptionsListeCursus::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("UneListeParCursus"), FUneListeParCursus);
    LireOptionImp(AProps, QStringLiteral("UnePromotionParLigne"), FUnePromotionParLigne);
}

void TOptionsListeCursus::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParCursus"), FUneListeParCursus);
    EcrireOptionImp(AProps, QStringLiteral("UnePromotionParLigne"), FUnePromotionParLigne);
}

} // namespace orv
