#pragma once
// The rows and columns of the teachers' annual recap print: name and first name, the annual
// statutory base (total contribution, T1, T2, T3; with the right to consult teachers'
// occupations only) beside the recap of the hours placed over the school year (T1, conventional
// T2, retained T3, A1, available T1 and T3 always written, weekly and annual overtime, A2,
// complementary hours), as the annual-recap display writes them, red where it marks them. The
// figures of each teacher are computed for him whatever display is current, and the base is
// actualised by the user's setting as the recap display actualises it. The weekly-overtime,
// annual-overtime and complementary-hours columns follow the user's recap setting (its elements
// 0, 1 and 2).
//
//   TTableImpressionRecapitulatif table;
//   RemplirTableRecapitulatifAnnuel(table, monde, TypeChoixDonneesImp::impTout);
//   imprimable.Init(table, ColonnesRecapitulatifAnnuel(monde.Listes().RecapitulatifAnnuel(), actualise));
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/ColonnesFixesCFA.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "values/numerique/BitSet.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionCFA;
enum class TypeChoixDonneesImp : uint8_t;

struct TypeImpressionRecapitulatif
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurCFA Marqueur = TypeMarqueurCFA::Vide;
    QString StrPrenom, StrNom;
    QString StrBAS_Total, StrBAS_T1, StrBAS_T2, StrBAS_T3;
    QString StrRFA_T1, StrRFA_T2Conv, StrRFA_T3, StrRFA_A1, StrRFA_T1Dispo, StrRFA_T3Dispo, StrRFA_HSs, StrRFA_HSa,
        StrRFA_A2, StrRFA_HC;
    bool BRed_RFA_T1 = false, BRed_RFA_T1Dispo = false, BRed_RFA_T3Dispo = false, BRed_RFA_HSa = false;
};

using TTableImpressionRecapitulatif = TTableLignesImpression<TypeImpressionRecapitulatif>;

// One row per teacher of the data choice that the base still holds, in the teacher list's order.
void RemplirTableRecapitulatifAnnuel(TTableImpressionRecapitulatif& ATable, IMondeImpressionCFA& AMonde,
                                     TypeChoixDonneesImp AChoix);

// The columns: thirteen always, and those of the recap setting's elements 0, 1 and 2 (weights
// summing to 1900 without them, 2290 with all three); the base's heading is the actualised one
// with AActualise.
std::vector<TColonneFixeCFA<TypeImpressionRecapitulatif>> ColonnesRecapitulatifAnnuel(const BitSet& ARecapitulatif,
                                                                                      bool AActualise);

} // namespace orv
