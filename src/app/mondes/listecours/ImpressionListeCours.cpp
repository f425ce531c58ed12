#include "app/mondes/listecours/ImpressionListeCours.h"

#include "app/mondes/listecours/MondeImpressionCoursProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

#include <utility>

namespace orv {

TImpressionListeCours::TImpressionListeCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                             std::function<TMondeListeCoursProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionCoursProgramme>(std::move(AListe), std::move(ACatalogue)))
{
    TMondeImpressionCoursProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpCoursListe),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpCoursListe>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpCoursObligatoire),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpCoursObligatoire>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionListeCours::~TImpressionListeCours()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpCoursListe));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpCoursObligatoire));
}

} // namespace orv
