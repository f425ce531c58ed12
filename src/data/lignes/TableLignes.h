#pragma once
// The table of display rows that every list keeps: one article per line, a row record T with
// value semantics. The list never sorts the business tables itself; it asks its table for the
// rows of its indexes. Table<T> is a private in-memory table (numbers from 1, holes reused
// first, transactions) with the creation of its indexes and the typed operations lists use.
//
//   Table<TypeLigne> lignes;
//   TIndexTable<TypeLigne>* tri = lignes.CreerIndex(false, comparer);
//   TListeArticles<TypeLigne>* selection = TListeArticles<TypeLigne>::Creer(&lignes);
//   selection->Ajouter(lignes.CreerArticle(ligne));
//
// The table owns its indexes and the article lists still registered on it.

#include "data/lignes/IndexTable.h"
#include "data/lignes/ListeArticles.h"
#include "data/lignes/MethodesLignes.h"
#include "data/xi/XiType.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

template <class T>
class Table : public TXiT<T>
{
    using TMere = TXiT<T>;

public:
    ORV_META_CLASSE_NOMMEE(Table, TMere, "Table")

    // Every row gone (the indexes and lists follow).
    void Clear() { this->Vider(); }

    // A new active index over the comparison, without filter.
    TIndexTable<T>* CreerIndex(bool AUnique, TMethodeComparaison<T> AMethode, bool AReverse = false)
    {
        return TIndexTable<T>::Creer(this, AUnique, std::move(AMethode), nullptr, AReverse);
    }
    // The same holding only the rows the filter accepts.
    TIndexTable<T>* CreerIndexPartiel(bool AUnique, TMethodeComparaison<T> AMethode, TMethodeFiltre<T> AFiltre,
                                      bool AReverse = false)
    {
        return TIndexTable<T>::Creer(this, AUnique, std::move(AMethode), std::move(AFiltre), AReverse);
    }

    // Every row in number order.
    TypeIter<T> GetEnumerator() { return this->Articles(); }

    // Copies the row (AValeur emptied when there is none).
    void Get(uint32_t ANumero, T& AValeur) const { this->TryGet_Untyped(ANumero, &AValeur); }
    using TMere::Get;

    // A row with a copy of AValeur, at the first hole or after the last number; none when the
    // table refused it.
    TArticle<T>* CreerArticle(const T& AValeur) { return this->GetArticle(this->CreerArticle_Untyped(&AValeur)); }

    // Replaces a row's content (its indexes place it again): its number, 0 for no article or a
    // refusal.
    uint32_t ModifierArticle(const TArticle<T>* AArticle, const T& AValeur)
    {
        return AArticle ? ModifierArticle(AArticle->FNumero, AValeur) : 0;
    }
    uint32_t ModifierArticle(uint32_t ANumero, const T& AValeur)
    {
        return ANumero != 0 && this->ModifierArticle_Untyped(ANumero, &AValeur) ? ANumero : 0;
    }

    using TMere::DetruireArticle;
    // Destroys a row: its number becomes a hole, every index and list is told.
    bool DetruireArticle(const TArticle<T>* AArticle) { return AArticle && this->DetruireArticle(AArticle->FNumero); }

    // The rows of the given numbers that exist and that the filter accepts (every one without
    // a filter), sorted by the comparison, equal rows by number.
    std::vector<uint32_t> TrierNumeros(const std::vector<uint32_t>& ANumeros, const TMethodeComparaison<T>& AComparaison,
                                       const TMethodeFiltre<T>& AFiltre = nullptr)
    {
        // Each row is looked up once and the sort compares the rows themselves: going back to
        // the table for both rows of every comparison, through untyped calls, cost more than
        // the comparisons once the rows no longer fit in the cache (tens of thousands of lines).
        std::vector<std::pair<const T*, uint32_t>> lignes;
        lignes.reserve(ANumeros.size());
        for (const uint32_t n : ANumeros)
            if (const TArticle<T>* a = this->GetArticle(n); a && (!AFiltre || AFiltre(a->Contenu)))
                lignes.emplace_back(&a->Contenu, n);
        if (AComparaison && lignes.size() > 1)
            std::sort(lignes.begin(), lignes.end(), [&AComparaison](const auto& A, const auto& B) {
                const int32_t c = AComparaison(*A.first, *B.first);
                return c != 0 ? c < 0 : A.second < B.second;
            });
        std::vector<uint32_t> numeros;
        numeros.reserve(lignes.size());
        for (const auto& l : lignes)
            numeros.push_back(l.second);
        return numeros;
    }
};

} // namespace orv
