#include "app/mondes/listegroupes/ImpressionListeGroupes.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpGroupeListe.h"

#include <utility>

namespace orv {

TImpressionListeGroupes::TImpressionListeGroupes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeGroupeProgramme*()> AListe,
                                                 TFabriqueListesGroupes AListes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionGroupesProgramme>(std::move(AListe), std::move(ACatalogue), std::move(AListes)))
{
    TMondeImpressionGroupesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpGroupeListe), [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpGroupeListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeGroupes::~TImpressionListeGroupes()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpGroupeListe));
}

} // namespace orv
