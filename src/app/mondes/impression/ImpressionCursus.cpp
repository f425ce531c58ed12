#include "app/mondes/impression/ImpressionCursus.h"

#include "app/mondes/impression/MondeImpressionCursusProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/cursus/FicheImpCursus.h"

#include <utility>

namespace orv {

TImpressionCursus::TImpressionCursus(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                     std::function<TMondeListeCursusProgramme*()> ACursus)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionCursusProgramme>(std::move(ACursus), std::move(ACatalogue)))
{
    TMondeImpressionCursusProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpCursus),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpCursus>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionCursus::~TImpressionCursus()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpCursus));
}

} // namespace orv
