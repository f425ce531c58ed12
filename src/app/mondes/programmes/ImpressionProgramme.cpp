#include "app/mondes/programmes/ImpressionProgramme.h"

#include "app/mondes/programmes/MondeImpressionProgrammeProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpProgramme.h"

#include <utility>

namespace orv {

TImpressionProgramme::TImpressionProgramme(TRegistreFichesImpression& ARegistre,
                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                           std::function<TMondeProgrammesProgramme*()> AProgrammes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionProgrammeProgramme>(std::move(AProgrammes), std::move(ACatalogue)))
{
    TMondeImpressionProgrammeProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpProgramme),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpProgramme>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionProgramme::~TImpressionProgramme()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpProgramme));
}

} // namespace orv
