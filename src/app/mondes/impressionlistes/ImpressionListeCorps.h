#pragma once
// The methods of TImpressionListe, included by the kind's source only, after its world's and
// dialog's headers, where the kind's instantiation stands (ImpressionListe.h).
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionListe.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <utility>

namespace orv {

template <class TMondeImpression, class TFiche, class TListe>
TImpressionListe<TMondeImpression, TFiche, TListe>::TImpressionListe(TRegistreFichesImpression& ARegistre,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                     std::function<TListe*()> AListe)
    : FMonde(FairePossede<TMondeImpression>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, Entrees().Classe, FabriqueFiche<TFiche>(*FMonde))
{
    DeclarerEntreesCatalogue(ACatalogue.get(), Entrees());
}

template <class TMondeImpression, class TFiche, class TListe>
TImpressionListe<TMondeImpression, TFiche, TListe>::~TImpressionListe() = default;

} // namespace orv
