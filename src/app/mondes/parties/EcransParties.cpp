/*
 * Each of the four functions builds a TEcransMonde that pairs a world type with its screen type
 * and returns it as the world's TMondeDeBase, so callers depend on neither the screen class nor
 * TEcransMonde. Two need only the registry; the others also supply a way of making the world,
 * whose constructor takes more than the base and the settings.
 */
#include "app/mondes/parties/EcransParties.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/parties/MondeAffLstPartiesProgramme.h"
#include "app/mondes/parties/MondeComposantesProgramme.h"
#include "app/mondes/parties/MondeLiensProgramme.h"
#include "app/mondes/parties/MondePartiesProgramme.h"
#include "screens/parties/FicheAffichageParties.h"
#include "screens/parties/appartenances/FicheAffLstParties.h"
#include "screens/parties/appartenances/FicheAffichageComposantes.h"
#include "screens/parties/appartenances/FicheAffichageLiens.h"

namespace orv {

Possede<TMondeDeBase<TMondePartiesProgramme>>
CreerEcransParties(TRegistreClassesCadres& ARegistre, std::function<void(uint32_t)> AMarquerExtraite,
                   std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif)
{
    return FairePossede<TEcransMonde<TMondePartiesProgramme, TFicheAffichageParties>>(
        ARegistre, [marquer = std::move(AMarquerExtraite), affecter = std::move(AAffecterEffectif)](
                       TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Without the user's settings the result is an empty Possede, since the world needs a
            // reference to them. marquer and affecter are passed without being moved, so the
            // closure still holds them when a later base needs its own world.
            return AParametres ? FairePossede<TMondePartiesProgramme>(ABase, *AParametres, marquer, affecter)
                               : Possede<TMondePartiesProgramme>();
        });
}

Possede<TMondeDeBase<TMondeAffLstPartiesProgramme>> CreerEcransAffLstParties(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeAffLstPartiesProgramme, TFicheAffLstParties>>(ARegistre);
}

Possede<TMondeDeBase<TMondeComposantesProgramme>> CreerEcransComposantes(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                         std::function<void()> ARelireFicheCours)
{
    // The bound arguments follow the order of the world's constructor after the base and the
    // settings. std::ref keeps the dialog a reference, so that the one shared box is used.
    return FairePossede<TEcransMonde<TMondeComposantesProgramme, TFicheAffichageComposantes>>(
        ARegistre, ecrans::FabriqueMonde<TMondeComposantesProgramme>(std::move(ARelireFicheCours), std::ref(ASelection)));
}

Possede<TMondeDeBase<TMondeLiensProgramme>> CreerEcransLiens(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeLiensProgramme, TFicheAffichageLiens>>(ARegistre);
}

} // namespace orv
