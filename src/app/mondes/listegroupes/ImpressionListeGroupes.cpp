/*
 * Owns the world behind the groups print dialog and registers the dialog's maker over it. The
 * maker refers to *FMonde, so FMonde must stay declared before FInscriptions: it is then built
 * first and destroyed after the registration has gone.
 */
#include "app/mondes/listegroupes/ImpressionListeGroupes.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpGroupeListe.h"

#include <utility>

namespace orv {

TImpressionListeGroupes::TImpressionListeGroupes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeGroupeProgramme*()> AListe,
                                                 TFabriqueListesGroupes AListes)
    : FMonde(FairePossede<TMondeImpressionGroupesProgramme>(std::move(AListe), std::move(ACatalogue), std::move(AListes))),
      FInscriptions(ARegistre, NomClasseFicheImpGroupeListe, FabriqueFiche<TFicheImpGroupeListe>(*FMonde))
{
}

TImpressionListeGroupes::~TImpressionListeGroupes() = default;

} // namespace orv
