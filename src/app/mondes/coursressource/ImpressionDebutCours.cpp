#include "app/mondes/coursressource/ImpressionDebutCours.h"

#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/coursressource/MondeImpDebutCoursProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/coursderessource/FicheImpDebutCours.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionDebutCours::TImpressionDebutCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                             TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille,
                                             std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : FRegistre(ARegistre)
{
    TMondeDeBase<TMondeCoursRessourceDeBase>* famille = &AFamille;
    FMonde = FairePossede<TMondeImpDebutCoursProgramme>(
        [famille]() -> TMondeDebutCours* {
            TMondeCoursRessourceDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
            return monde ? monde->Debut() : nullptr;
        },
        std::move(AEmploi), std::move(ACatalogue));
    TMondeImpDebutCoursProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpDebutCours),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpDebutCours>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionDebutCours::~TImpressionDebutCours()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDebutCours));
}

} // namespace orv
