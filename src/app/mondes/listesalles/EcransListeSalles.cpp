/*
 * Builds the room list's family, pairing its screen with a maker of its world; the selection
 * dialog is passed by reference and must outlive the family.
 */
#include "app/mondes/listesalles/EcransListeSalles.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeSalleProgramme>> CreerEcransListeSalles(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    return FairePossede<TEcransMonde<TMondeListeSalleProgramme, TFicheListeSalle>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeSalleProgramme>(std::ref(ASelection)));
}

} // namespace orv
