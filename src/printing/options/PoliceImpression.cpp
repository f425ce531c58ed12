/*
 * Converts a print font's sizes from points to pixels through the current converter, and stores
 * the font under a key prefix. The pixel sizes need a published converter; reading and writing do
 * not.
 */
#include "printing/options/PoliceImpression.h"

#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

namespace orv {

int32_t TPoliceImpression::TailleSouhaiteeEnPixels(int32_t ADelta) const
{
    // The delta is in points and is added before the conversion: 8 + 4 points give 100 pixels at
    // 600 per inch.
    return DonnerConvertisseurCourant().PicasEnPixelsY(TailleSouhaitee + ADelta);
}

int32_t TPoliceImpression::TailleMinEnPixels() const
{
    return DonnerConvertisseurCourant().PicasEnPixelsY(TailleMin);
}

void TPoliceImpression::LireProps(const TProprietes& AProps, const QString& APrefixe)
{
    LireOptionImp(AProps, CleOptionImp(APrefixe, "TailleSouhaitee"), TailleSouhaitee);
    LireOptionImp(AProps, CleOptionImp(APrefixe, "TailleMin"), TailleMin);
    LireOptionImp(AProps, CleOptionImp(APrefixe, "Nom"), Nom);
}

void TPoliceImpression::EcrireProps(TProprietes& AProps, const QString& APrefixe) const
{
    // An empty prefix puts the keys at the top of the tree, where no sub-tree is needed.
    if (!APrefixe.isEmpty())
        CreerSousArbreImp(AProps, APrefixe);
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "TailleSouhaitee"), TailleSouhaitee);
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "TailleMin"), TailleMin);
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "Nom"), Nom);
}

} // namespace orv
