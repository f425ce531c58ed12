#pragma once
// The methods of TImpressionInscrite, included by the kind's source only, after its world's and
// dialog's headers, where the kind's instantiation stands (ImpressionInscrite.h).
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <cstddef>
#include <utility>

namespace orv {

template <class TMondeImpression, class TSource, class... TFiches>
TImpressionInscrite<TMondeImpression, TSource, TFiches...>::TImpressionInscrite(TRegistreFichesImpression& ARegistre,
                                                                            IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                            std::function<TSource*()> ASource)
    : FMonde(FairePossede<TMondeImpression>(std::move(ASource), ACatalogue)),
      FInscriptions(ARegistre)
{
    std::size_t rang = 0;
    (FInscriptions.Inscrire(Places[rang++].Classe, FabriqueFiche<TFiches>(*FMonde)), ...);
    for (const TPlaceCatalogueImpression& place : Places)
        DeclarerPlaceCatalogue(ACatalogue.get(), place);
}

template <class TMondeImpression, class TSource, class... TFiches>
TImpressionInscrite<TMondeImpression, TSource, TFiches...>::~TImpressionInscrite() = default;

} // namespace orv
