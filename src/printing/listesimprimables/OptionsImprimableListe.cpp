/*
 * Sets the starting title options of a printed list, then loads and saves them under dotted keys,
 * after the base class has handled the common ones.
 */
#include "printing/listesimprimables/OptionsImprimableListe.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

TOptionsImprimableListe::TOptionsImprimableListe()
{
    Titre.clear();
    RenduTitre.MargeTitre.SetVertical(0.5L);
}

void TOptionsImprimableListe::LireProps(const TProprietes& AProps)
{
    TOptionsImprimable::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("TitrePage.Titre"), Titre);
    LireOptionImp(AProps, QStringLiteral("TitrePage.AvecTitre"), AvecTitre);
    LireOptionImp(AProps, QStringLiteral("AutoriserSautPageAnticipe"), AutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimable::EcrireProps(AProps);
    // The branch is created before the two keys written under it; AutoriserSautPageAnticipe lies
    // outside that branch.
    CreerSousArbreImp(AProps, QStringLiteral("TitrePage"));
    EcrireOptionImp(AProps, QStringLiteral("TitrePage.Titre"), Titre);
    EcrireOptionImp(AProps, QStringLiteral("TitrePage.AvecTitre"), AvecTitre);
    EcrireOptionImp(AProps, QStringLiteral("AutoriserSautPageAnticipe"), AutoriserSautPageAnticipe);
}

} // namespace orv
