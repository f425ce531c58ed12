#pragma once
// The methods of TImpressionInscrite, included by the kind's source only, after its world's and
// dialog's headers, where the kind's instantiation stands (ImpressionInscrite.h).
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <utility>

namespace orv {

template <class TMondeImpression, class TFiche, class TSource>
TImpressionInscrite<TMondeImpression, TFiche, TSource>::TImpressionInscrite(TRegistreFichesImpression& ARegistre,
                                                                            IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                            std::function<TSource*()> ASource)
    : FMonde(FairePossede<TMondeImpression>(std::move(ASource), ACatalogue)),
      FInscriptions(ARegistre, Entrees.Classe, FabriqueFiche<TFiche>(*FMonde))
{
    DeclarerEntreesCatalogue(ACatalogue.get(), Entrees);
}

template <class TMondeImpression, class TFiche, class TSource>
TImpressionInscrite<TMondeImpression, TFiche, TSource>::~TImpressionInscrite() = default;

} // namespace orv
