#include "app/mondes/apports/ImpressionDiplomeCursus.h"

#include "app/mondes/apports/MondeImpressionDiplomeCursusProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"

#include <utility>

namespace orv {

TImpressionDiplomeCursus::TImpressionDiplomeCursus(TRegistreFichesImpression& ARegistre,
                                                   IPtr<IDefinitionImpressionOV> ACatalogue,
                                                   std::function<TMondeApportMatiereProgramme*()> AApports)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionDiplomeCursusProgramme>(std::move(AApports), std::move(ACatalogue)))
{
    TMondeImpressionDiplomeCursusProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpDiplomeCursus),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpDiplomeCursus>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionDiplomeCursus::~TImpressionDiplomeCursus()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDiplomeCursus));
}

} // namespace orv
