#pragma once
// The rows of a row table that one of its indexes keeps together: those from the first at or
// after a mask row, for as long as they match it (the index sorts them on what the mask sets),
// and, over the index of the rows' relations, the rows of one relation.
//
//   for (TArticle<T>* a : ArticlesALaSuite(*IndexMembresGroupe, masque,
//                                          [&](const T& L) { return L.FNumeroGroupeDeSalle == AGroupe; }))
//       ...
//
// Threads: the user-interface thread only.

#include "data/lignes/IndexTable.h"

#include <cstdint>
#include <vector>

namespace orv {

template <class T, class FMeme>
std::vector<TArticle<T>*> ArticlesALaSuite(TIndexTable<T>& AIndex, const T& AMasque, FMeme AMeme)
{
    std::vector<TArticle<T>*> r;
    for (uint32_t rang = AIndex.RangDuContenu(AMasque); rang >= 1 && rang <= AIndex.Count(); ++rang) {
        TArticle<T>* a = AIndex.ArticleDuRang(rang);
        if (!AMeme(a->Contenu))
            break;
        r.push_back(a);
    }
    return r;
}

// The rows of that relation (none for relation 0), over the index sorted on the rows' relations.
template <class T>
std::vector<TArticle<T>*> LignesDeRelationDans(TIndexTable<T>& AIndex, uint32_t ARelation)
{
    if (ARelation == 0)
        return {};
    T masque;
    masque.NumeroRelationRessources = ARelation;
    return ArticlesALaSuite(AIndex, masque, [ARelation](const T& L) { return L.NumeroRelationRessources == ARelation; });
}

} // namespace orv
