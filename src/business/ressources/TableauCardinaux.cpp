/*
 * Keeps article numbers in a vector while offering positions that count from 1, and converts them
 * at each access. Range checks come before any change, so a refused call leaves the content alone.
 * Additions go through one growth step when the count reaches the table's own capacity, and that
 * capacity is written in a single place. Sorting works directly on the vector with positions from
 * 0.
 */
#include "business/ressources/TableauCardinaux.h"

#include "business/ressources/Messages.h"

#include <utility>

namespace orv {

void TTableauCardinaux::VerifierIndice(int32_t AIndex) const
{
    if (AIndex < 1 || AIndex > Count())
        throw ETableauCardinauxError(ressources::MsgIndiceListeHorsLimites(AIndex));
}

// The step depends on the capacity before growth: 8 gives 12, 12 gives 28, and 76 adds 19 to give
// 95. The bound is checked by SetCapacity.
void TTableauCardinaux::AugmenterCapacite()
{
    int32_t pas = 4;
    if (FCapacite > 64)
        pas = FCapacite / 4;
    else if (FCapacite > 8)
        pas = 16;
    SetCapacity(FCapacite + pas);
}

void TTableauCardinaux::SetCapacity(int32_t ACapacite)
{
    if (ACapacite < Count() || ACapacite > MaxElements)
        throw ETableauCardinauxError(ressources::MsgCapaciteListeHorsLimites(ACapacite));
    if (ACapacite == FCapacite)
        return;
    // Reserving never shrinks a vector, so a decrease needs the request below. That request is not
    // binding in the standard library, which is why fullness is judged by FCapacite and not by the
    // vector.
    FElements.reserve(size_t(ACapacite));
    if (ACapacite < int32_t(FElements.capacity()))
        FElements.shrink_to_fit();
    FCapacite = ACapacite;
}

void TTableauCardinaux::SetCount(int32_t ACount)
{
    if (ACount < 0 || ACount > MaxElements)
        throw ETableauCardinauxError(ressources::MsgCompteListeHorsLimites(ACount));
    if (ACount > FCapacite)
        SetCapacity(ACount);
    // Lowering the count cuts the last elements and keeps the capacity; raising it fills the new
    // slots with 0.
    FElements.resize(size_t(ACount), 0);
}

uint32_t TTableauCardinaux::GetElement(int32_t AIndex) const
{
    VerifierIndice(AIndex);
    return FElements[size_t(AIndex - 1)];
}

void TTableauCardinaux::SetElement(int32_t AIndex, uint32_t AValeur)
{
    VerifierIndice(AIndex);
    FElements[size_t(AIndex - 1)] = AValeur;
}

int32_t TTableauCardinaux::Add(uint32_t AValeur)
{
    if (Count() == FCapacite)
        AugmenterCapacite();
    FElements.push_back(AValeur);
    return Count();
}

void TTableauCardinaux::Insert(int32_t AIndex, uint32_t AValeur)
{
    if (AIndex < 1 || AIndex > Count() + 1)
        throw ETableauCardinauxError(ressources::MsgIndiceListeHorsLimites(AIndex));
    if (Count() == FCapacite)
        AugmenterCapacite();
    FElements.insert(FElements.begin() + (AIndex - 1), AValeur);
}

void TTableauCardinaux::Delete(int32_t AIndex)
{
    VerifierIndice(AIndex);
    FElements.erase(FElements.begin() + (AIndex - 1));
}

void TTableauCardinaux::Exchange(int32_t AIndex1, int32_t AIndex2)
{
    VerifierIndice(AIndex1);
    VerifierIndice(AIndex2);
    std::swap(FElements[size_t(AIndex1 - 1)], FElements[size_t(AIndex2 - 1)]);
}

void TTableauCardinaux::Move(int32_t ACourant, int32_t ANouveau)
{
    if (ACourant == ANouveau)
        return;
    // The target is checked before the deletion; otherwise a bad target would raise in Insert with
    // the element already lost. The reading of the source likewise checks ACourant in time.
    VerifierIndice(ANouveau);
    const uint32_t element = GetElement(ACourant);
    Delete(ACourant);
    // After the deletion the count is one less, so the old last position is now Count + 1, which
    // Insert accepts: moving 1 to 5 among five elements puts it last.
    Insert(ANouveau, element);
}

int32_t TTableauCardinaux::IndexOf(uint32_t AValeur) const
{
    for (size_t i = 0; i < FElements.size(); ++i)
        if (FElements[i] == AValeur)
            return int32_t(i + 1);
    return -1;
}

int32_t TTableauCardinaux::Remove(uint32_t AValeur)
{
    const int32_t position = IndexOf(AValeur);
    if (position >= 1)
        Delete(position);
    return position;
}

TTableauCardinaux& TTableauCardinaux::Expand()
{
    if (Count() == FCapacite)
        AugmenterCapacite();
    return *this;
}

void TTableauCardinaux::Clear()
{
    // Emptied first, because SetCapacity refuses a capacity below the count.
    FElements.clear();
    SetCapacity(0);
}

void TTableauCardinaux::Sort(const TComparaison& AComparer)
{
    if (Count() > 0)
        TriRapide(0, Count() - 1, AComparer);
}

// Quick sort on the middle element; recursion on the left part, the loop on the right one, so
// the depth stays bounded by the left parts.
void TTableauCardinaux::TriRapide(int32_t AGauche, int32_t ADroite, const TComparaison& AComparer)
{
    while (AGauche < ADroite) {
        int32_t i = AGauche;
        int32_t j = ADroite;
        // The pivot is copied, as the swaps below may move the element it came from.
        const uint32_t pivot = FElements[size_t((AGauche + ADroite) / 2)];
        do {
            while (AComparer(FElements[size_t(i)], pivot) < 0)
                ++i;
            while (AComparer(FElements[size_t(j)], pivot) > 0)
                --j;
            // Equal positions are swapped too, harmlessly, so that both indexes pass each other
            // and the loop ends.
            if (i <= j) {
                std::swap(FElements[size_t(i)], FElements[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (AGauche < j)
            TriRapide(AGauche, j, AComparer);
        AGauche = i;
    }
}

} // namespace orv
