#include "app/mondes/matieres/ImpressionEquipePedagogique.h"

#include "app/mondes/matieres/MondeImpressionEquipePedagogiqueProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEquipePedagogique.h"

#include <utility>

namespace orv {

TImpressionEquipePedagogique::TImpressionEquipePedagogique(TRegistreFichesImpression& ARegistre,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                                           std::function<TMondeMatieresProgramme*()> AMatieres)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionEquipePedagogiqueProgramme>(std::move(AMatieres), std::move(ACatalogue)))
{
    TMondeImpressionEquipePedagogiqueProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpEquipePedagogique),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpEquipePedagogique>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionEquipePedagogique::~TImpressionEquipePedagogique()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEquipePedagogique));
}

} // namespace orv
