/*
 * Both entry points share one helper, which turns the selection into ranks of the base's index and
 * picks the ARang-th smallest. One then maps that rank back to a student number; the other moves
 * the table's shared cursor.
 */
#include "screens/listes/eleves/SelectionEleves.h"

#include "domain/eleves/Eleve.h"
#include "timetable/base/BaseXiOV.h"

#include <set>

namespace orv {

namespace {

// The rank in the order by name, first name and date of birth of the ARang-th selected student;
// 0 when there is none.
uint32_t RangAlphabetique(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, uint32_t ARang)
{
    // Ranks start at 1, so 0 has no answer.
    if (ARang == 0 || ASelection.size() < ARang)
        return 0;
    auto* index = ABase.XiEleve()->FIndexParNomPrenomEtDateNaissance;
    std::set<uint32_t> rangs;
    for (const uint32_t e : ASelection)
        if (const uint32_t r = index->RangDuNumero(e); r != 0)
            rangs.insert(r);
    // Checked again because duplicates collapse in the set and unindexed students are skipped: {5,
    // 5} has size 2 but one rank.
    if (rangs.size() < ARang)
        return 0;
    // The set ascends: ranks {4, 9, 17} with ARang 2 give 9.
    return *std::next(rangs.begin(), ARang - 1);
}

} // namespace

uint32_t NumeroEleveSelectionneDeRang(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, uint32_t ARang)
{
    const uint32_t rang = RangAlphabetique(ABase, ASelection, ARang);
    return rang == 0 ? 0 : ABase.XiEleve()->FIndexParNomPrenomEtDateNaissance->NumeroDuRang(rang);
}

bool AccederEleveSelectionneDeRang(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, uint32_t ARang)
{
    const uint32_t rang = RangAlphabetique(ABase, ASelection, ARang);
    TXiEleve* eleves = ABase.XiEleve();
    return rang != 0 && eleves->_Courant()->AccederParRang(eleves->FIndexParNomPrenomEtDateNaissance, rang);
}

} // namespace orv
