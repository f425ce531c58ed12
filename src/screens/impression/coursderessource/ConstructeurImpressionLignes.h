#pragma once
// TConstructeurImpressionLignes: the part of a presentation's row constructor over its own row
// table (rows TLigne kept in a TConteneur): the rows of the build, the current one, a new table
// at each opening and its freeing, and the first row of a page.
//
//   class TConstructeurImpressionOZM
//       : public TConstructeurImpressionLignes<TypeImpressionOZM, std::deque<TypeImpressionOZM>>
//
// Threads: the user-interface thread only.

#include "screens/impression/coursderessource/ConstructeurImpressionCours.h"

#include <cstddef>
#include <cstdint>

namespace orv {

template <class TLigne, class TConteneur>
class TConstructeurImpressionLignes : public TConstructeurImpression
{
public:
    using TConstructeurImpression::TConstructeurImpression;

    bool AccederLigne(uint32_t ALigne) override
    {
        FLigneCourante = int32_t(ALigne);
        return ALigne >= 1 && ALigne <= FLignes.size();
    }
    void OuvrirPointeurImpression() override { FermerPointeurImpression(); }
    void FermerPointeurImpression() override
    {
        FLignes.clear();
        FLigneCourante = 0;
    }
    uint32_t NombreLignesImpression() const override { return uint32_t(FLignes.size()); }

    // A copy of the current row (an empty one when none).
    TLigne GetLigneCourante() const
    {
        return FLigneCourante >= 1 && size_t(FLigneCourante) <= FLignes.size() ? FLignes[size_t(FLigneCourante - 1)] : TLigne{};
    }
    const TConteneur& Lignes() const { return FLignes; }

protected:
    // The first row of page ANumeroPage (from 1); null beyond the last row.
    const TLigne* PremiereLigneDePage(uint32_t ANumeroPage) const
    {
        if (ANumeroPage == 0 || FNombreLigneParPage == 0)
            return nullptr;
        const size_t ligne = size_t(ANumeroPage - 1) * FNombreLigneParPage;
        return ligne < FLignes.size() ? &FLignes[ligne] : nullptr;
    }

    TConteneur FLignes;
};

} // namespace orv
