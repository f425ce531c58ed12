/*
 * Copies the unsigned elements out and in as a whole, compares two arrays position by position,
 * and sets the options of the derived array. The storage can be longer than the element count, so
 * the code is bounded by FNombreElements.
 */
#include "values/types/ArrayOfCardinal.h"

namespace orv {

std::vector<uint32_t> TArrayOfCardinal::Items() const
{
    return std::vector<uint32_t>(FElements.begin(), FElements.begin() + FNombreElements);
}

void TArrayOfCardinal::SetItems(const std::vector<uint32_t>& AValeurs)
{
    Vider();
    FElements = QList<uint32_t>(AValeurs.begin(), AValeurs.end());
    FNombreElements = static_cast<int32_t>(AValeurs.size());
    // The values arrive in the caller's order, so an earlier sort no longer describes them.
    FTrie = false;
}

bool TArrayOfCardinal::MemesValeursQue(const TArrayOfCardinal* ATableau) const
{
    if (!ATableau || ATableau->FNombreElements != FNombreElements)
        return false;
    for (int32_t i = 0; i < FNombreElements; ++i)
        if (FElements[i] != ATableau->FElements[i])
            return false;
    return true;
}

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie)
{
    SetTaille(0);
    SetIncrementTaille(100);
    // The order matters: refusing duplicates turns sorting on, and turning sorting off allows
    // duplicates again. (false, false) therefore ends unsorted with duplicates allowed.
    SetDoublonsAutorises(AAvecDoublons);
    SetToujoursTrie(AToujoursTrie);
}

// The meta-classes of the classes of ArrayOfCardinal.h, made here once.
ORV_META_CLASSE_DEFINIE(TArrayOfCardinal, TCustomArray)
ORV_META_CLASSE_DEFINIE(TArrayOfNumero, TArrayOfCardinal)

} // namespace orv
