/*
 * Loads and saves the one option this print adds, the split into one list per group, after the
 * base class has handled the keys shared by every list. Both directions use the same key constant.
 */
#include "screens/impression/absences/OptionsAppelsNonFaits.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString CleUneListeParRessource = QStringLiteral("UneListeParRessource");

} // namespace

void TOptionsAppelsNonFaits::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, CleUneListeParRessource, FUneListeParRessource);
}

void TOptionsAppelsNonFaits::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, CleUneListeParRessource, FUneListeParRessource);
}

} // namespace orv
