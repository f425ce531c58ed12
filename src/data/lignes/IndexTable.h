#pragma once
// An index of a table of display rows over a comparison of two rows, optionally restricted to
// the rows a filter accepts, optionally reversed, and that can be switched off (an inactive
// index holds no row). Rows that compare equal keep the order of their article numbers, in a
// reversed index too. The index is a hook of its table, which owns it.
//
// A change of what the comparison or the filter answers (a new sort column, a folded rubric)
// is followed by Recalculer: every row becomes pending and the index sorts again at its next
// read, so a burst of such changes costs one sort.
//
// A comparison that answers as one integer of the rows compares may hand the index that integer
// (DefinirCleEntiere): each entry then holds it in byte order, inverted for a reversed index, and
// sorting and searching compare the entries' bytes instead of reading two rows a comparison
// (rows of a kilobyte and more, spread over memory, leave the caches at tens of thousands).

#include "data/lignes/IterateurLignes.h"
#include "data/lignes/ListeArticles.h"
#include "data/lignes/MethodesLignes.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace orv {

template <class T>
class TIndexTable : public TIndexComparaison<T>
{
    using TMere = TIndexComparaison<T>;

public:
    ORV_META_CLASSE_NOMMEE(TIndexTable, TMere, "TIndexTable")

    TIndexTable(TXi* ATable, bool AUnique, TMethodeComparaison<T> AMethode, TMethodeFiltre<T> AFiltre, bool AReverse)
        : TMere(ATable, &ModeDe, this, nullptr, &ComparerProc, this, nullptr, QList<TInfoChamp*>()),
          FUnique(AUnique), FReverse(AReverse), FMethodecomparaison(std::move(AMethode)), FFiltre(std::move(AFiltre))
    {
    }

    // A new active index registered on its table (which owns it), holding the rows already there.
    static TIndexTable* Creer(TXi* ATable, bool AUnique, TMethodeComparaison<T> AMethode, TMethodeFiltre<T> AFiltre,
                              bool AReverse)
    {
        return TIndexComparaison_::Enregistrer(
            FairePossede<TIndexTable>(ATable, AUnique, std::move(AMethode), std::move(AFiltre), AReverse));
    }

    bool Enabled() const { return FActif; }
    // Nothing when unchanged; on: every row is placed again; off: the index empties.
    void SetEnabled(bool AValeur)
    {
        if (AValeur == FActif)
            return;
        FActif = AValeur;
        Recalculer();
    }
    bool Reverse() const { return FReverse; }
    bool Unique() const { return FUnique; }

    int32_t Comparer(const T& AValeur1, const T& AValeur2) const
    {
        if (&AValeur1 == &AValeur2)
            return 0;
        const int32_t r = FMethodecomparaison(AValeur1, AValeur2);
        return FReverse ? -r : r;
    }
    bool ConcerneIndex(const T& AValeur) const { return !FFiltre || FFiltre(AValeur); }

    // Every row of the table offered again, its membership asked anew: the index sorts at its
    // next read. (A unique index keeps the first of the rows whose keys now repeat.)
    void Recalculer()
    {
        // Off, it holds no row: no need to ask each one.
        if (!FActif)
            this->Vider();
        else
            this->ReindexerArticles();
    }

    // The integer the comparison compares, and nothing else (none: the rows are compared);
    // every row is offered again.
    void DefinirCleEntiere(TMethodeCleEntiere<T> ACle)
    {
        FCleEntiere = std::move(ACle);
        this->DefinirCleArticles(FCleEntiere ? &CleProc : nullptr, this);
    }

    uint32_t Count() { return this->NombreArticles(); }

    using TMere::ArticleDuRang;
    // The row at a rank (from 1, in index order); none outside 1 .. Count.
    TArticle<T>* ArticleDuRang(uint32_t ARang)
    {
        return static_cast<TArticle<T>*>(this->Xi()->GetArticle_Untyped(this->NumeroDuRang(ARang)));
    }
    // The rank of a row; 0 for none or a row outside the index.
    uint32_t RangArticle(const TArticle<T>* AArticle)
    {
        return AArticle ? this->RangDuNumero(AArticle->FNumero) : 0;
    }
    // The rank at which a row equal to AValeur stands or would stand.
    uint32_t RangDuContenu(const T& AValeur)
    {
        bool trouve = false;
        return this->ChercherRang(&AValeur, 0, trouve);
    }
    // That rank when an equal row exists, 0 otherwise.
    uint32_t RangExactDuContenu(const T& AValeur)
    {
        bool trouve = false;
        const uint32_t rang = this->ChercherRang(&AValeur, 0, trouve);
        return trouve ? rang : 0;
    }
    // The number of the first row equal to AValeur (0 when none).
    bool TrouverNumeroArticle(const T& AValeur, uint32_t& ANumeroTrouve)
    {
        ANumeroTrouve = this->TrouverNumero_(&AValeur, 0);
        return ANumeroTrouve != 0;
    }
    TArticle<T>* TrouverArticle(const T& AValeur)
    {
        return static_cast<TArticle<T>*>(this->Xi()->GetArticle_Untyped(this->TrouverNumero_(&AValeur, 0)));
    }
    // Also copies the row found (AValeurTrouvee emptied when none).
    bool TrouverNumeroEtContenu(const T& AValeur, uint32_t& ANumeroTrouve, T& AValeurTrouvee)
    {
        ANumeroTrouve = this->TrouverNumero_(&AValeur, 0);
        return this->Xi()->TryGet_Untyped(ANumeroTrouve, &AValeurTrouvee);
    }

    // A walk over a copy of the index's numbers in rank order.
    TIterateur<T> GetEnumerator() { return TIterateur<T>(this->Xi(), this->NumerosArticles()); }
    // A new list of the index's rows in rank order, registered on the table (the caller
    // calls Liberer).
    TListeArticles<T>* CopieListeArticles()
    {
        TListeArticles<T>* liste = TListeArticles<T>::Creer(this->Xi());
        for (uint32_t n : this->NumerosArticles())
            liste->AjouterNumero(n);
        return liste;
    }

private:
    static int32_t ComparerProc(const void* AData, const void* A, const void* B, int32_t)
    {
        return static_cast<const TIndexTable*>(AData)->Comparer(*static_cast<const T*>(A), *static_cast<const T*>(B));
    }
    // The integer big-endian with its sign bit flipped, so that bytes compare as the values;
    // every bit inverted for a reversed index (eight bytes each: no key begins another).
    static void CleProc(const void* AData, const void* AContenu, uint8_t* ACle)
    {
        static_assert(TEntreeIndexXi::cTailleCle >= 8, "an entry holds the eight bytes");
        const auto* index = static_cast<const TIndexTable*>(AData);
        uint64_t v = uint64_t(index->FCleEntiere(*static_cast<const T*>(AContenu))) ^ (uint64_t(1) << 63);
        if (index->FReverse)
            v = ~v;
        for (int32_t i = 0; i < 8; ++i)
            ACle[i] = uint8_t(v >> (56 - 8 * i));
    }
    static TypeModeIndexation ModeDe(const void* AData, const void* AContenu)
    {
        const auto* index = static_cast<const TIndexTable*>(AData);
        if (!index->FActif || !index->ConcerneIndex(*static_cast<const T*>(AContenu)))
            return TypeModeIndexation::modeNonIndexe;
        return index->FUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    }

    bool FUnique;
    bool FReverse;
    TMethodeComparaison<T> FMethodecomparaison;
    TMethodeFiltre<T> FFiltre;
    TMethodeCleEntiere<T> FCleEntiere;
    bool FActif = true;
};

} // namespace orv
