/*
 * Pairs are kept per class in two mirrored maps, so a single lookup on either side tells whether a
 * number is taken. Ajouter writes both maps or neither; reads need the direct one alone.
 */
#include "selftest/comparaison/TranslateurReference.h"

namespace orv {

bool TAssociationReferences::Ajouter(uint32_t ARefSrc, uint32_t ARefDest)
{
    // With 4 -> 9 stored, (4, 7) stops at the first test and (5, 9) at the second; giving (4, 9)
    // again is refused too.
    if (FDictDirect.count(ARefSrc) != 0 || FDictReverse.count(ARefDest) != 0)
        return false;
    FDictDirect.emplace(ARefSrc, ARefDest);
    FDictReverse.emplace(ARefDest, ARefSrc);
    return true;
}

bool TAssociationReferences::Destination(uint32_t ARefSrc, uint32_t& ARefDest) const
{
    const auto it = FDictDirect.find(ARefSrc);
    if (it == FDictDirect.end())
        return false;
    ARefDest = it->second;
    return true;
}

bool TTranslateurReference::AjouterReference(TClasse AClass, uint32_t ARefSrc, uint32_t ARefDest)
{
    return FDict[AClass].Ajouter(ARefSrc, ARefDest);
}

bool TTranslateurReference::GetReference(TClasse AClass, uint32_t ARefSrc, uint32_t& ARefDest) const
{
    // Destination leaves its output untouched on a miss, hence the reset before the search.
    ARefDest = 0;
    const auto it = FDict.find(AClass);
    return it != FDict.end() && it->second.Destination(ARefSrc, ARefDest);
}

} // namespace orv
