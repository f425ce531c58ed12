/*
 * Sizes the printed walk to the number of students and turns the current row plus an offset into a
 * student number.
 */
#include "screens/impression/absences/ListeFeuillePresence.h"

#include <utility>

namespace orv {

// The base is initialised first, so the size is read before the vector is moved.
TListeFeuillePresence::TListeFeuillePresence(const TSeanceFeuillePresence& ASeance, std::vector<uint32_t> AEleves)
    : TListe(int32_t(AEleves.size())), FSeance(ASeance), FListeEleves(std::move(AEleves))
{
}

bool TListeFeuillePresence::GetEleveDecale(int32_t ADecalage, uint32_t& ANumeroEleve) const
{
    // In 64 bits the sum cannot overflow; with 30 students, row 28 and offset 2 give 30, which is
    // refused.
    const int64_t position = int64_t(IndiceParcoursVertical) + ADecalage;
    if (position < 0 || position >= int64_t(FListeEleves.size()))
        return false;
    ANumeroEleve = FListeEleves[size_t(position)];
    return true;
}

} // namespace orv
