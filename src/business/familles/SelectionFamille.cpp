/*
 * Keeps two maps from a rubric to a set of numbers, one for articles and one for partitions. The
 * public methods pick a map and pass it to the shared helpers Lire, Ajouter and Rubriques, so both
 * sides behave alike.
 */
#include "business/familles/SelectionFamille.h"

namespace orv {

EnsembleCardinal TSelectionFamille::Lire(const TDictionnaireRubriques& ADict, uint32_t ARubrique)
{
    // Looked up with find because operator[] would insert an empty set, and the rubric would then
    // appear in the lists and make EstVide false.
    const auto it = ADict.find(ARubrique);
    EnsembleCardinal r;
    if (it != ADict.end())
        r.Affecter(it->second);
    return r;
}

void TSelectionFamille::Ajouter(TDictionnaireRubriques& ADict, uint32_t ARubrique, uint32_t ANumero)
{
    // In place: the set is shared on copy, so adding to a copy would duplicate the rubric's whole
    // set at every article and make selecting all the rows of a large rubric quadratic.
    ADict[ARubrique].Ajouter(ANumero);
}

TCardinalDynArray TSelectionFamille::Rubriques(const TDictionnaireRubriques& ADict)
{
    TCardinalDynArray r;
    r.reserve(ADict.size());
    // The map yields its keys in ascending order, but the interface does not promise this to
    // callers.
    for (const auto& [rubrique, ensemble] : ADict)
        r.push_back(rubrique);
    return r;
}

EnsembleCardinal TSelectionFamille::GetArticlesSelectionnesDeRubrique(uint32_t ANumeroRubrique)
{
    return Lire(FDict, ANumeroRubrique);
}

EnsembleCardinal TSelectionFamille::GetPartitionsSelectionnesDeRubrique(uint32_t ANumeroRubrique)
{
    return Lire(FDictPartitions, ANumeroRubrique);
}

TCardinalDynArray TSelectionFamille::GetListeRubriques()
{
    return Rubriques(FDict);
}

TCardinalDynArray TSelectionFamille::GetListeRubriquesPartitions()
{
    return Rubriques(FDictPartitions);
}

void TSelectionFamille::AjouterUnArticleALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroArticle)
{
    Ajouter(FDict, ANumeroRubrique, ANumeroArticle);
}

void TSelectionFamille::AjouterUnePartitionALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroPartition)
{
    Ajouter(FDictPartitions, ANumeroRubrique, ANumeroPartition);
}

bool TSelectionFamille::EstVide()
{
    // Testing the maps is enough, since an entry is created just when a number is added to it.
    return FDict.empty() && FDictPartitions.empty();
}

void TSelectionFamille::Vider()
{
    FDict.clear();
    FDictPartitions.clear();
}

IPtr<ISelectionFamille> CreerSelectionFamille()
{
    return CreerPartage<TSelectionFamille>();
}

} // namespace orv
