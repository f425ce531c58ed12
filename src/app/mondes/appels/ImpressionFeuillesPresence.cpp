#include "app/mondes/appels/ImpressionFeuillesPresence.h"

#include "app/mondes/appels/EcransAppels.h"
#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/absences/FicheImpFeuillePresence.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionFeuillesPresence::TImpressionFeuillesPresence(TRegistreFichesImpression& ARegistre,
                                                         std::function<TMondeAppelsDeBase*()> AMonde)
    : FRegistre(ARegistre)
{
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpFeuillePresence),
                          [monde = std::move(AMonde)](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeAppelsDeBase* appels = monde ? monde() : nullptr;
                              TMondeImpFeuillePresenceProgramme* m = appels ? appels->MondeImpFeuillePresence() : nullptr;
                              return m && m->Disponible() ? FairePossede<TFicheImpFeuillePresence>(*m, AProprietaire).release()
                                                          : nullptr;
                          });
}

TImpressionFeuillesPresence::~TImpressionFeuillesPresence()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpFeuillePresence));
}

} // namespace orv
