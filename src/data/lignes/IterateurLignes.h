#pragma once
// A walk over a copy of article numbers taken when it is made: rows destroyed meanwhile give
// no article, so a walk survives changes of its table.
//
//   for (TIterateur<TypeLigne> it = index->GetEnumerator(); it.MoveNext();)
//       if (TArticle<TypeLigne>* a = it.Current()) use(a->Contenu);

#include "data/xi/ArticleXi.h"
#include "data/xi/Xi.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

template <class T>
class TIterateur
{
public:
    TIterateur(TXi* ATable, std::vector<uint32_t> ANumeros) : FTable(ATable), FColArticles(std::move(ANumeros)) {}

    // Moves to the next number; false once every copied number has been passed.
    bool MoveNext()
    {
        if (FRangCourant < static_cast<int32_t>(FColArticles.size()))
            ++FRangCourant;
        return FRangCourant < static_cast<int32_t>(FColArticles.size());
    }
    // The article of the current number; none before the first MoveNext, after the end, or
    // when that number no longer has an article.
    TArticle<T>* Current() const
    {
        if (FRangCourant < 0 || FRangCourant >= static_cast<int32_t>(FColArticles.size()))
            return nullptr;
        return static_cast<TArticle<T>*>(FTable->GetArticle_Untyped(FColArticles[size_t(FRangCourant)]));
    }
    int32_t Count() const { return static_cast<int32_t>(FColArticles.size()); }

private:
    TXi* FTable;
    std::vector<uint32_t> FColArticles;
    int32_t FRangCourant = -1;
};

} // namespace orv
