#include "app/mondes/appels/ImpressionFeuillesPresence.h"

#include "app/mondes/appels/EcransAppels.h"
#include "app/mondes/appels/MondeImpAppelsNonFaitsProgramme.h"
#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/absences/FicheImpAppelsNonFaits.h"
#include "screens/impression/absences/FicheImpFeuillePresence.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionFeuillesPresence::TImpressionFeuillesPresence(TRegistreFichesImpression& ARegistre,
                                                         std::function<TMondeAppelsDeBase*()> AMonde)
    : FRegistre(ARegistre), FMonde(std::move(AMonde))
{
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpFeuillePresence),
                          [monde = FMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeAppelsDeBase* appels = monde ? monde() : nullptr;
                              TMondeImpFeuillePresenceProgramme* m = appels ? appels->MondeImpFeuillePresence() : nullptr;
                              return m && m->Disponible() ? FairePossede<TFicheImpFeuillePresence>(*m, AProprietaire).release()
                                                          : nullptr;
                          });
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpAppelsNonFaits),
                          [monde = FMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeAppelsDeBase* appels = monde ? monde() : nullptr;
                              TMondeImpAppelsNonFaitsProgramme* m = appels ? appels->MondeImpAppelsNonFaits() : nullptr;
                              return m && m->Disponible() ? FairePossede<TFicheImpAppelsNonFaits>(*m, AProprietaire).release()
                                                          : nullptr;
                          });
}

TImpressionFeuillesPresence::~TImpressionFeuillesPresence()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpFeuillePresence));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpAppelsNonFaits));
}

} // namespace orv
