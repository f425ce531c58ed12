/*
 * Adapts the family-headed list to the cursus: when the options ask for one promotion per line,
 * NombreRangees sets how many rows a cursus takes and TexteRangee spreads its promotions over
 * them.
 */
#include "screens/impression/cursus/ImprimableListeCursus.h"

#include "screens/impression/cursus/OptionsListeCursus.h"

#include <algorithm>

namespace orv {

namespace {

using C = TypeColonneCursus;

} // namespace

TImprimableListeCursus::TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource)
    : TImprimableListeFamillesDe(ARapport, FairePossede<TOptionsListeCursus>(), ASource, C::ColCursusVisible,
                                 C::ColCursusBidon, C::ColCursusDuree)
{
}

TImprimableListeCursus::~TImprimableListeCursus() = default;

TOptionsListeCursus& TImprimableListeCursus::OptionsCursus() const
{
    // The cast holds because the constructor gives the base a TOptionsListeCursus.
    return static_cast<TOptionsListeCursus&>(OptionsListe());
}

int32_t TImprimableListeCursus::NombreRangees(const TLigneListeCursusImp& ALigne) const
{
    if (ALigne.EstFamille || !OptionsCursus().FUnePromotionParLigne)
        return 1;
    // Three promotions take three rows; a cursus without any still takes one, or its other columns
    // would have nowhere to print.
    return std::max<int32_t>(1, int32_t(ALigne.Promotions.size()));
}

QString TImprimableListeCursus::TexteRangee(const TLigneListeCursusImp& ALigne, TypeColonneCursus AColonne,
                                            int32_t ARangee) const
{
    // For a cursus without promotions, row 0 is already past the end and yields an empty text.
    if (AColonne == C::ColCursusPromotions && OptionsCursus().FUnePromotionParLigne)
        return ARangee < int32_t(ALigne.Promotions.size()) ? ALigne.Promotions[ARangee] : QString();
    return TImprimableListeFamillesDe::TexteRangee(ALigne, AColonne, ARangee);
}

} // namespace orv
