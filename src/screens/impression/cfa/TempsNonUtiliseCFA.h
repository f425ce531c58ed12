#pragma once
// The rows, columns and printable of the teachers' unused-time print, which its print dialog
// gathers for each run: one line per teacher with the hours realised over the
// realised weeks of the user's realised mode (T1, real T2, T3, A1, Total 1, A2), the gap of real
// over conventional T2 ("- " before a negative one), and the volumes left to do by the user's
// kind of remaining volume (T1, conventional T2, T3, A1, A2; A1 and A2 only for the programmed
// kind). A figure of 0 or less prints an empty cell, a negative remaining volume included.
//
//   TTableImpressionTempsNonUtilise table;
//   RemplirTableTempsNonUtilise(table, monde, TypeChoixDonneesImp::impTout);
//   imprimable.Init(table, ColonnesTempsNonUtilise(mode, genre, semaines, dernierJour));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/cfa/ColonnesFixesCFA.h"
#include "screens/impression/cfa/ImprimableColonnesFixesCFA.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IMondeImpressionCFA;
enum class TypeChoixDonneesImp : uint8_t;

struct TypeImpressionTempsNonUtilise
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurCFA Marqueur = TypeMarqueurCFA::Vide;
    QString StrPrenom, StrNom;
    QString StrCum_T1, StrCum_T2Real, StrCum_T3, StrCum_A1, StrCum_Total1, StrCum_A2;
    QString StrT2Diff;
    QString StrVol_T1, StrVol_T2, StrVol_T3, StrVol_A1, StrVol_A2;
    bool BRedVolT1 = false, BRedVolT2 = false, BRedVolT3 = false, BRedVolA1 = false, BRedVolA2 = false;
};

using TTableImpressionTempsNonUtilise = TTableLignesImpression<TypeImpressionTempsNonUtilise>;
using TImprimableTempsNonUtilise = TImprimableColonnesFixesCFA<TypeImpressionTempsNonUtilise>;

// One row per teacher of the data choice that the base still holds, in the teacher list's order,
// by the user's kind of remaining volume.
void RemplirTableTempsNonUtilise(TTableImpressionTempsNonUtilise& ATable, IMondeImpressionCFA& AMonde,
                                 TypeChoixDonneesImp AChoix);

// The fourteen columns (weights summing to 2030) under the realised heading of that mode (the
// last working day of the last week shown for the mode of the weeks shown; empty with none) and
// the remaining-volume heading of that kind.
std::vector<TColonneFixeCFA<TypeImpressionTempsNonUtilise>>
ColonnesTempsNonUtilise(TypeAffichageRealiseSemaineConcernee ARealise, TypeGenreAffichageVolumeRestant AVolume,
                        const TypeDomaine& ADomaineAffichage, const std::function<QString(uint32_t)>& ADernierJour);

} // namespace orv
