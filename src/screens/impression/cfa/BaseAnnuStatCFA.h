#pragma once
// The rows and columns of the teachers' annual statutory base print: civility, name and first
// name, then the eleven quota figures under one heading (annual contribution, months, monthly
// quota, calculation mode, T1, status, coefficient, theoretical T2, T3, weekly and per-cycle T1
// maxima), as the statutory-base display writes them. Without the right to consult teachers'
// occupations only the civility and the names are filled. With the user's actualised values,
// the contribution is the actualised one, and T1, T2 and T3 too outside the apprenticeship-centre
// mode (in that mode they are the teacher's own).
//
//   TTableImpressionBaseAnnuStat table;
//   RemplirTableBaseAnnuStat(table, monde, TypeChoixDonneesImp::impTout);
//   imprimable.Init(table, ColonnesBaseAnnuStat(monde.Colonnes()));
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/ColonnesFixesCFA.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionCFA;
class TCatalogueColonnes;
enum class TypeChoixDonneesImp : uint8_t;

struct TypeImpressionBaseAnnuStat
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurCFA Marqueur = TypeMarqueurCFA::Vide;
    QString StrCiv, StrPrenom, StrNom, StrApportAnnuel, StrNbMois, StrQteMensuelle, StrModeCalcul, StrT1, StrStatut,
        StrCoeff, StrT2Th, StrT3, StrT1MaxHebdo, StrT1MaxCycle;
};

using TTableImpressionBaseAnnuStat = TTableLignesImpression<TypeImpressionBaseAnnuStat>;

// One row per teacher of the data choice that the base still holds, in the teacher list's order.
void RemplirTableBaseAnnuStat(TTableImpressionBaseAnnuStat& ATable, IMondeImpressionCFA& AMonde,
                              TypeChoixDonneesImp AChoix);

// The fourteen columns (weights summing to 2030), their titles those of the user's column
// catalogue of the teachers' print.
std::vector<TColonneFixeCFA<TypeImpressionBaseAnnuStat>> ColonnesBaseAnnuStat(const TCatalogueColonnes& ACatalogue);

} // namespace orv
