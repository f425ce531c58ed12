/*
 * Registers the makers of the two print dialogs, each of which looks up the calls' world when a
 * dialog is asked for and takes its own part of it. A null part tells the factory that there is
 * nothing to print over.
 */
#include "app/mondes/appels/ImpressionFeuillesPresence.h"

#include "app/mondes/appels/EcransAppels.h"
#include "app/mondes/appels/MondeImpAppelsNonFaitsProgramme.h"
#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/absences/FicheImpAppelsNonFaits.h"
#include "screens/impression/absences/FicheImpFeuillePresence.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionFeuillesPresence::TImpressionFeuillesPresence(TRegistreFichesImpression& ARegistre,
                                                         std::function<TMondeAppelsDeBase*()> AMonde)
    : FMonde(std::move(AMonde)), FInscriptions(ARegistre)
{
    // FMonde is copied into the maker, which therefore does not depend on this object's address;
    // AMonde has already been moved from and must not be used here.
    FInscriptions.Inscrire(NomClasseFicheImpFeuillePresence,
                           FabriqueFicheTrouvee<TFicheImpFeuillePresence>([monde = FMonde] {
                               TMondeAppelsDeBase* appels = monde ? monde() : nullptr;
                               return appels ? appels->MondeImpFeuillePresence() : nullptr;
                           }));
    FInscriptions.Inscrire(NomClasseFicheImpAppelsNonFaits,
                           FabriqueFicheTrouvee<TFicheImpAppelsNonFaits>([monde = FMonde] {
                               // Covers both an empty function and a closed base.
                               TMondeAppelsDeBase* appels = monde ? monde() : nullptr;
                               return appels ? appels->MondeImpAppelsNonFaits() : nullptr;
                           }));
}

} // namespace orv
