#include "app/mondes/occupation/ImpressionOccupationMatiere.h"

#include "app/mondes/occupation/MondeImpressionOccupationMatiereProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpOccupationMatiere.h"

#include <utility>

namespace orv {

TImpressionOccupationMatiere::TImpressionOccupationMatiere(TRegistreFichesImpression& ARegistre,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                                           std::function<TBaseXiOV*()> ABase,
                                                           std::function<TParametresUtilisateur*()> AParametres)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionOccupationMatiereProgramme>(std::move(ABase), std::move(AParametres),
                                                                      std::move(ACatalogue)))
{
    TMondeImpressionOccupationMatiereProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpOccupationMatiere),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpOccupationMatiere>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionOccupationMatiere::~TImpressionOccupationMatiere()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpOccupationMatiere));
}

} // namespace orv
