/*
 * Keeps the rows in a vector, with a map from resource number to position, and ranks them by
 * sorting lists of indexes, so the rows never move and the map stays right. The order by total
 * reads fields that CompleterArticles fills, so it must run again after a total or a parent
 * changes.
 */
#include "screens/occupation/calcul/AffichageOccupation.h"

#include "platform/rtl/Locale.h"

#include <algorithm>
#include <numeric>

namespace orv {

namespace {

// Case-insensitive comparison of the user texts, -1, 0 or 1.
int Comparer(const QString& A, const QString& B)
{
    const int c = CompareTextFr(A, B);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ComparerEntiers(int32_t A, int32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace

// Adding a row may reallocate the vector: a reference or pointer to a row obtained earlier must
// not be used after a new one is created.
TypeAffOccupation& TAffichageOccupation::Ajouter(uint32_t ANumeroRessource)
{
    if (TypeAffOccupation* l = GetArticleDeNumeroRessource(ANumeroRessource))
        return *l;
    // The size before the append is the new row's index.
    FParRessource.emplace(ANumeroRessource, uint32_t(FLignes.size()));
    TypeAffOccupation& l = FLignes.emplace_back();
    l.NumeroRessource = ANumeroRessource;
    // A row is its own parent until the caller sets another, which makes it count as a class.
    l.NumeroRessourceMere = ANumeroRessource;
    return l;
}

TypeAffOccupation* TAffichageOccupation::GetArticleDeNumeroRessource(uint32_t ANumeroRessource)
{
    const auto it = FParRessource.find(ANumeroRessource);
    return it == FParRessource.end() ? nullptr : &FLignes[it->second];
}

const TypeAffOccupation* TAffichageOccupation::GetArticleDeNumeroRessource(uint32_t ANumeroRessource) const
{
    const auto it = FParRessource.find(ANumeroRessource);
    return it == FParRessource.end() ? nullptr : &FLignes[it->second];
}

void TAffichageOccupation::CompleterArticles()
{
    for (TypeAffOccupation& l : FLignes) {
        // A parent without a row is treated like no parent. With a class total of 20 and a part
        // total of 8, the part gets 20 and 8, the class 20 and -1.
        const TypeAffOccupation* mere =
            l.NumeroRessourceMere != l.NumeroRessource ? GetArticleDeNumeroRessource(l.NumeroRessourceMere) : nullptr;
        if (mere) {
            l.TotalRessourceMere = mere->Total;
            l.TotalRessourceFille = l.Total;
        } else {
            l.TotalRessourceMere = l.Total;
            l.TotalRessourceFille = -1;
        }
    }
}

std::vector<uint32_t> TAffichageOccupation::IndexParNom() const
{
    std::vector<uint32_t> rangs(FLignes.size());
    std::iota(rangs.begin(), rangs.end(), 0u);
    // Stable, so rows equal on all five keys stay in creation order.
    std::stable_sort(rangs.begin(), rangs.end(), [this](uint32_t a, uint32_t b) {
        const TypeAffOccupation& A = FLignes[a];
        const TypeAffOccupation& B = FLignes[b];
        for (int c : {Comparer(A.ValeurTriPromo1, B.ValeurTriPromo1), Comparer(A.ValeurTriPromo2, B.ValeurTriPromo2),
                      Comparer(A.ValeurTriPartition, B.ValeurTriPartition), Comparer(A.ValeurTriTD1, B.ValeurTriTD1),
                      Comparer(A.ValeurTriTD2, B.ValeurTriTD2)})
            if (c != 0)
                return c < 0;
        return false;
    });
    return rangs;
}

std::vector<uint32_t> TAffichageOccupation::IndexParTotal() const
{
    std::vector<uint32_t> rangs(FLignes.size());
    std::iota(rangs.begin(), rangs.end(), 0u);
    std::stable_sort(rangs.begin(), rangs.end(), [this](uint32_t a, uint32_t b) {
        const TypeAffOccupation& A = FLignes[a];
        const TypeAffOccupation& B = FLignes[b];
        // The class total leads, then the class names, so that two classes with equal totals don't
        // mix their parts. The part total comes next: the class's -1 puts it ahead of parts whose
        // totals are 0 or more.
        for (int c : {ComparerEntiers(A.TotalRessourceMere, B.TotalRessourceMere),
                      Comparer(A.ValeurTriPromo1, B.ValeurTriPromo1), Comparer(A.ValeurTriPromo2, B.ValeurTriPromo2),
                      Comparer(A.ValeurTriPartition, B.ValeurTriPartition),
                      ComparerEntiers(A.TotalRessourceFille, B.TotalRessourceFille),
                      Comparer(A.ValeurTriTD1, B.ValeurTriTD1), Comparer(A.ValeurTriTD2, B.ValeurTriTD2)})
            if (c != 0)
                return c < 0;
        return false;
    });
    return rangs;
}

std::vector<uint32_t> TAffichageOccupation::GetIndexParRang() const
{
    // The match is exact; an empty or unknown column falls back to names.
    return FColTri == QStringLiteral("Total") ? IndexParTotal() : IndexParNom();
}

} // namespace orv
